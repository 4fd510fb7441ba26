// The encryption, decryption and erase runs of the file tools over a list of
// files, without the dialog: what the dialog shows and asks goes through
// IExternalFilesHost. Done files leave FFileList, so a run repeated after a
// failure (Retry) or resumed past it (Continue) goes on with what is left.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "filetools/core/ExternalFilesList.h"

namespace nv {

// Dialog results of the overwrite questions.
enum TOverwriteAnswer : int { oaNone = 0, oaCancel = 2, oaYes = 6, oaNo = 7, oaNoToAll = 13, oaYesToAll = 14 };

class IExternalFilesHost {
public:
    virtual ~IExternalFilesHost() = default;
    virtual void ShowFileName(const std::string& path) = 0;
    virtual void SetProgress(int64_t position) = 0;
    // One turn of the event loop: Cancel sets FAbort there.
    virtual void ProcessMessages() = 0;
    // "File ... already exists!": buttons Yes and No, with allButtons also No
    // to All and Yes to All, with cancel also Cancel.
    virtual int AskOverwrite(const std::string& target, bool allButtons, bool cancel) = 0;
    // The save dialog preset with the target; "" when cancelled.
    virtual std::string AskSaveName(const std::string& target) = 0;
};

enum class TRunEnd { Complete, Error, Stopped, Failed };

// How a run ended. Error: the error card (Id "IDS_7", "IDS_5", "IDS_6" or
// "IDS_11" with File and Message; PasswordField for "IDS_5"). Failed: a
// warning box with Message, back to the start card.
struct TRunOutcome {
    TRunOutcome() = default;
    TRunOutcome(TRunEnd end, std::string id = {}, std::string file = {}, std::string message = {},
                bool passwordField = false)
        : End(end), Id(std::move(id)), File(std::move(file)), Message(std::move(message)), PasswordField(passwordField) {}
    TRunEnd End = TRunEnd::Complete;
    std::string Id;
    std::string File;
    std::string Message;
    bool PasswordField = false;
    // A self-decrypting archive failed: its own warning comes first
    // (SfxStep: the failed step's text, or "" when Message says it all).
    bool SfxFailed = false;
    std::string SfxStep;
};

struct TRunOptions {
    bool WipeFiles = false;   // delete the originals after encryption
    bool SingleFile = false;  // one .pwdz (the box shown and checked)
    bool DeleteFile = false;  // delete encrypted files after decryption
    bool SelfExtract = false; // self-decrypting archives in place of .pwde/.pwdz
    std::string StubPath;     // the stub they carry ("" = beside the program)
};

class TExternalFilesRun : public TExternalFiles {
public:
    TExternalFilesRun(TProcessMode mode, TExternalFiles files, IExternalFilesHost& host);

    TProcessMode ProcessMode;
    std::vector<std::string> FFileList2;    // outputs of successful encryptions
    std::vector<std::string> FEraseErrors;  // "name: message"
    bool FAbort = false;
    std::string FPass;
    int FCount = 0;
    int FLastError = 0;
    bool FLastOverwritten = false;  // the failed erase destroyed the content
    int FExtractMr = oaYes;
    TRunOptions Options;
    int64_t Position = 0;
    std::string FFailedFile;  // the file of the last error card

    TRunOutcome EncryptFiles();
    TRunOutcome DecryptFiles();
    TRunOutcome EraseFiles();
    // Continue past the failed file (the last of FFileList) and resume.
    TRunOutcome ContinueRun();

private:
    // The per-file overwrite question: the target to write, or "" to skip.
    std::string OverwriteTarget(const std::string& target, int& answer);
    void Advance(int64_t steps);
    bool Poll();
    void AddEraseError(const std::string& path, int code, bool overwritten);
    void RemoveFolders();

    IExternalFilesHost& FHost;
};

// Why a wipe failed: the system's message, and when the passes were done
// before the delete failed, that the content is gone all the same.
constexpr const char* kContentDestroyed = "The content of the file has been destroyed; only its name is left.";
std::string EraseErrorText(int code, bool overwritten);

// The result text's parts: the count line when no wipe failed, else the
// failed lines or, above the limit, their number.
struct TResultText {
    bool Warning = false;      // "IDS_17" first
    bool ListLines = false;    // "IDS_1" and the lines
    int Count = 0;             // FCount, or the number of lines above the limit
};
TResultText ResultText(const TExternalFilesRun& run, int limit);

}  // namespace nv
