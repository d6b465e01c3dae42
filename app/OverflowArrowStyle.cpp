#include "OverflowArrowStyle.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

namespace {

// Stands for the wrapped style's icon and asks the style for it at the first question only a decoded
// picture can answer.
class CDeferredStyleIcon final : public QIconEngine {
public:
    CDeferredStyleIcon(QStyle* style, QStyle::StandardPixmap which, Qt::LayoutDirection direction)
        : m_style(style)
        , m_which(which)
        , m_direction(direction)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return Icon().pixmap(size / scale, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().availableSizes(mode, state);
    }
    bool isNull() override { return false; } // the styles ship every arrow: asking would decode them
    QString key() const override { return QStringLiteral("CDeferredStyleIcon"); }
    QIconEngine* clone() const override { return new CDeferredStyleIcon(*this); } // QIcon owns its engine

private:
    const QIcon& Icon()
    {
        if (!m_bAsked) {
            m_bAsked = true;
            QStyleOption option;
            option.direction = m_direction; // the horizontal arrow points the other way right to left
            if (m_style)
                m_icon = m_style->standardIcon(m_which, &option);
        }
        return m_icon;
    }

    QPointer<QStyle> m_style; // the application's style goes with the application, possibly before an icon
    QStyle::StandardPixmap m_which;
    Qt::LayoutDirection m_direction;
    bool m_bAsked = false;
    QIcon m_icon;
};

} // namespace

COverflowArrowStyle::COverflowArrowStyle(QStyle* base)
    : QProxyStyle(base)
{
}

QIcon COverflowArrowStyle::standardIcon(
    StandardPixmap which, const QStyleOption* option, const QWidget* widget) const
{
    if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(which, option, widget);
    const Qt::LayoutDirection direction = option ? option->direction
        : widget                                 ? widget->layoutDirection()
                                                 : QGuiApplication::layoutDirection();
    return QIcon(new CDeferredStyleIcon(baseStyle(), which, direction)); // QIcon owns its engine
}
