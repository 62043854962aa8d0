// The redesigned lobby keeps the classic help window.
import "../../qml/Help"

MacOSHelpWindow {
}
