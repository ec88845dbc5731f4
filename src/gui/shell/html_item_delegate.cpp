/*
 * Renders each item's display text as HTML by building a fresh QTextDocument through Prepare, so
 * painting, size hints and link hit-testing all lay out the same document. Prepare sets the link
 * colour stylesheet, the item font, the padding and the speaker icon images, and redraws those
 * icons only when the link colour changes. paint lets the style draw the background and selection,
 * then draws the document translated and clipped to the cell. editorEvent turns a left-button
 * release over an anchor into LinkActivated.
 */
#include "gui/shell/html_item_delegate.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// Document margin in pixels on every side of the text; sizeHint includes it because it measures
// the laid-out document.
constexpr int kPadding = 3;
// The n-th size names the resource PLAY_SOUND_<size>; for example, 24 gives "PLAY_SOUND_24".
// fIcons is filled in this same order, so index i of both refers to one icon.
const int kIconSizes[] = {16, 24, 32, 48};

} // namespace

QImage SpeakerIcon(int size, const QColor& color)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The shape is drawn on a 16-unit grid, so a size of 32 scales every coordinate by 2 and one
    // path serves all sizes.
    painter.scale(size / 16.0, size / 16.0);
    QPainterPath body;
    body.moveTo(2, 6);
    body.lineTo(5, 6);
    body.lineTo(9, 2.5);
    body.lineTo(9, 13.5);
    body.lineTo(5, 10);
    body.lineTo(2, 10);
    body.closeSubpath();
    painter.fillPath(body, color);
    QPen pen(color, 1.3);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    // Qt arc angles are in sixteenths of a degree, so each arc starts at -60° and spans 120°,
    // centred on the right. The two arcs are the inner and outer sound waves.
    painter.drawArc(QRectF(7.5, 5, 4, 6), -60 * 16, 120 * 16);
    painter.drawArc(QRectF(7, 2.5, 7, 11), -60 * 16, 120 * 16);
    return image;
}

THtmlItemDelegate::THtmlItemDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void THtmlItemDelegate::Prepare(QTextDocument& document, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const
{
    // An invalid fLinkColor (the default) falls back to the palette's link colour.
    const QColor link = fLinkColor.isValid() ? fLinkColor : option.palette.color(QPalette::Link);
    document.setDefaultStyleSheet(u"a { color: %1; text-decoration: none; }"_s.arg(link.name()));
    document.setDefaultFont(option.font);
    document.setDocumentMargin(kPadding);
    // The icon cache is keyed by colour. These fields are mutable because Prepare is const and is
    // called from paint and sizeHint.
    if (fIconColor != link) {
        fIconColor = link;
        fIcons.clear();
        for (const int size : kIconSizes)
            fIcons.push_back(SpeakerIcon(size, link));
    }
    // Every call gets a new document, so the cached images are registered again each time.
    for (std::size_t i = 0; i < fIcons.size(); ++i)
        document.addResource(QTextDocument::ImageResource, QUrl(u"PLAY_SOUND_%1"_s.arg(kIconSizes[i])),
                             fIcons[i]);
    // The default stylesheet applies only to HTML set after it, so it must come before setHtml.
    document.setHtml(index.data(Qt::DisplayRole).toString());
    // Wrapping at the cell width makes the document's height, and so sizeHint's row height, depend
    // on the column width.
    document.setTextWidth(option.rect.width());
}

void THtmlItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    QTextDocument document;
    Prepare(document, item, index);
    // The background and the selection as the style draws them, without the text.
    item.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    QAbstractTextDocumentLayout::PaintContext context;
    const bool selected = option.state & QStyle::State_Selected;
    context.palette = option.palette;
    // Selected rows get the highlighted text colour. Link colour comes from the stylesheet and is
    // unchanged.
    context.palette.setColor(QPalette::Text,
                             option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->save();
    // The document lays out from (0,0), so the painter moves to the cell and is clipped to it.
    // This keeps long text from painting over neighbouring rows.
    painter->translate(option.rect.topLeft());
    painter->setClipRect(QRect(QPoint(0, 0), option.rect.size()));
    document.documentLayout()->draw(painter, context);
    painter->restore();
}

QSize THtmlItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    QTextDocument document;
    Prepare(document, item, index);
    // int() truncates a height such as 40.6 to 40; the added pixel makes the row at least cover
    // the document.
    return QSize(int(document.idealWidth()), int(document.size().height()) + 1);
}

QString THtmlItemDelegate::AnchorAt(const QStyleOptionViewItem& option, const QModelIndex& index,
                                    const QPoint& point) const
{
    QTextDocument document;
    // Unlike paint, this does not call initStyleOption, so the caller's option must already carry
    // the font and rect. Subtracting the rect's corner maps a view point into document
    // coordinates, as paint's translation does.
    Prepare(document, option, index);
    return document.documentLayout()->anchorAt(point - option.rect.topLeft());
}

bool THtmlItemDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                    const QStyleOptionViewItem& option, const QModelIndex& index)
{
    // Only a left-button release over a link is consumed; every other event goes to the base
    // delegate.
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            const QString anchor = AnchorAt(option, index, mouse->position().toPoint());
            if (!anchor.isEmpty()) {
                emit LinkActivated(index, anchor);
                return true;
            }
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

} // namespace qv
