#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <vector>

// The texts of the look-up window that follow its state: the title, the search box's hint, the
// copied form of a results row and the About box.
namespace qv {

struct TResultRowTexts;

// "Quorvel" with nothing looked up; "银行 – Quorvel" while a text is.
QString MainWindowTitle(const QString& searchText);

// The search box's hint, naming the scheme and the definitions' language:
// "Type characters, Pinyin or English (* and ? are wildcards)".
QString SearchBoxPlaceholder(const QString& schemeName, const QString& languageName);

// A results row as plain text for the clipboard: the characters, the other form in brackets, the
// reading, then the definitions ("银行 [銀行] yínháng — 1. bank; 2. banking").
QString ResultRowPlainText(const TResultRowTexts& texts);

// A source of the shipped data, its licence and the file in the Data folder that gives its terms.
struct TDataSource {
    QString Name;
    QString Licence;
    QString LicenceFile;
};
const std::vector<TDataSource>& DataSources();

// The About box: the product and its version, what it is, and each data source with its licence,
// linked to its licence file in `dataFolder`.
QString AboutHtml(const QString& version, const QString& dataFolder);

// The welcome screen: a short guide to typing in the search box.
QString WelcomeHtml();

// The user's manual in the Data folder (`dataFolder` ends with a separator).
QString ManualFile(const QString& dataFolder);
// The manual opened at one of its topics (a section id of the manual; empty: its top).
QUrl ManualTopicUrl(const QString& dataFolder, const QString& topic);

} // namespace qv
