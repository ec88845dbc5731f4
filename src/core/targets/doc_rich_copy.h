#pragma once

// Document words as rich text and plain text for the system clipboard (the editor's Copy, and the
// click on a look-up notification): each word through the paste buffer of a target, as an
// annotated-word field or a run of the text type asked for.

#include "core/documents/word_types.h"

#include <QByteArray>
#include <QString>

namespace qv {

class TClipboardService;
class TQVDocument;
class TTargetApp;

struct TRichCopy {
    QByteArray Rtf; // a whole RTF document; empty when there were no words
    QString Text;
};

// One word into the target's paste buffer: marks, punctuation and the body of TextType (1/3
// simplified, 2/4 traditional, 5 Mandarin, 6 Cantonese, else the document's output lines).
void WordCopyRichText(const TQVDocument& Doc, TTargetApp& Target, int WordID, bool InsertSpaceBefore,
                      TTextType TextType);
// The words FirstWordID..LastWordID (-1: the last) as RTF, with the page setup and paragraph
// codes when the range holds whole paragraphs, and as plain text.
TRichCopy BuildRichCopy(const TQVDocument& Doc, TTargetApp& Target, int FirstWordID, int LastWordID,
                        TTextType TextType);
// Copies the words to the Quorvel clipboard document (unless Doc is that document) and puts their
// rich text and plain text on the system clipboard. False when there was nothing to copy or the
// clipboard refused it.
[[nodiscard]] bool CopyRichText(TQVDocument& Doc, TClipboardService& Clipboard, int FirstWordID,
                                int LastWordID, TTextType TextType);

} // namespace qv
