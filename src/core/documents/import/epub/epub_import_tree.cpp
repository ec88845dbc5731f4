// The contents tree of a book: its check rules, the choice of main chapters and the files chosen.

#include "core/documents/import/epub/epub_import.h"

#include <QFileInfo>
#include <algorithm>

namespace qv {

using namespace Qt::StringLiterals;

// A negative Child means the top-level node itself. A Top or Child out of range gives null.
const TQVImportNode* TQVEpubHTMLImport::Node(TQVNodeRef Ref) const
{
    if (Ref.Top < 0 || Ref.Top >= int(fNodes.size()))
        return nullptr;
    const TQVImportNode& top = fNodes[std::size_t(Ref.Top)];
    if (Ref.Child < 0)
        return &top;
    return Ref.Child < int(top.Children.size()) ? &top.Children[std::size_t(Ref.Child)] : nullptr;
}

void TQVEpubHTMLImport::RefreshTitleCheck(int Top)
{
    TQVImportNode& title = fNodes[std::size_t(Top)];
    if (title.Children.empty())
        return;
    // A title is checked when every file is checked or missing and at least one is checked. A
    // title whose files are all missing stays unchecked. A title without files keeps its own
    // check.
    title.Checked = std::all_of(title.Children.begin(), title.Children.end(),
                                [](const TQVImportNode& child) { return child.Checked || !child.Enabled; }) &&
                    std::any_of(title.Children.begin(), title.Children.end(),
                                [](const TQVImportNode& child) { return child.Checked; });
}

void TQVEpubHTMLImport::SetChecked(TQVNodeRef Ref, bool Checked)
{
    if (Node(Ref) == nullptr)
        return;
    TQVImportNode& top = fNodes[std::size_t(Ref.Top)];
    if (Ref.Child < 0) {
        // A title is set together with all its files. The refresh then recomputes the title from
        // its files.
        top.Checked = Checked && top.Enabled;
        for (TQVImportNode& child : top.Children)
            child.Checked = Checked && child.Enabled;
        RefreshTitleCheck(Ref.Top);
        return;
    }
    TQVImportNode& child = top.Children[std::size_t(Ref.Child)];
    child.Checked = Checked && child.Enabled;
    RefreshTitleCheck(Ref.Top);
}

void TQVEpubHTMLImport::SelectAll(bool Checked)
{
    for (int top = 0; top < int(fNodes.size()); ++top)
        SetChecked({top, -1}, Checked);
}

void TQVEpubHTMLImport::SelectMainChapters(bool Main)
{
    // The first title, with or without files, ends the part before the first title. Files after it
    // are not main chapters unless they sit under a title.
    bool beforeFirstTitle = true;
    for (int top = 0; top < int(fNodes.size()); ++top) {
        const TQVImportNode& node = fNodes[std::size_t(top)];
        bool chosen = false;
        if (!node.Children.empty()) {
            beforeFirstTitle = false;
            chosen = true;
        } else if (node.IsTitle()) {
            beforeFirstTitle = false;
        } else {
            chosen = beforeFirstTitle && node.Caption.contains(u"toc", Qt::CaseInsensitive);
        }
        // Every top-level node is set, so with Main false the complement is checked. For example,
        // a "toc" file before the first title and the titles with their files are main, while a
        // cover file and a trailing notes file are not.
        SetChecked({top, -1}, chosen == Main);
    }
}

bool TQVEpubHTMLImport::Rename(TQVNodeRef Ref, const QString& NewName)
{
    const TQVImportNode* node = Node(Ref);
    const QString name = NewName.trimmed();
    // The name is compared after trimming, so adding blanks alone is no rename.
    if (node == nullptr || name.isEmpty() || name == node->Caption)
        return false;
    TQVImportNode& top = fNodes[std::size_t(Ref.Top)];
    (Ref.Child < 0 ? top : top.Children[std::size_t(Ref.Child)]).Caption = name;
    return true;
}

std::vector<int> TQVEpubHTMLImport::ChosenFiles() const
{
    std::vector<int> files;
    for (const TQVImportNode& top : fNodes) {
        // Tree order: a top-level file comes first, then the files under it.
        if (!top.IsTitle() && top.Checked && top.Enabled)
            files.push_back(top.FileIndex);
        for (const TQVImportNode& child : top.Children) {
            if (child.Checked && child.Enabled)
                files.push_back(child.FileIndex);
        }
    }
    return files;
}

bool TQVEpubHTMLImport::CanImport() const
{
    if (FEDocType == dtyHTML || FEDocType == dtyPlainText)
        return true;
    return FEDocType == dtyEpub && !ChosenFiles().empty();
}

std::pair<int, int> TQVEpubHTMLImport::ChosenGroups() const
{
    int first = 0, last = 0;
    for (int top = 0; top < int(fNodes.size()); ++top) {
        const TQVImportNode& node = fNodes[std::size_t(top)];
        // A group counts when it is a checked file or holds a checked file. Unchecked file, title
        // with a checked file, unchecked title, checked file give (2, 4).
        const bool chosen = (!node.IsTitle() && node.Checked) ||
                            std::any_of(node.Children.begin(), node.Children.end(),
                                        [](const TQVImportNode& child) { return child.Checked; });
        if (!chosen)
            continue;
        if (first == 0)
            first = top + 1;
        last = top + 1;
    }
    return {first, last};
}

QString GroupLetters(int Position)
{
    // Bijective base 26: a..z, then aa, ab, ... az, ba, ...
    QString letters;
    // 28 gives "b" from (27 % 26 = 1), then n = 1 gives "a": "ab". 26 gives "z". Zero or less
    // gives an empty string.
    for (int n = Position; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'a' + (n - 1) % 26));
    return letters;
}

QString ProposedPdfName(const QString& SourceFile, int FirstGroup, int LastGroup)
{
    const QFileInfo info(SourceFile);
    // Only the last extension goes: "book.v2.epub" gives "book.v2". A bare file name gets the path
    // ".".
    QString name = info.path() + u'/' + info.completeBaseName();
    if (FirstGroup > 0) {
        name += GroupLetters(FirstGroup);
        // From "/x/book.epub", groups 2 to 5 give "/x/bookb-e.pdf". A first group of 0 gives
        // "/x/book.pdf".
        if (LastGroup != FirstGroup && LastGroup > 0)
            name += u'-' + GroupLetters(LastGroup);
    }
    return name + u".pdf"_s;
}

} // namespace qv
