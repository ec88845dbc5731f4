#pragma once

// The undo and redo history of a document: each point is the whole document in file form, kept
// compressed, with the time it was taken.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <vector>

namespace qv {

struct TRestorePoint {
    QDateTime TimeStamp;
    QByteArray Data; // the file text, UTF-8, compressed

    QString Text() const;
};

class TRestorePoints {
public:
    int Count() const { return int(fPoints.size()); }
    int CurrentIndex() const { return FCurrentIndex; }
    bool Enabled() const { return FEnabled; }
    // Switching clears every point.
    void SetEnabled(bool Value);
    // At least 1; older points are dropped once there are more.
    void SetMaxCount(int Value);
    int MaxCount() const { return fMaxCount; }
    const TRestorePoint* Point(int Index) const;

    // Discards the points after the current one, appends a point and makes it current; drops the
    // oldest points beyond the limit.
    void Add(const QString& DocText);
    void SetCurrentIndex(int Index) { FCurrentIndex = Index; }
    void Clear(bool RetainCurrent);
    bool CanUndo() const { return FEnabled && FCurrentIndex > 0 && FCurrentIndex - 1 < Count(); }
    bool CanRedo() const { return FEnabled && FCurrentIndex >= 0 && FCurrentIndex + 1 < Count(); }

private:
    std::vector<TRestorePoint> fPoints;
    int FCurrentIndex = -1;
    bool FEnabled = true;
    int fMaxCount = 20;
};

} // namespace qv
