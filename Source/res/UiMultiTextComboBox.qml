// Combo box whose entries show a second text line (the "subText" role by default).
import QtQuick

UiComboBox {
    textRole: "text"
    subTextRole: "subText"
}
