#include "ui/layoutscale.h"

#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace {

const char* const ScaleProperty = "exLayoutScale";

} // namespace

void SetLayoutScale(QWidget* window, double scale) {
    window->setProperty(ScaleProperty, std::clamp(scale, 0.1, 1.0));
}

QSize EstimatedFrame() {
    // A common title bar and border; the real frame is only known once shown.
    return {16, 40};
}

double LayoutScale(const QWidget* widget) {
    const QWidget* window = widget ? widget->window() : nullptr;
    if (!window)
        return 1.0;
    const QVariant scale = window->property(ScaleProperty);
    return scale.isValid() ? scale.toDouble() : 1.0;
}
