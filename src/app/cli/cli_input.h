#pragma once

#include "app/cli/cli_command.h"

#include <QIODevice>
#include <memory>

namespace qv::cli {

// How every command that works on running text takes it: TEXT arguments (joined by spaces), "-"
// for standard input, or --file FILE. Without any of them the text is read from standard input.
inline const QString kFileOption = QStringLiteral("--file");
TOptionSpec FileOption();

// The text input of one command, read a block at a time by a TParagraphReader or whole.
class TTextInput {
public:
    // Opens the input that the positional arguments from `first` on and --file name; a usage error
    // when both are given, false (with the reason on stderr) when the file cannot be read.
    [[nodiscard]] bool Open(const TArgs& args, qsizetype first, TCliIo& io);
    QIODevice& Device() { return *fDevice; }
    // The whole text, at most `limit` characters; false (the text cut) when there is more.
    [[nodiscard]] bool ReadAll(QString& text, qsizetype limit);

private:
    void UseStandardInput(TCliIo& io);

    std::unique_ptr<QIODevice> fOwned; // a file or the text of the arguments
    QIODevice* fDevice = nullptr;
};

} // namespace qv::cli
