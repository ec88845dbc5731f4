#pragma once

#include <QString>
#include <ostream>
#include <string>

// Readable QString values in test failure messages; the syllable mark U+001F shows as "^".
inline void PrintTo(const QString& text, std::ostream* os)
{
    QString shown = text;
    shown.replace(QChar(0x001F), QChar(u'^'));
    *os << '"' << shown.toStdString() << '"';
}

namespace qv::test {

// A text from a UTF-16 literal in which "^" stands for the syllable mark U+001F.
inline QString R(const char16_t* text)
{
    QString result = QString::fromUtf16(text);
    result.replace(QChar(u'^'), QChar(0x001F));
    return result;
}

// A UTF-16 literal as UTF-8, for trace messages.
inline std::string U8(const char16_t* text)
{
    return QString::fromUtf16(text).toStdString();
}

} // namespace qv::test
