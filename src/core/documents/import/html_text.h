#pragma once

// The text work of the HTML loader: the clean-up of the whole HTML before it is read, attribute
// values, character references and tag names.

#include <QString>
#include <QStringView>

namespace qv {

// The clean-up before the token loop: word-division spans, ruby (deleted with `DropReadings`
// together with its readings; the ruby tags become a space with `RubyAsSpace`), the article
// and its footnotes when the body holds an article, scripts, "+" links, runs of word divisions
// and spaces, and carriage returns.
[[nodiscard]] QString PrepareHtml(QString Html, bool DropReadings, bool RubyAsSpace);

// The value of the attribute `Name` (without case; double or single quotes) in the tag text from
// `From` on, with its character references decoded; `Found` tells whether it was there (an
// attribute without its closing quotation mark is absent).
[[nodiscard]] QString TagAttribute(QStringView Tag, QStringView Name, qsizetype From, bool* Found = nullptr);

// Decodes &lt; &gt; &quot; &nbsp; &copy; &amp; and valid numeric references (&#20013; &#x4E2D;)
// in one pass, so that nothing is decoded twice; other references stay as they are. Named
// entities beyond these are never expanded.
[[nodiscard]] QString DecodeCharRefs(QStringView Text);

// The name of a tag: its text up to the first blank, lower-cased, without "<", ">" and a closing
// "/" ("<br/>" and "<br />" both give "br").
[[nodiscard]] QString TagName(QStringView Tag);

} // namespace qv
