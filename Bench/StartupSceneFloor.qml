// The start-up bench's scene floor: the main window's frame as the player lays it
// out (Source/res/plr.qml), with its top bar, side bar and boot screen and
// nothing behind them, in a window titled "scenefloor" of the player's size.
import QtQuick
import QtQuick.Controls

ApplicationWindow {
    id: root
    title: "scenefloor"
    flags: Qt.Window | Qt.FramelessWindowHint
    x: 10; y: 10; width: 1314; height: 754
    color: UiTheme.colors.primary100
    visible: true

    readonly property int pBorder: 1
    readonly property int pTopBarHeight: 32
    readonly property int pSideBarWidth: 32
    readonly property int pLeft: pBorder
    readonly property int pTop: pTopBarHeight + pBorder
    readonly property int pRight: pBorder + pSideBarWidth
    readonly property int pBottom: pBorder
    // What the bars find in their window's scope while they load.
    property var pLazyComponents: ({})
    function fLazyComponent(url) {
        if (!pLazyComponents[url])
            pLazyComponents[url] = Qt.createComponent(url)
        return pLazyComponents[url]
    }
    function fTr(text) { return qsTranslate("QObject", text) }

    PlrTopbar {
        x: root.pBorder; y: root.pBorder
        width: root.width - 2 * root.pBorder; height: root.pTopBarHeight
        pTitle: root.title
    }
    PlrSidebar {
        x: root.width - root.pRight; y: root.pTop
        width: root.pSideBarWidth; height: root.height - root.pTop - root.pBottom
    }
    PlrBootProgressBar {
        x: root.pLeft; y: root.pTop
        width: root.width - root.pLeft - root.pRight; height: root.height - root.pTop - root.pBottom
    }
}
