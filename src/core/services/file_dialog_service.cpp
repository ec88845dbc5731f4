#include "core/services/file_dialog_service.h"

#include "core/services/service_slot.h"

using namespace Qt::StringLiterals;

namespace qv {

namespace {

TServiceSlot<TFileDialogService, THeadlessFileDialogs>& Slot()
{
    static TServiceSlot<TFileDialogService, THeadlessFileDialogs> slot;
    return slot;
}

} // namespace

TFileDialogService& FileDialogs()
{
    return Slot().Get();
}

void SetFileDialogs(TFileDialogService* dialogs)
{
    Slot().Set(dialogs);
}

TFileDialogService* InstalledFileDialogs()
{
    return Slot().Installed();
}

QStringList QtNameFilters(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // The description may already show the patterns ("Text Documents (*.txt)"): Qt reads the
        // patterns from the last bracket, so the description is kept without it.
        QString description = parts.at(i).trimmed();
        const qsizetype bracket = description.lastIndexOf(u" ("_s);
        if (bracket > 0 && description.endsWith(u')'))
            description.truncate(bracket);
        QString patterns = parts.at(i + 1);
        patterns.replace(u';', u' ');
        filters.append(u"%1 (%2)"_s.arg(description, patterns.trimmed()));
    }
    return filters;
}

} // namespace qv
