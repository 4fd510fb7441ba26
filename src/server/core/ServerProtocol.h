// Request types and result codes of the enterprise-server protocol that the
// connection and the sign-in use, and the client's fixed texts.
#pragma once
#include <cstdint>

namespace nv {

enum TServerRequest : uint32_t {
    rtChangePassword = 24601,
    rtLogin = 90113,
    rtAllowedFiles = 90114,
    rtGetFile = 90115,
    rtLoginResult = 90155,
    rtForceClose = 90197,
    rtLocalPolicy = 91393,
    rtServerFiles = 91396,
    rtServerData = 91397,
    rtKeyExchangeInit = 91649,
    rtKeyExchange = 91650,
    rtWindowsLogin = 91665,
    rtWindowsLoginNext = 91666,
    rtWindowsLoginContinue = 91667,
    rtAzureLogin = 91682,
    rtAzureLoginResult = 91684,
};

// Sign-in answers besides 0 (signed in).
enum : uint32_t { srTwoFactorCode = 21, srTwoFactorActivate = 22, srPasswordChange = 23 };

constexpr uint16_t kDefaultServerPort = 25016;
constexpr const char* kMinServerVersion = "16.0.0";
// The Windows sign-in's service: the server's principal is nvserver/<host>.
constexpr const char* kServerServiceName = "nvserver";

// Texts of the client (the Database Manager's identifiers).
inline constexpr const char* kTextUnableToLogIn = "Unable to log in to Norvane Enterprise Server.";      // IDS_2
inline constexpr const char* kTextDisconnected = "Unexpected disconnection from server.";               // IDS_7
inline constexpr const char* kTextTimeout = "Connection timeout.";                                      // IDS_10
inline constexpr const char* kTextAborted = "Operation aborted.";                                       // IDS_11
inline constexpr const char* kTextPasswordChanged = "Password on the server has been successfully changed.";  // IDS_33
inline constexpr const char* kTextPasswordNotChanged = "Failed to change password on the server.";     // IDS_34
inline constexpr const char* kTextServerTooOld =
    "This version of Norvane requires Norvane Enterprise Server version %s or higher. Please contact your server "
    "administrator.";  // IDS_47
inline constexpr const char* kTextClientTooOld =
    "This version of Norvane is not compatible with Norvane Enterprise Server. Please update your client to "
    "version %s or higher.";  // IDS_50
inline constexpr const char* kTextCouldNotConnect = "Could not connect to the Enterprise Server.";      // IDS_54
inline constexpr const char* kTextSharedKeyError = "Error generating shared key:";                      // IDS_102
inline constexpr const char* kTextNotConnected = "Not connected to server.";                            // IDS_26
inline constexpr const char* kTextWindowsSignInFailed = "The Windows sign-in failed.";

}  // namespace nv
