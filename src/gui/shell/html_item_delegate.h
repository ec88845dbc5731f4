#pragma once

#include <QColor>
#include <QImage>
#include <QStyledItemDelegate>
#include <vector>

class QTextDocument;

namespace qv {

// Paints an item's text as rich text (the results grid's rows) and reports clicks on its links.
// The speaker icons that rows name as "PLAY_SOUND_<size>" are drawn by the delegate.
class THtmlItemDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit THtmlItemDelegate(QObject* parent = nullptr);

    // The colour of links (the first definition font's colour); invalid: the palette's.
    void SetLinkColor(const QColor& color) { fLinkColor = color; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The link under a point of the item, empty when there is none.
    QString AnchorAt(const QStyleOptionViewItem& option, const QModelIndex& index, const QPoint& point) const;

signals:
    void LinkActivated(const QModelIndex& index, const QString& link);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    void Prepare(QTextDocument& document, const QStyleOptionViewItem& option, const QModelIndex& index) const;

    QColor fLinkColor;
    mutable QColor fIconColor;          // the colour the cached icons were drawn in
    mutable std::vector<QImage> fIcons; // one per icon size
};

// The speaker icon of the results rows, drawn in the colour at the size.
QImage SpeakerIcon(int size, const QColor& color);

} // namespace qv
