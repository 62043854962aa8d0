// The redesigned look shares the classic component; only the background
// differs.
import "qrc:/qml/Dialogs" as Classic

Classic.CommonDialogFooterModern {
}
