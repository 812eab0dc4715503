#include "ui/Ui.h"

void UiImageProvider::setImage(const QImage& image) {
    image_ = image;
    emit imageChanged();
}
