// Combo box with an image per entry (the "image" role by default).
import QtQuick

UiComboBox {
    textRole: "text"
    imageRole: "image"
}
