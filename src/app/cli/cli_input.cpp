/*
 * Chooses where a text command's input comes from and reads it with a size cap. Open picks --file,
 * standard input or the joined positional arguments. fDevice then points either at a device owned
 * in fOwned or at the shared io.In, so Open must have succeeded before Device or ReadAll is used.
 * Argument text, and standard input read as a whole, are wrapped in an in-memory buffer of UTF-8,
 * so every source is read the same way.
 */
#include "app/cli/cli_input.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

namespace qv::cli {

namespace {

// A device over text already in memory.
std::unique_ptr<QIODevice> BufferOf(const QString& text)
{
    // The buffer holds its own UTF-8 copy of the text, so it stays valid after `text` is gone.
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(text.toUtf8());
    (void)buffer->open(QIODevice::ReadOnly);
    return buffer;
}

} // namespace

void TTextInput::UseStandardInput(TCliIo& io)
{
    // A shared standard-input device is read as it arrives and is not owned, so fOwned is left as
    // it is.
    if (io.In != nullptr) {
        fDevice = io.In;
        return;
    }
    // Without a ReadStdin function the input is empty.
    fOwned = BufferOf(io.ReadStdin ? io.ReadStdin() : QString());
    fDevice = fOwned.get();
}

TOptionSpec FileOption()
{
    // The option is "--file", which also takes the short form "-f".
    return {kFileOption, QStringLiteral("FILE"), QStringLiteral("read the text from FILE (UTF-8)")};
}

bool TTextInput::Open(const TArgs& args, qsizetype first, TCliIo& io)
{
    const QStringList texts = args.Positionals().mid(first);
    // --file wins, but only when no positional text follows from `first`; both together are a
    // usage error.
    if (args.Has(kFileOption)) {
        if (!texts.isEmpty())
            throw TUsageError(QStringLiteral("give the text as arguments or with --file, not both"));
        const QString path = args.Value(kFileOption);
        if (path == u"-") {
            UseStandardInput(io);
            return true;
        }
        // The file is kept only when it opens. On failure it is released and fDevice keeps its
        // earlier value.
        auto file = std::make_unique<QFile>(path);
        if (!file->open(QIODevice::ReadOnly)) {
            io.Err << "Cannot read " << path << ": " << file->errorString() << '\n';
            return false;
        }
        fOwned = std::move(file);
        fDevice = fOwned.get();
        return true;
    }
    // A single "-" means standard input. A "-" among other words is plain text, so "a - b" is read
    // as "a - b".
    if (texts.isEmpty() || texts == QStringList{QStringLiteral("-")}) {
        UseStandardInput(io);
        return true;
    }
    // A lone argument that names a file is still text: say how to read the file instead.
    if (texts.size() == 1 && QFileInfo(texts.front()).isFile())
        io.Err << "Note: \"" << texts.front() << "\" is taken as text; --file " << texts.front()
               << " reads the file.\n";
    // Words are joined with single spaces, e.g. "你好" and "世界" give "你好 世界".
    fOwned = BufferOf(texts.join(u' '));
    fDevice = fOwned.get();
    return true;
}

bool TTextInput::ReadAll(QString& text, qsizetype limit)
{
    // Four bytes of UTF-8 at most per character, and one byte more to tell that there is more.
    const qint64 cap = qint64(limit) * 4 + 1;
    QByteArray bytes;
    // Keeps reading until cap bytes have arrived or the device returns nothing; with limit 10 the
    // cap is 41 bytes.
    while (bytes.size() < cap) {
        const QByteArray block = fDevice->read(cap - bytes.size());
        if (block.isEmpty())
            break;
        bytes += block;
    }
    text = QString::fromUtf8(bytes);
    // Both tests report "more". There may be more characters than the limit, e.g. 41 ASCII bytes
    // give 41 > 10 characters. Or the byte cap may be reached even when the decoded text is short
    // enough.
    if (text.size() > limit || bytes.size() >= cap) {
        text.truncate(limit);
        return false;
    }
    return true;
}

} // namespace qv::cli
