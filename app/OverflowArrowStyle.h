// The platform's own style with one thing put off: the arrow of a toolbar's overflow button.
#pragma once

#include <QProxyStyle>

// Qt's styles decode every size of the overflow arrow for each toolbar as it is made, and again as a side
// bar turns upright, though the arrow only shows on a bar too short for its buttons. Here each arrow is
// decoded when it is first drawn. Everything else, the palette included, is the wrapped style's: a proxy
// hands standardPalette and polish on to it.
class COverflowArrowStyle final : public QProxyStyle {
public:
    // Wraps base (the style the application would use), which the proxy takes over.
    explicit COverflowArrowStyle(QStyle* base);

    QIcon standardIcon(
        StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override;
};
