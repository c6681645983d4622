#pragma once

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cmath>

// How well a tray icon stands out from a panel, by the accessibility guidelines' contrast ratio.
namespace IconContrast {

// The contrast ratio of two colours (1 to 21); 3:1 is what the guidelines ask of a graphic.
inline double ratio(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The icon laid over the panel's colour, as the panel draws it.
inline QImage onPanel(const QImage &icon, const QColor &panel)
{
    const QImage argb = icon.convertToFormat(QImage::Format_ARGB32);
    QImage drawn(argb.size(), QImage::Format_RGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QColor pixel = argb.pixelColor(x, y);
            const double a = pixel.alphaF();
            const auto mix = [a](double over, double under) { return over * a + under * (1 - a); };
            drawn.setPixelColor(x, y,
                                QColor::fromRgbF(float(mix(pixel.redF(), panel.redF())),
                                                 float(mix(pixel.greenF(), panel.greenF())),
                                                 float(mix(pixel.blueF(), panel.blueF()))));
        }
    }
    return drawn;
}

// The part of the icon's drawn pixels (at least half opaque) that stand out from the panel by
// 3:1: its outline or its body, whichever the panel lets show.
inline double readablePart(const QImage &icon, const QColor &panel)
{
    const QImage argb = icon.convertToFormat(QImage::Format_ARGB32);
    const QImage drawn = onPanel(argb, panel);
    int covered = 0;
    int readable = 0;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            if (argb.pixelColor(x, y).alphaF() < 0.5)
                continue;
            ++covered;
            readable += ratio(drawn.pixelColor(x, y), panel) >= 3.0 ? 1 : 0;
        }
    }
    return covered == 0 ? 0.0 : double(readable) / covered;
}

} // namespace IconContrast
