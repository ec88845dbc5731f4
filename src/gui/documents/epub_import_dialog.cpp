/*
 * Implements a dialog that loads an EPUB, HTML, subtitle or text file into a source model (fModel)
 * and imports the chosen parts into a document. Prepare binds the dialog to a document, fills the
 * output choices from it and loads a file, asking for one when the path is not an existing file.
 * LoadSource hands the file to fModel, and ShowSource redraws the title, the messages, and either
 * the contents tree or the preview from the model. Tree check boxes and selection buttons change
 * the model, and RefreshChecks copies the model's checked states back, while fFilling suppresses
 * the resulting itemChanged feedback. OK runs fModel.Import with progress while fWorking disables
 * the controls, then shows a report or saves a PDF; a single dialog instance is shared through
 * EpubHTMLForm.
 */
#include "gui/documents/epub_import_dialog.h"

#include "core/dictionary/exchange_choices.h"
#include "core/documents/analysis/word_analysis.h"
#include "core/documents/page_layout.h"
#include "core/documents/qv_document.h"
#include "core/romanization/char_classes.h"
#include "core/romanization/rom_scheme.h"
#include "core/services/cancel_flag.h"
#include "core/services/file_dialog_service.h"
#include "core/services/prompt_service.h"
#include "core/settings/options.h"
#include "gui/documents/doc_pdf_run.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <functional>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// The item data role that holds a node's {top, child} reference. Qt::UserRole + 1 keeps it apart
// from Qt's own roles.
constexpr int kRefRole = Qt::UserRole + 1;

// Used by ChooseFile as the filter of the open-file request.
const QString kFileFilter =
    u"Import Files (*.epub; *.html; *.srt; *.txt)|*.epub;*.html;*.htm;*.xhtml;*.srt;*.txt|ePub Files "
    u"(*.epub)|*.epub|"
    "HTML Files (*.html; *.htm; *.xhtml)|*.html;*.htm;*.xhtml|Subtitle Files (*.srt)|*.srt|"
    "Text Documents (*.txt)|*.txt|All Files (*.*)|*.*"_s;

// A preview never loads what the HTML refers to (images, style sheets): it is for display only.
class TPreviewEdit final : public QTextEdit {
public:
    using QTextEdit::QTextEdit;
    QVariant loadResource(int /*type*/, const QUrl& /*name*/) override { return {}; }
};

} // namespace

// The constructor ends with ResetSource, so the dialog starts over an empty model with the buttons
// enabled to match it.
TfrmEpubHTML::TfrmEpubHTML(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmEpubHTML"_s);
    setWindowTitle(u"Import Epub/HTML"_s);
    edtSource = new QLineEdit(this);
    edtSource->setReadOnly(true);
    btnBrowse = new QToolButton(this);
    btnBrowse->setText(u"..."_s);
    connect(btnBrowse, &QToolButton::clicked, this, &TfrmEpubHTML::btnBrowseClick);
    lblTitle = new QLabel(this);
    lblTitle->setTextFormat(Qt::RichText);
    lblMessage = new QLabel(this);
    lblMessage->setWordWrap(true);

    tvContents = new QTreeWidget(this);
    tvContents->setObjectName(u"tvContents"_s);
    tvContents->setHeaderLabels({u"Contents"_s, u"File"_s});
    tvContents->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // itemChanged also fires when the code itself sets check states or flags;
    // tvContentsItemChanged filters those cases out through fFilling.
    connect(tvContents, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* item) { tvContentsItemChanged(item); });
    connect(tvContents, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { tvContentsDoubleClick(item); });
    edtPreview = new TPreviewEdit(this);
    edtPreview->setReadOnly(true);
    // Stacked pages: the tree is shown for EPUB contents and the preview for any other document
    // type, and ShowSource picks which one.
    pgcSource = new QStackedWidget(this);
    pgcSource->addWidget(tvContents);
    pgcSource->addWidget(edtPreview);

    btnSelectAll = new QPushButton(u"Select all"_s, this);
    btnSelectAll->setShortcut(QKeySequence(u"Ctrl+A"_s));
    btnSelectNone = new QPushButton(u"Select none"_s, this);
    btnSelectMain = new QPushButton(u"Select main chapters"_s, this);
    btnSelectNonMain = new QPushButton(u"Select non-main chapters"_s, this);
    btnRefresh = new QPushButton(u"Refresh"_s, this);
    // Each selection button changes the model and then calls RefreshChecks, since only
    // RefreshChecks copies the model's checks into the tree.
    const std::pair<QPushButton*, std::function<void()>> selections[] = {
        {btnSelectAll, [this] { fModel.SelectAll(true); }},
        {btnSelectNone, [this] { fModel.SelectAll(false); }},
        {btnSelectMain, [this] { fModel.SelectMainChapters(true); }},
        {btnSelectNonMain, [this] { fModel.SelectMainChapters(false); }}};
    for (const auto& [button, choose] : selections) {
        // choose is copied into the connection, because the selections array is a local that ends
        // with the constructor.
        connect(button, &QPushButton::clicked, this, [this, choose] {
            choose();
            RefreshChecks();
        });
    }
    // Reloads the current source file with the current settings.
    connect(btnRefresh, &QPushButton::clicked, this, [this] { LoadSource(fModel.SourceFile()); });

    grpSource = new QGroupBox(u"Source"_s, this);
    chkSourceSimp = new QCheckBox(u"Simplified Chinese"_s, grpSource);
    (new QVBoxLayout(grpSource))->addWidget(chkSourceSimp);
    grpImport = BuildImportGroup();
    grpOutput = BuildOutputGroup();
    grpPdf = BuildPdfGroup();

    prbProgress = new QProgressBar(this);
    // The range 0..10000 matches the clamp in UpdateProgress.
    prbProgress->setRange(0, 10000);
    prbProgress->setVisible(false);
    btnOK = new QPushButton(u"OK"_s, this);
    btnOK->setDefault(true);
    btnCancel = new QPushButton(u"Cancel"_s, this);
    connect(btnOK, &QPushButton::clicked, this, &TfrmEpubHTML::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmEpubHTML::reject);

    auto* sourceRow = new QHBoxLayout;
    sourceRow->addWidget(edtSource, 1);
    sourceRow->addWidget(btnBrowse);
    auto* selectRow = new QHBoxLayout;
    for (QPushButton* button : {btnSelectAll, btnSelectNone, btnSelectMain, btnSelectNonMain})
        selectRow->addWidget(button);
    selectRow->addStretch(1);
    selectRow->addWidget(btnRefresh);
    auto* options = new QHBoxLayout;
    for (QGroupBox* group : {grpSource, grpImport, grpOutput, grpPdf})
        options->addWidget(group);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(prbProgress, 1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sourceRow);
    layout->addWidget(lblTitle);
    layout->addWidget(pgcSource, 1);
    layout->addLayout(selectRow);
    layout->addWidget(lblMessage);
    layout->addLayout(options);
    layout->addLayout(buttons);
    resize(760, 560);
    ResetSource();
}

QGroupBox* TfrmEpubHTML::BuildImportGroup()
{
    auto* group = new QGroupBox(u"Import"_s, this);
    cboWordDivision = new QComboBox(group);
    cboWordDivision->addItems(SegModeNames());
    chkAutoFormat = new QCheckBox(u"Automatically apply formatting and links"_s, group);
    chkAutoFormat->setChecked(true);
    chkAltText = new QCheckBox(u"Include alt text for images"_s, group);
    chkSortFilter = new QCheckBox(u"Automatically sort and filter"_s, group);
    chkSortFilter->setChecked(true);
    // Sorting and filtering take effect at load time, so toggling the box reloads an EPUB source.
    // No reload happens during an import or for other document types.
    connect(chkSortFilter, &QCheckBox::toggled, this, [this] {
        if (!fWorking && fModel.DocType() == dtyEpub)
            LoadSource(fModel.SourceFile());
    });
    auto* layout = new QVBoxLayout(group);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{cboWordDivision, chkAutoFormat, chkAltText, chkSortFilter})
        layout->addWidget(widget);
    return group;
}

QGroupBox* TfrmEpubHTML::BuildOutputGroup()
{
    auto* group = new QGroupBox(u"Output"_s, this);
    chkOutputSimp = new QCheckBox(u"Simplified Chinese"_s, group);
    cboOutputRom = new QComboBox(group);
    cboOutputRom->addItem(u"-"_s);
    // Only schemes for which ShowsRomTones is true are offered, after a leading "-" entry.
    for (const int scheme : {1, 2, 3, 21, 22, 23, 24, 25, 26, 27}) {
        if (ShowsRomTones(scheme))
            cboOutputRom->addItem(RomSchemeName(scheme));
    }
    // The combo box is not editable, so a name not in the list leaves the current item unchanged,
    // which is the "-" entry.
    cboOutputRom->setCurrentText(RomSchemeName(Options().RomScheme()));
    cboOutputLang = new QComboBox(group);
    auto* layout = new QFormLayout(group);
    layout->addRow(chkOutputSimp);
    layout->addRow(u"Romanization:"_s, cboOutputRom);
    layout->addRow(u"Language:"_s, cboOutputLang);
    return group;
}

QGroupBox* TfrmEpubHTML::BuildPdfGroup()
{
    auto* group = new QGroupBox(u"PDF"_s, this);
    chkSavePdf = new QCheckBox(u"Save to PDF after import"_s, group);
    cboPageSize = new QComboBox(group);
    cboPageSize->addItems({u"Letter"_s, u"A3"_s, u"A4"_s, u"A5"_s, u"A6"_s, u"Phone"_s, u"Tablet"_s});
    cboPageSize->setCurrentText(u"Tablet"_s);
    chkLinkRefs = new QCheckBox(u"Automatically link references in document"_s, group);
    chkLinkRefs->setChecked(true);
    // Toggling Save to PDF re-evaluates the page size and link boxes through UpdateEnabled.
    connect(chkSavePdf, &QCheckBox::toggled, this, &TfrmEpubHTML::UpdateEnabled);
    auto* layout = new QVBoxLayout(group);
    for (QWidget* widget : std::initializer_list<QWidget*>{chkSavePdf, cboPageSize, chkLinkRefs})
        layout->addWidget(widget);
    return group;
}

// Importing true means the import goes into the open document, and the three output boxes are then
// disabled. The romanizer lambda reads FQVDoc at each call, so it always uses the document from
// the latest Prepare. Returns false only when no existing file was given or chosen; the caller
// then skips exec.
bool TfrmEpubHTML::Prepare(TQVDocument& Doc, const QString& FileName, bool Importing)
{
    FImporting = Importing;
    FQVDoc = &Doc;
    // A main language other than 2 makes simplified characters the source default, and the same
    // test sets the output check box below.
    FDefaultSimp = Doc.MainLanguage() != 2;
    fModel.SetRomanizer([this](const QString& Text, int Set) {
        return FQVDoc != nullptr ? RomanizeChineseText(*FQVDoc, WordAnalysis(), Text, Set, 1) : QString();
    });
    ResetSource();
    chkOutputSimp->setChecked(Doc.MainLanguage() != 2);
    const int rom = cboOutputRom->findText(RomSchemeName(Doc.MainRomanization()));
    // findText gives -1 when the scheme's name is missing, and std::max then selects the first
    // entry.
    cboOutputRom->setCurrentIndex(std::max(rom, 0));
    cboOutputLang->clear();
    cboOutputLang->addItem(u"-"_s);
    for (const TNameChoice& choice : LanguageChoices(DictOf(Doc)))
        cboOutputLang->addItem(choice.Name);
    const int lang = cboOutputLang->findText(Doc.GetDefLanguageName(1));
    // Without a match, the second entry (the first language after "-") is selected. With no
    // languages added, count is 1, so min(1, 0) = 0 selects "-".
    cboOutputLang->setCurrentIndex(lang >= 0 ? lang : std::min(1, cboOutputLang->count() - 1));
    for (QWidget* widget : std::initializer_list<QWidget*>{chkOutputSimp, cboOutputRom, cboOutputLang})
        widget->setEnabled(!Importing);
    QString file = FileName;
    // A path that is not an existing file, including an empty one, opens the file dialog instead.
    if (!QFileInfo(file).isFile())
        file = ChooseFile();
    if (file.isEmpty())
        return false;
    LoadSource(file);
    return true;
}

// Starts in the last import folder, or in the documents folder when none is stored. Returns an
// empty string unless the chosen path is an existing file.
QString TfrmEpubHTML::ChooseFile()
{
    TFileDialogRequest request;
    request.Title = u"Import"_s;
    request.Folder = Options().LastImportFolder().isEmpty() ? Options().Folders().DocumentsFolder
                                                            : Options().LastImportFolder();
    request.Filter = kFileFilter;
    const QString file = FileDialogs().OpenFile(request);
    return QFileInfo(file).isFile() ? file : QString();
}

// The file's folder is stored as the last import folder before loading, so even a failed load
// changes it. ShowSource runs whether or not the load succeeded, so the model's error message gets
// displayed; the return value reports the load's result.
bool TfrmEpubHTML::LoadSource(const QString& FileName)
{
    edtSource->setText(FileName);
    Options().SetLastImportFolder(QFileInfo(FileName).absolutePath());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool loaded = fModel.LoadSource(FileName, FDefaultSimp, chkSortFilter->isChecked());
    QApplication::restoreOverrideCursor();
    ShowSource();
    return loaded;
}

void TfrmEpubHTML::ResetSource()
{
    fModel.ResetSource();
    ShowSource();
}

void TfrmEpubHTML::ShowSource()
{
    // The title is HTML-escaped before it is wrapped in markup. A title with CJK characters is
    // shown at 14 pt, and a non-empty romanized title follows in grey at 12 pt.
    const QString title = fModel.Title().toHtmlEscaped();
    QString html =
        HasCJKChars(fModel.Title()) ? u"<span style=\"font-size:14pt\">%1</span>"_s.arg(title) : title;
    if (!fModel.TitleRom().isEmpty())
        html += u" <span style=\"color:#808080; font-size:12pt\">(%1)</span>"_s.arg(
            fModel.TitleRom().toHtmlEscaped());
    lblTitle->setText(html);
    // The model's error message goes before its warnings, and the label is hidden when there are
    // neither.
    QStringList messages = fModel.Warnings();
    if (!fModel.ErrorMessage().isEmpty())
        messages.prepend(fModel.ErrorMessage());
    lblMessage->setText(messages.join(u'\n'));
    lblMessage->setVisible(!messages.isEmpty());
    chkSourceSimp->setChecked(fModel.SourceSimp());
    FillTree();
    if (fModel.DocType() == dtyEpub) {
        pgcSource->setCurrentWidget(tvContents);
    } else {
        edtPreview->setPlainText(QString());
        // HTML sources are rendered as rich text; every other non-EPUB type is shown as plain
        // text.
        if (fModel.DocType() == dtyHTML)
            edtPreview->setHtml(fModel.Preview());
        else
            edtPreview->setPlainText(fModel.Preview());
        pgcSource->setCurrentWidget(edtPreview);
    }
    UpdateEnabled();
}

// Rebuilds a two-level tree from the model: top nodes get the reference {top, -1} and their
// children {top, child}. fFilling is held while items are created so their flag and text changes
// are ignored, and RefreshChecks then sets every check mark from the model.
void TfrmEpubHTML::FillTree()
{
    fFilling = true;
    tvContents->clear();
    const auto addItem = [this](const TQVImportNode& Node, TQVNodeRef Ref, QTreeWidgetItem* Parent) {
        auto* item = Parent != nullptr ? new QTreeWidgetItem(Parent) : new QTreeWidgetItem(tvContents);
        item->setText(0, Node.IsTitle() && !Node.Rom.isEmpty() ? Node.Caption + u"  ("_s + Node.Rom + u')'
                                                               : Node.Caption);
        item->setText(1, Node.FileName);
        item->setForeground(1, QColor(0x80, 0x80, 0x80));
        item->setData(0, kRefRole, QVariantList{Ref.Top, Ref.Child});
        // A disabled node gets no flags at all, so it can be neither selected nor checked.
        item->setFlags(Node.Enabled ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable
                                    : Qt::ItemFlags());
        if (Node.IsTitle()) {
            QFont font = item->font(0);
            // Title rows use a font 7/6 as large, e.g. 12 pt becomes 14 pt.
            font.setPointSizeF(font.pointSizeF() * 7 / 6);
            item->setFont(0, font);
        }
        return item;
    };
    for (int top = 0; top < int(fModel.Nodes().size()); ++top) {
        const TQVImportNode& node = fModel.Nodes()[std::size_t(top)];
        QTreeWidgetItem* item = addItem(node, {top, -1}, nullptr);
        for (int child = 0; child < int(node.Children.size()); ++child)
            addItem(node.Children[std::size_t(child)], {top, child}, item);
    }
    tvContents->expandAll();
    fFilling = false;
    RefreshChecks();
}

// Reads back the reference stored by FillTree. An item without the two stored values yields a
// default-constructed TQVNodeRef.
TQVNodeRef TfrmEpubHTML::RefOf(const QTreeWidgetItem* Item) const
{
    const QVariantList ref = Item->data(0, kRefRole).toList();
    return ref.size() == 2 ? TQVNodeRef{ref[0].toInt(), ref[1].toInt()} : TQVNodeRef{};
}

// Re-reads every item's check state from the model, so the whole tree mirrors the model after any
// change. A node the model cannot find is shown unchecked. fFilling keeps these setCheckState
// calls from reaching tvContentsItemChanged.
void TfrmEpubHTML::RefreshChecks()
{
    fFilling = true;
    for (int top = 0; top < tvContents->topLevelItemCount(); ++top) {
        QTreeWidgetItem* item = tvContents->topLevelItem(top);
        const auto show = [this](QTreeWidgetItem* Item) {
            const TQVImportNode* node = fModel.Node(RefOf(Item));
            Item->setCheckState(0, node != nullptr && node->Checked ? Qt::Checked : Qt::Unchecked);
        };
        show(item);
        for (int child = 0; child < item->childCount(); ++child)
            show(item->child(child));
    }
    fFilling = false;
    UpdateEnabled();
}

// Ignores changes made while filling, and changes where the model already agrees with the item.
// Otherwise the model is updated and the whole tree re-read.
void TfrmEpubHTML::tvContentsItemChanged(QTreeWidgetItem* Item)
{
    if (fFilling || Item == nullptr)
        return;
    const TQVNodeRef ref = RefOf(Item);
    const TQVImportNode* node = fModel.Node(ref);
    const bool checked = Item->checkState(0) == Qt::Checked;
    if (node == nullptr || node->Checked == checked)
        return;
    fModel.SetChecked(ref, checked);
    RefreshChecks();
}

// Double-clicking renames a chapter, but not a title, an unknown node, or anything during an
// import. After a successful Rename the item shows the model's caption rather than the typed text.
void TfrmEpubHTML::tvContentsDoubleClick(QTreeWidgetItem* Item)
{
    const TQVNodeRef ref = RefOf(Item);
    const TQVImportNode* node = fModel.Node(ref);
    if (node == nullptr || node->IsTitle() || fWorking)
        return;
    bool ok = false;
    const QString name =
        QInputDialog::getText(this, u"Rename"_s, u"Enter new name"_s, QLineEdit::Normal, node->Caption, &ok);
    if (ok && fModel.Rename(ref, name))
        Item->setText(0, fModel.Node(ref)->Caption);
}

void TfrmEpubHTML::btnBrowseClick()
{
    const QString file = ChooseFile();
    if (!file.isEmpty())
        LoadSource(file);
}

// The selection buttons and the sort box apply only to EPUB contents, Refresh needs a loaded type
// other than dtyInvalid, and OK needs the model's CanImport; all of these are off while working.
// The page size and link boxes are enabled only while Save to PDF is checked and the output group
// is enabled.
void TfrmEpubHTML::UpdateEnabled()
{
    const bool epub = fModel.DocType() == dtyEpub;
    for (QPushButton* button : {btnSelectAll, btnSelectNone, btnSelectMain, btnSelectNonMain})
        button->setEnabled(epub && !fWorking);
    btnRefresh->setEnabled(fModel.DocType() != dtyInvalid && !fWorking);
    chkSortFilter->setEnabled(epub && !fWorking);
    btnOK->setEnabled(fModel.CanImport() && !fWorking);
    const bool pdf = chkSavePdf->isChecked() && grpOutput->isEnabled();
    cboPageSize->setEnabled(pdf);
    chkLinkRefs->setEnabled(pdf);
}

// Snapshot of the dialog's options for fModel.Import. A word-division box with no current item
// (-1) maps to mode 0.
TQVImportChoices TfrmEpubHTML::Choices() const
{
    TQVImportChoices choices;
    choices.SegMode = std::max(cboWordDivision->currentIndex(), 0);
    choices.ApplyFormatting = chkAutoFormat->isChecked();
    choices.IncludeAltText = chkAltText->isChecked();
    choices.LinkReferences = chkLinkRefs->isChecked();
    choices.SourceSimp = chkSourceSimp->isChecked();
    choices.OutputSimp = chkOutputSimp->isChecked();
    choices.OutputRomScheme = RomSchemeFromName(cboOutputRom->currentText());
    choices.OutputDefLanguage = cboOutputLang->currentText();
    return choices;
}

// fWorking is set before UpdateEnabled runs, so the buttons it handles follow the new state.
void TfrmEpubHTML::SetWorking(bool Working)
{
    fWorking = Working;
    for (QWidget* widget : std::initializer_list<QWidget*>{grpSource, grpImport, pgcSource, btnBrowse})
        widget->setEnabled(!Working);
    grpOutput->setEnabled(!Working);
    prbProgress->setVisible(Working);
    UpdateEnabled();
}

// Repeated positions are skipped, so processEvents runs only when the bar would move.
// processEvents keeps the dialog responsive during the import and lets Cancel reach reject.
void TfrmEpubHTML::UpdateProgress(int ProgPos)
{
    if (ProgPos == fLastProgress)
        return;
    fLastProgress = ProgPos;
    prbProgress->setValue(std::clamp(ProgPos, 0, 10000));
    QApplication::processEvents();
}

// fLastProgress is reset to -1, so the first reported position always updates the bar. The
// QPointer detects the dialog being deleted while Import processed events, in which case nothing
// more is touched.
void TfrmEpubHTML::btnOKClick()
{
    if (FQVDoc == nullptr || !fModel.CanImport() || fWorking)
        return;
    SetWorking(true);
    fLastProgress = -1;
    QPointer<TfrmEpubHTML> self(this);
    fReport = fModel.Import(*FQVDoc, WordAnalysis(), Choices(), FImporting,
                            [this](int Pos) { UpdateProgress(Pos); });
    if (self.isNull())
        return;
    SetWorking(false);
    // When the model found nothing to do, the dialog stays open and shows no report.
    if (fReport.NothingToDo)
        return;
    // A cancelled import is reported but never saved to PDF. Unless the PDF dialog was cancelled,
    // the dialog closes with accept even after a cancelled import.
    if (!fReport.Cancelled && chkSavePdf->isChecked()) {
        if (!SaveToPdf())
            return; // the user cancelled the PDF file's dialog: no report
    } else {
        ShowPromptMessage(u"Import Ended"_s, fReport.Text(), ReportIcon());
    }
    accept();
}

// Warns when any part was not imported or the import was cancelled.
TPromptIcon TfrmEpubHTML::ReportIcon() const
{
    return fReport.NotImported > 0 || fReport.Cancelled ? TPromptIcon::Warning : TPromptIcon::Information;
}

// Proposes a PDF name built from the source file and the first and last chosen groups, in the
// source's folder. Returns false only when the save dialog is cancelled. A document with no words
// is not exported and is reported as not saved; after a successful save the user may open the PDF,
// and a failure to start a program for it is reported separately.
bool TfrmEpubHTML::SaveToPdf()
{
    const auto [first, last] = fModel.ChosenGroups();
    TFileDialogRequest request;
    request.Title = u"Save to PDF"_s;
    request.Filter = u"PDF (*.pdf)|*.pdf"_s;
    request.DefaultSuffix = u"pdf"_s;
    request.Folder = QFileInfo(fModel.SourceFile()).absolutePath();
    request.FileName = QFileInfo(ProposedPdfName(fModel.SourceFile(), first, last)).fileName();
    const QString pdfPath = FileDialogs().SaveFile(request);
    if (pdfPath.isEmpty())
        return false;
    bool saved = false;
    if (FQVDoc->WordCount() > 0) {
        FQVDoc->fAutoRefreshLinks = chkLinkRefs->isChecked();
        // The page size applies where the box could be changed: not to an open document that
        // received the import.
        if (cboPageSize->isEnabled())
            (void)FQVDoc->PageLayout().SetPaperSize(PaperSizeFromName(cboPageSize->currentText()));
        saved = ExportDocumentToPdf(*FQVDoc, pdfPath, this).Saved;
    }
    const QString report = fReport.Text();
    if (!saved) {
        ShowPromptMessage(u"Import Ended"_s, report + u"\nDocument not saved to PDF"_s, TPromptIcon::Warning);
        return true;
    }
    if (AskPrompt(u"Open PDF?"_s,
                  report + u"\nDocument saved to PDF.\nDo you wish to open the saved PDF file?"_s,
                  TPromptButton::Yes | TPromptButton::No) == TPromptButton::Yes &&
        !FileDialogs().OpenWithDefaultProgram(pdfPath))
        ShowPromptMessage(u"Open PDF?"_s, u"No program could be started for the file:\n%1"_s.arg(pdfPath),
                          TPromptIcon::Warning);
    return true;
}

void TfrmEpubHTML::reject()
{
    // During an import Cancel (or closing the window) stops it: the loaders read the flag.
    if (fWorking) {
        // Returning without QDialog::reject keeps the dialog open until the import loop has seen
        // the flag.
        SetUserCancel(true);
        return;
    }
    QDialog::reject();
}

// One shared dialog, created on first use with the first caller's parent. The QPointer becomes
// null if the dialog is deleted, so the next call creates a new one.
TfrmEpubHTML& EpubHTMLForm(QWidget* parent)
{
    static QPointer<TfrmEpubHTML> form;
    if (form.isNull())
        form = new TfrmEpubHTML(parent);
    return *form;
}

// Returns true only when a file was prepared and the dialog was accepted. The cancel flag is
// cleared afterwards, so a cancel during this import cannot stop the next one.
bool ExecuteEpubHTMLImport(TQVDocument& Doc, const QString& FileName, bool Importing, QWidget* parent)
{
    TfrmEpubHTML& form = EpubHTMLForm(parent);
    const bool shown = form.Prepare(Doc, FileName, Importing);
    const bool accepted = shown && form.exec() == QDialog::Accepted;
    SetUserCancel(false);
    return accepted;
}

} // namespace qv
