// The native login form: identity, password, remember me, log in, the account
// links, and the change-password and forgot-password pages. Everything it
// shows and asks goes through loginWindowData.
import QtQuick
import QtQuick.Window
import PokerStyles 1.0
import PokerFont 1.0
import TranslationHelper 1.0
import Translator 1.0
import LoginWindowData 1.0
import "../Common"

Window {
    id: loginWindow

    signal signalCloseLobbyWindow()

    width: 420
    height: 360
    visible: false
    color: PokerStyles.clientRedesignDialogsTableHeaderColor

    function tr(id) { return TranslationHelper.translate(id, []) }

    LoginWindowData {
        id: loginData
        objectName: "loginWindowData"
    }

    component FieldLabel: Text {
        color: PokerStyles.clientSecondaryColor
        font.family: PokerFont.family
        font.pixelSize: PokerFont.smallPixelSize
    }

    component Field: Rectangle {
        property alias text: input.text
        property alias echoMode: input.echoMode
        property string name: ""
        width: parent.width
        height: PokerFont.buttonHeight
        radius: PokerFont.radius
        color: PokerStyles.clientRedesignDialogsInputColor
        border.width: input.activeFocus ? 2 : 1
        border.color: input.activeFocus ? PokerStyles.clientSpecialColor : PokerStyles.clientDisabledColor
        TextInput {
            id: input
            objectName: parent.name
            anchors.fill: parent
            anchors.leftMargin: PokerFont.margin / 2
            anchors.rightMargin: PokerFont.margin / 2
            verticalAlignment: TextInput.AlignVCenter
            color: PokerStyles.clientPrimaryColor
            font.family: PokerFont.family
            font.pixelSize: PokerFont.normalPixelSize
            clip: true
            selectByMouse: true
        }
    }

    component Link: Text {
        signal activated()
        color: PokerStyles.clientSpecialColor
        font.family: PokerFont.family
        font.pixelSize: PokerFont.smallPixelSize
        font.underline: linkArea.containsMouse
        MouseArea {
            id: linkArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: parent.activated()
        }
    }

    // Title bar of the frameless window.
    Item {
        id: titleBar
        width: parent.width
        height: PokerFont.headerHeight
        Text {
            anchors.centerIn: parent
            text: loginWindow.tr("native_login_title_txt")
            color: PokerStyles.popDialogButtonColor
            font.family: PokerFont.family
            font.pixelSize: PokerFont.largePixelSize
            font.bold: true
        }
        Link {
            objectName: "closeButton"
            anchors.right: parent.right
            anchors.rightMargin: PokerFont.margin
            anchors.verticalCenter: parent.verticalCenter
            text: "\u2715"
            font.pixelSize: PokerFont.normalPixelSize
            onActivated: loginWindow.signalCloseLobbyWindow()
        }
    }

    // The initial login page.
    Column {
        id: loginPage
        objectName: "loginPage"
        visible: !loginData.bChangePasswordActive && !loginData.bForgotPasswordActive
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: PokerFont.margin * 2
        spacing: PokerFont.margin / 2

        Row {
            visible: loginData.bLoginTypeSectionVisible
            spacing: PokerFont.margin
            Repeater {
                model: [
                    { id: "username", text: "native_login_username_txt", shown: true },
                    { id: "nickname", text: "native_login_nickname_txt", shown: true },
                    { id: "email", text: "native_login_email_txt", shown: loginData.bEmailVisible }
                ]
                delegate: Link {
                    required property var modelData
                    visible: modelData.shown
                    text: loginWindow.tr(modelData.text)
                    font.bold: modelData.id === "username" ? loginData.bUsernameChecked
                             : modelData.id === "nickname" ? loginData.bNicknameChecked : loginData.bEmailChecked
                    onActivated: {
                        if (modelData.id === "username") loginData.signalUsernameChecked()
                        else if (modelData.id === "nickname") loginData.signalNicknameChecked()
                        else loginData.signalEmailChecked()
                    }
                }
            }
        }

        FieldLabel {
            text: loginWindow.tr(loginData.bEmailChecked ? "native_login_email_txt"
                               : loginData.bNicknameChecked ? "native_login_nickname_txt" : "native_login_username_txt")
        }
        Field {
            id: userField
            name: "usernameInput"
            text: loginData.sUsernameText
        }
        FieldLabel { text: loginWindow.tr("native_login_password_txt") }
        Field {
            id: passwordField
            name: "passwordInput"
            echoMode: TextInput.Password
            text: loginData.sPasswordText
        }

        Row {
            visible: loginData.bBirthdayValidationVisible
            spacing: PokerFont.margin / 2
            width: parent.width
            Field { id: dayField; name: "birthDayInput"; width: 60 }
            Field { id: monthField; name: "birthMonthInput"; width: 60 }
            Field { id: yearField; name: "birthYearInput"; width: 90 }
        }

        Row {
            visible: loginData.bRememberPasswordVisible
            spacing: PokerFont.margin / 2
            Rectangle {
                objectName: "rememberPasswordBox"
                width: 16; height: 16
                radius: 2
                color: loginData.bRememberPasswordChecked ? PokerStyles.clientSpecialColor
                                                          : PokerStyles.clientRedesignDialogsInputColor
                border.color: PokerStyles.clientDisabledColor
                MouseArea {
                    anchors.fill: parent
                    onClicked: loginData.signalRememberPasswordChecked(!loginData.bRememberPasswordChecked)
                }
            }
            FieldLabel { text: loginWindow.tr("native_login_remember_password_txt") }
        }

        PokerButton {
            objectName: "loginButton"
            width: parent.width
            bCallToAction: true
            bEnabled: !loginData.bSignInAnimationActive
            sText: loginData.bSignInAnimationActive ? "native_login_signing_in_txt" : "native_login_login_btn_txt"
            onClicked: loginData.signalLogin(userField.text, passwordField.text,
                                             dayField.text, monthField.text, yearField.text)
        }

        Row {
            spacing: PokerFont.margin
            Link {
                objectName: "forgotPasswordLink"
                visible: loginData.bForgotPasswordVisible
                text: loginWindow.tr("native_login_forgot_password_txt")
                onActivated: loginData.signalForgotPasswordClicked()
            }
            Link {
                objectName: "createAccountLink"
                visible: loginData.bSignUpVisible
                text: loginWindow.tr("native_login_create_account_txt")
                onActivated: loginData.signalCreateAccountClicked()
            }
        }
    }

    // Change password, when the account service demands it.
    Column {
        objectName: "changePasswordPage"
        visible: loginData.bChangePasswordActive
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: PokerFont.margin * 2
        spacing: PokerFont.margin / 2
        FieldLabel { text: loginWindow.tr("native_login_old_password_txt") }
        Field { id: oldPassword; name: "oldPasswordInput"; echoMode: TextInput.Password }
        FieldLabel { text: loginWindow.tr("native_login_new_password_txt") }
        Field { id: newPassword; name: "newPasswordInput"; echoMode: TextInput.Password }
        FieldLabel { text: loginWindow.tr("native_login_confirm_password_txt") }
        Field { id: confirmPassword; name: "confirmPasswordInput"; echoMode: TextInput.Password }
        PokerButton {
            width: parent.width
            bCallToAction: true
            sText: "native_login_change_password_btn_txt"
            onClicked: loginData.signalChangePassword(oldPassword.text, newPassword.text, confirmPassword.text)
        }
        Link {
            text: loginWindow.tr("native_login_back_txt")
            onActivated: loginData.signalShowInitialLoginPage()
        }
    }

    // Forgot password, inside the form.
    Column {
        objectName: "forgotPasswordPage"
        visible: loginData.bForgotPasswordActive && !loginData.bChangePasswordActive
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: PokerFont.margin * 2
        spacing: PokerFont.margin / 2
        FieldLabel { text: loginWindow.tr("native_login_username_txt") }
        Field { id: forgotUser; name: "forgotUsernameInput" }
        FieldLabel { text: loginWindow.tr("native_login_email_txt") }
        Field { id: forgotMail; name: "forgotEmailInput" }
        Row {
            visible: loginData.bForgotPasswordBirthdayValidationVisible
            spacing: PokerFont.margin / 2
            width: parent.width
            Field { id: forgotDay; name: "forgotDayInput"; width: 60 }
            Field { id: forgotMonth; name: "forgotMonthInput"; width: 60 }
            Field { id: forgotYear; name: "forgotYearInput"; width: 90 }
        }
        PokerButton {
            width: parent.width
            bCallToAction: true
            sText: "native_login_send_btn_txt"
            onClicked: loginData.signalSendForgotPassword(forgotUser.text, forgotMail.text,
                                                          forgotDay.text, forgotMonth.text, forgotYear.text)
        }
        Link {
            text: loginWindow.tr("native_login_back_txt")
            onActivated: loginData.signalShowInitialLoginPage()
        }
    }
}
