#include "filetools/core/ExternalFilesRun.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "base/Exceptions.h"
#include "base/SecureMemory.h"
#include "filetools/core/FileKeys.h"
#include "filetools/core/Pwde.h"
#include "filetools/core/Pwdz.h"
#include "filetools/core/SfxArchive.h"
#include "filetools/core/Wipe.h"

namespace nv {

namespace {

bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

std::string LowerOfRun(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool HasExt(const std::string& path, const char* ext) {
    const std::string l = LowerOfRun(path);
    const std::string e = ext;
    return l.size() >= e.size() && l.compare(l.size() - e.size(), e.size(), e) == 0;
}

int ErrorCodeOf(const std::exception& e) {
    if (const auto* io = dynamic_cast<const EInOutError*>(&e)) return io->ErrorCode;
    return 0;
}

int64_t FileSize(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_size : 0;
}

}  // namespace

TExternalFilesRun::TExternalFilesRun(TProcessMode mode, TExternalFiles files, IExternalFilesHost& host)
    : TExternalFiles(std::move(files)), ProcessMode(mode), FHost(host) {}

void TExternalFilesRun::Advance(int64_t steps) {
    Position += steps;
    FHost.SetProgress(Position);
}

bool TExternalFilesRun::Poll() {
    FHost.ProcessMessages();
    return FAbort;
}

void TExternalFilesRun::AddEraseError(const std::string& path, int code, bool overwritten) {
    FEraseErrors.push_back(PathName(path) + ": " + EraseErrorText(code, overwritten));
}

std::string EraseErrorText(int code, bool overwritten) {
    const std::string reason = SysErrorMessage(code ? code : EIO);
    return overwritten ? reason + ". " + kContentDestroyed : reason;
}

void TExternalFilesRun::RemoveFolders() {
    for (auto it = FDirList.rbegin(); it != FDirList.rend(); ++it) {
        FLastError = ::rmdir(it->c_str()) == 0 ? 0 : errno;
        FHost.ProcessMessages();
    }
}

std::string TExternalFilesRun::OverwriteTarget(const std::string& target, int& answer) {
    if (!Exists(target)) return target;
    if (answer != oaNoToAll && answer != oaYesToAll) answer = FHost.AskOverwrite(target, FFileList.size() > 1, false);
    if (answer == oaYes || answer == oaYesToAll) return target;
    if (answer == oaNo || answer == oaNoToAll) return FHost.AskSaveName(target);
    return {};
}

TRunOutcome TExternalFilesRun::EncryptFiles() {
    FAbort = false;
    if (Options.SelfExtract && SfxPasswordChars(FPass) > kSfxMaxPasswordChars) {
        TRunOutcome o{TRunEnd::Failed, {}, {}, kSfxPasswordTooLong};
        o.SfxFailed = true;
        return o;
    }
    TKey256 key = FileEncryptionKey(FPass);
    struct TWipeKey {
        TKey256& K;
        ~TWipeKey() { SecureZero(K); }
    } wipeKey{key};
    const auto step = [this](int64_t bytes) {
        Advance(std::max<int64_t>(1, bytes / 65535) * 2);
        return Poll();
    };
    try {
        const std::string stub = Options.StubPath.empty() ? SfxStubPath() : Options.StubPath;
        if (Options.SingleFile) {
            std::string target = Options.SelfExtract ? SfxTargetName(FRoot + FZipName + ".zip") : FRoot + FZipName + ".pwdz";
            if (Exists(target)) {
                const int a = FHost.AskOverwrite(target, false, true);
                if (a == oaNo) {
                    target = FHost.AskSaveName(target);
                    if (target.empty()) return {TRunEnd::Stopped};
                } else if (a != oaYes) {
                    return {TRunEnd::Stopped};
                }
            }
            std::vector<TZipSource> files;
            for (const std::string& f : FFileList) files.push_back({f, ArchiveName(FRoot, f)});
            TZipEvents events;
            events.FileStarted = [this](const std::string& path) {
                FHost.ShowFileName(path);
                Advance(1);
                if (Poll()) throw EAbort();
                ++FCount;
            };
            events.Step = step;
            if (Options.SelfExtract) {
                TTempFile zip = TTempFile::Private("pwdz", true);
                BuildZipFile(files, zip, events);
                try {
                    WriteSfxArchiveFd(stub, zip.Fd(), target, key, step);
                } catch (const ESfxArchive& e) {
                    TRunOutcome o{TRunEnd::Failed, {}, {}, e.what()};
                    o.SfxFailed = true;
                    o.SfxStep = e.Step;
                    FLastError = e.ErrorCode;
                    return o;
                }
            } else {
                EncryptPwdzFile(files, target, key, events);
            }
            if (Options.WipeFiles) {
                for (auto it = FFileList.rbegin(); it != FFileList.rend(); ++it) {
                    FHost.ShowFileName(*it);
                    if (Poll()) return {TRunEnd::Stopped};
                    int code = 0;
                    bool overwritten = false;
                    if (!TryWipeFile(*it, code, {}, &overwritten)) AddEraseError(*it, code, overwritten);
                    FLastError = code;
                }
                RemoveFolders();
            }
            FFileList2.push_back(target);
            return {TRunEnd::Complete};
        }
        int answer = oaYes;
        for (size_t i = FFileList.size(); i-- > 0;) {
            const std::string file = FFileList[i];
            FHost.ShowFileName(file);
            Advance(1);
            if (Poll()) return {TRunEnd::Stopped};
            const std::string target =
                OverwriteTarget(Options.SelfExtract ? SfxTargetName(file) : PwdeTargetName(file), answer);
            if (target.empty()) continue;  // skipped: stays listed, not counted
            try {
                if (Options.SelfExtract)
                    WriteSfxArchive(stub, file, target, key, step);
                else
                    EncryptPwdeFile(file, target, key, step);
                FLastError = 0;
            } catch (const EAbort&) {
                throw;
            } catch (const ESfxArchive& e) {
                FLastError = e.ErrorCode;
                FFailedFile = file;
                TRunOutcome o{TRunEnd::Error, "IDS_7", PathName(file), e.what()};
                o.SfxFailed = true;
                o.SfxStep = e.Step;
                return o;
            } catch (const std::exception& e) {
                FLastError = ErrorCodeOf(e);
                FFailedFile = file;
                return {TRunEnd::Error, "IDS_7", PathName(file), e.what()};
            }
            FFileList2.push_back(target);
            FFileList.erase(FFileList.begin() + static_cast<std::ptrdiff_t>(i));
            ++FCount;
            if (Options.WipeFiles && std::find(FFileList2.begin(), FFileList2.end(), file) == FFileList2.end()) {
                int code = 0;
                bool overwritten = false;
                if (!TryWipeFile(file, code, {}, &overwritten)) AddEraseError(file, code, overwritten);
                FLastError = code;
            }
        }
        return {TRunEnd::Complete};
    } catch (const EAbort&) {
        return {TRunEnd::Stopped};
    } catch (const std::exception& e) {
        return {TRunEnd::Failed, {}, {}, e.what()};
    }
}

TRunOutcome TExternalFilesRun::DecryptFiles() {
    FAbort = false;
    FExtractMr = oaYes;
    std::vector<TKey256> keys = FileDecryptionKeys(FPass);
    struct TWipeKeys {
        std::vector<TKey256>& K;
        ~TWipeKeys() {
            for (auto& k : K) SecureZero(k);
        }
    } wipeKeys{keys};
    const auto step = [this](int64_t bytes) {
        Advance(std::max<int64_t>(1, bytes / 65535) * 2);
        return Poll();
    };
    for (size_t i = FFileList.size(); i-- > 0;) {
        const std::string file = FFileList[i];
        FHost.ShowFileName(file);
        bool wholly = true;
        try {
            if (HasExt(file, ".pwde")) {
                const std::string target = OverwriteTarget(PwdeDecryptedName(file), FExtractMr);
                if (target.empty()) continue;
                if (Poll()) return {TRunEnd::Stopped};
                DecryptPwdeFile(file, target, keys, step);
                ++FCount;
            } else if (HasExt(file, ".pwdz")) {
                if (Poll()) return {TRunEnd::Stopped};
                TExtractEvents events;
                events.Step = step;
                events.MayOverwrite = [this](const std::string& target) {
                    if (FExtractMr != oaNoToAll && FExtractMr != oaYesToAll)
                        FExtractMr = FHost.AskOverwrite(target, true, false);
                    return FExtractMr == oaYes || FExtractMr == oaYesToAll;
                };
                events.Extracted = [this](const std::string&) { ++FCount; };
                const TExtractResult r = DecryptPwdzFile(file, FRoot, keys, events);
                wholly = r.Skipped == 0 && r.Refused == 0;
            } else {
                continue;
            }
            FLastError = 0;
        } catch (const EAbort&) {
            return {TRunEnd::Stopped};
        } catch (const EWrongPasswordOrDamaged& e) {
            FLastError = 0;
            FFailedFile = file;
            if (HasExt(file, ".pwde")) return {TRunEnd::Error, "IDS_5", PathName(file), {}, true};
            return {TRunEnd::Error, "IDS_6", PathName(file), e.what()};
        } catch (const std::exception& e) {
            FLastError = ErrorCodeOf(e);
            FFailedFile = file;
            return {TRunEnd::Error, "IDS_6", PathName(file), e.what()};
        }
        FFileList.erase(FFileList.begin() + static_cast<std::ptrdiff_t>(i));
        // The encrypted file goes only when everything in it came out.
        if (Options.DeleteFile && wholly) {
            int code = 0;
            bool overwritten = false;
            if (!TryWipeFile(file, code, {}, &overwritten)) AddEraseError(file, code, overwritten);
            FLastError = code;
        }
    }
    return {TRunEnd::Complete};
}

TRunOutcome TExternalFilesRun::EraseFiles() {
    FAbort = false;
    for (size_t i = FFileList.size(); i-- > 0;) {
        const std::string file = FFileList[i];
        FHost.ShowFileName(file);
        if (Poll()) return {TRunEnd::Stopped};
        int code = 0;
        bool overwritten = false;
        if (!TryWipeFile(file, code, [this] { Advance(1); }, &overwritten)) {
            FLastError = code;
            FLastOverwritten = overwritten;
            FFailedFile = file;
            return {TRunEnd::Error, "IDS_11", PathName(file), EraseErrorText(code, overwritten)};
        }
        FFileList.erase(FFileList.begin() + static_cast<std::ptrdiff_t>(i));
        ++FCount;
    }
    RemoveFolders();
    return {TRunEnd::Complete};
}

TRunOutcome TExternalFilesRun::ContinueRun() {
    if (FFileList.empty()) return {TRunEnd::Complete};
    auto it = std::find(FFileList.begin(), FFileList.end(), FFailedFile);
    if (it == FFileList.end()) it = FFileList.end() - 1;
    const std::string failed = *it;
    if (Exists(failed))
        Advance(ProcessMode == pmErase ? FileSize(failed) / 1024 * 8 : FileSize(failed) / 65535 * 2);
    FFileList.erase(it);
    switch (ProcessMode) {
        case pmEncrypt: return EncryptFiles();
        case pmDecrypt: return DecryptFiles();
        case pmErase:
            FEraseErrors.push_back(failed + ": " + EraseErrorText(FLastError, FLastOverwritten));
            return EraseFiles();
        default: return {TRunEnd::Complete};
    }
}

TResultText ResultText(const TExternalFilesRun& run, int limit) {
    TResultText t;
    const int lines = static_cast<int>(run.FEraseErrors.size());
    if (lines == 0) {
        t.Count = run.FCount;
    } else if (lines <= limit) {
        t.Warning = t.ListLines = true;
    } else {
        t.Warning = true;
        t.Count = lines;
    }
    return t;
}

}  // namespace nv
