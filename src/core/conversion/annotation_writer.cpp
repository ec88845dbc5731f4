/*
 * Writes annotated tokens as spaced segmented text, bracketed readings, TSV, JSON or HTML;
 * MakeAnnotationWriter picks the writer and gives null for RTF. Callers drive each writer through
 * TFramedWriter, calling Write for each batch of tokens and Finish once at the end. Whichever
 * comes first writes the head, WriteTokens writes each batch, and Finish writes the end, so even
 * an empty input gives a complete frame. Writers keep line and count state in fields between
 * batches, because one input line may arrive over several Write calls. The JSON writer asks for
 * word IDs and takes its dictionary fields from the entry whose reading is shown.
 */
#include "core/conversion/annotation_writer.h"

#include "core/conversion/word_readings.h"
#include "core/dictionary/dictionary.h"

namespace qv {

namespace {

// The entry whose reading the word shows: among the entries of its text, the first whose reading
// in the target scheme is the one shown (a numeral before 个 gives ge4 whatever entry comes
// first); else the text's first entry.
int ShownWordID(const TAnnotatedToken& token, const TConvertDetails& target)
{
    const QString reading = TokenReading(token, target);
    // Without an entry or a reading there is nothing to match, so the token's own entry is kept.
    if (token.WordID <= 0 || reading.isEmpty())
        return token.WordID;
    TDictionary& dict = Dictionary();
    // The text was found in the index of the source's character set.
    const bool simplified = dict.GetCWSimp(token.WordID) == token.Text;
    // When the entry's simplified form differs from the token text, the text is searched in the
    // traditional index.
    const TChinSortOrders index = simplified ? cdxSimplified : cdxTraditional;
    std::vector<int> positions;
    dict.GetChinDictIDs(token.Text, index, positions);
    // Entries are tried in index order and the first with the shown reading wins; with no match
    // the token's own entry is returned.
    for (const int position : positions) {
        const int wordID = dict.GetWordIDFromIndex(position, index);
        if (WordReading(wordID, target.RomScheme) == reading)
            return wordID;
    }
    return token.WordID;
}

// Writes the head before the first paragraph and the end once.
class TFramedWriter : public TAnnotationWriter {
public:
    TFramedWriter(const TConvertDetails& TargetInfo, QTextStream& Out) : fTarget(TargetInfo), fOut(Out) {}
    void Write(const TAnnotatedText& Tokens) final
    {
        Begin();
        WriteTokens(Tokens);
    }
    void Finish() final
    {
        // Begin runs here too, so Finish with no Write still writes the head before the end; the
        // JSON writer then gives "[" and "]" on two lines.
        Begin();
        WriteEnd();
    }

protected:
    virtual void WriteHead() {}
    virtual void WriteTokens(const TAnnotatedText& Tokens) = 0;
    virtual void WriteEnd() {}

    const TConvertDetails fTarget;
    QTextStream& fOut;

private:
    void Begin()
    {
        if (!fBegun)
            WriteHead();
        fBegun = true;
    }
    bool fBegun = false;
};

class TSegmentedWriter final : public TFramedWriter {
public:
    using TFramedWriter::TFramedWriter;

private:
    // Each input line gives one output line; a line handed over in pieces stays one line.
    void WriteTokens(const TAnnotatedText& Tokens) override
    {
        for (const TAnnotatedToken& token : Tokens) {
            // Other text is trimmed, so spaces and line breaks between words collapse to the
            // single space written below.
            const QStringView text =
                token.IsWord ? QStringView(token.Text) : QStringView(token.Text).trimmed();
            if (!text.isEmpty()) {
                if (fLineHasText)
                    fOut << ' ';
                fOut << text;
                fLineHasText = true;
            }
            // An input line counts as begun once any token has come, even one that is all
            // whitespace.
            fLineOpen = fLineOpen || !token.Text.isEmpty();
            // A token ending in a line feed closes the output line after its trimmed text was
            // written.
            if (token.Text.endsWith(u'\n')) {
                fOut << '\n';
                fLineOpen = fLineHasText = false;
                fWroteLine = true;
            }
        }
    }
    void WriteEnd() override
    {
        // A last line without a line feed gets one, and an empty input still gives one empty line.
        if (fLineOpen || !fWroteLine)
            fOut << '\n';
    }
    bool fLineHasText = false; // the current output line has a word on it
    bool fLineOpen = false;    // the current input line has begun
    bool fWroteLine = false;
};

class TTextWriter final : public TFramedWriter {
public:
    using TFramedWriter::TFramedWriter;

private:
    void WriteTokens(const TAnnotatedText& Tokens) override
    {
        for (const TAnnotatedToken& token : Tokens) {
            // Other text passes through unchanged, since TokenReading gives nothing for it.
            fOut << TokenChars(token, fTarget);
            const QString reading = TokenReading(token, fTarget);
            if (!reading.isEmpty())
                fOut << '[' << reading << ']';
            // Only non-empty tokens update the flag, so the last text written decides whether
            // WriteEnd adds a line feed.
            if (!token.Text.isEmpty())
                fEndsWithLine = token.Text.endsWith(u'\n');
        }
    }
    void WriteEnd() override
    {
        if (!fEndsWithLine)
            fOut << '\n';
    }
    bool fEndsWithLine = false;
};

class TTsvWriter final : public TFramedWriter {
public:
    using TFramedWriter::TFramedWriter;

private:
    void WriteField(const QString& text)
    {
        // Tabs, CR and LF become spaces, so each word stays one row of three tab-separated
        // columns.
        if (!text.contains(u'\t') && !text.contains(u'\n') && !text.contains(u'\r')) {
            fOut << text;
            return;
        }
        QString clean = text;
        fOut << clean.replace(u'\t', u' ').replace(u'\n', u' ').replace(u'\r', u' ');
    }
    void WriteTokens(const TAnnotatedText& Tokens) override
    {
        for (const TAnnotatedToken& token : Tokens) {
            if (!token.IsWord)
                continue;
            WriteField(TokenChars(token, fTarget));
            fOut << '\t';
            WriteField(TokenReading(token, fTarget));
            fOut << '\t';
            // Items[4] is the text the JSON and HTML writers give as the definition.
            WriteField(token.Word.Items[4].Text);
            fOut << '\n';
        }
    }
};

// The array as one indented JSON document would write it: each object indented one step more. The
// dictionary fields come from the entry whose reading is shown.
class TJsonWriter final : public TFramedWriter {
public:
    using TFramedWriter::TFramedWriter;
    bool NeedsWordIDs() const override { return true; }

private:
    void WriteHead() override { fOut << "[\n"; }
    void WriteTokens(const TAnnotatedText& Tokens) override
    {
        TDictionary& dict = Dictionary();
        for (const TAnnotatedToken& token : Tokens) {
            if (!token.IsWord)
                continue;
            const int wordID = ShownWordID(token, fTarget);
            const bool found = wordID > 0;
            // The fields in key order, as an indented JSON document writes them.
            if (fCount++ > 0)
                fOut << ",\n";
            fOut << "    {\n";
            WriteField(u"cantonese", found ? dict.GetCWCantRaw(wordID) : QString());
            WriteField(u"definition", token.Word.Items[4].Text);
            // A bare JSON boolean, so it is written without WriteField's quotes.
            fOut << "        \"found\": " << (found ? "true" : "false") << ",\n";
            WriteField(u"mandarin", found ? dict.GetCWMandRaw(wordID) : QString());
            WriteField(u"reading", TokenReading(token, fTarget));
            // Without an entry, the characters come from the word's own items 0 and 1.
            WriteField(u"simplified", found ? dict.GetCWSimp(wordID) : token.Word.Items[0].Text);
            WriteField(u"text", token.Text);
            WriteField(u"traditional", found ? dict.GetCWTrad(wordID) : token.Word.Items[1].Text, true);
            fOut << "    }";
        }
    }
    // With objects, the last object's line is closed before the bracket; with none, only "]"
    // follows "[".
    void WriteEnd() override { fOut << (fCount > 0 ? "\n]\n" : "]\n"); }
    // One string field of a word's object, escaped as JSON.
    void WriteField(QStringView key, const QString& value, bool last = false)
    {
        fOut << "        \"" << key << "\": \"";
        qsizetype plain = 0;
        for (qsizetype i = 0; i < value.size(); ++i) {
            const char16_t c = value[i].unicode();
            // Characters from 0x20 up, other than quote and backslash, gather into a run that
            // starts at plain and is written as one slice.
            if (c >= 0x20 && c != u'"' && c != u'\\')
                continue;
            fOut << QStringView(value).sliced(plain, i - plain);
            plain = i + 1;
            switch (c) {
            case u'"':
                fOut << "\\\"";
                break;
            case u'\\':
                fOut << "\\\\";
                break;
            case u'\b':
                fOut << "\\b";
                break;
            case u'\f':
                fOut << "\\f";
                break;
            case u'\n':
                fOut << "\\n";
                break;
            case u'\r':
                fOut << "\\r";
                break;
            case u'\t':
                fOut << "\\t";
                break;
            default:
                fOut << "\\u" << QString::number(c, 16).rightJustified(4, u'0');
            }
        }
        // The run after the last escape, then the closing quote, with a comma unless the field is
        // last.
        fOut << QStringView(value).sliced(plain) << (last ? "\"\n" : "\",\n");
    }
    qsizetype fCount = 0;
};

class THtmlWriter final : public TFramedWriter {
public:
    using TFramedWriter::TFramedWriter;

private:
    // Escapes markup first, then turns control characters other than tab, LF and CR into U+FFFD.
    static QString Escaped(const QString& text) { return ReplaceControlChars(text.toHtmlEscaped()); }
    void WriteHead() override
    {
        const QString lang = fTarget.CharSet == 2 ? u"zh-Hant"_qs : u"zh-Hans"_qs;
        fOut << "<!DOCTYPE html>\n<html lang=\"" << lang
             << "\">\n<head>\n<meta charset=\"utf-8\">\n<title>Quorvel</title>\n</head>\n<body>\n<p>";
    }
    void WriteTokens(const TAnnotatedText& Tokens) override
    {
        QString body;
        for (const TAnnotatedToken& token : Tokens) {
            const QString chars = Escaped(TokenChars(token, fTarget));
            if (!token.IsWord) {
                body += chars;
                continue;
            }
            const QString& definition = token.Word.Items[4].Text;
            // A non-empty definition goes into the ruby's title attribute, escaped like the text.
            body +=
                definition.isEmpty() ? u"<ruby>"_qs : u"<ruby title=\""_qs + Escaped(definition) + u"\">"_qs;
            body += u"<rb>"_qs + chars + u"</rb><rp>(</rp><rt>"_qs + Escaped(TokenReading(token, fTarget)) +
                    u"</rt><rp>)</rp></ruby>"_qs;
        }
        // Line feeds in the batch become <br> plus a line feed, all inside the one paragraph that
        // the head opens.
        fOut << body.replace(u'\n', QLatin1String("<br>\n"));
    }
    void WriteEnd() override { fOut << "</p>\n</body>\n</html>\n"; }
};

} // namespace

std::unique_ptr<TAnnotationWriter> MakeAnnotationWriter(TAnnotationFormat Format,
                                                        const TConvertDetails& TargetInfo, QTextStream& Out)
{
    switch (Format) {
    case TAnnotationFormat::Segmented:
        return std::make_unique<TSegmentedWriter>(TargetInfo, Out);
    case TAnnotationFormat::Text:
        return std::make_unique<TTextWriter>(TargetInfo, Out);
    case TAnnotationFormat::Tsv:
        return std::make_unique<TTsvWriter>(TargetInfo, Out);
    case TAnnotationFormat::Json:
        return std::make_unique<TJsonWriter>(TargetInfo, Out);
    case TAnnotationFormat::Html:
        return std::make_unique<THtmlWriter>(TargetInfo, Out);
    case TAnnotationFormat::Rtf:
        break;
    }
    // Reached for RTF, which has no writer here, so the caller gets null.
    return nullptr;
}

QString ReplaceControlChars(QString Text)
{
    // Text is taken by value, so the caller's string is left as it was.
    for (QChar& ch : Text) {
        if (ch.unicode() < 0x20 && ch != u'\t' && ch != u'\n' && ch != u'\r')
            ch = QChar::ReplacementCharacter;
    }
    return Text;
}

} // namespace qv
