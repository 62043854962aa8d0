// A client container of the side menu; the lobby tells its action apart by
// the container's navigation type.
import QtQuick

LobbyMainMenuButtonCommon {
}
