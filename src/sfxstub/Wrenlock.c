/* Wrenlock: the program of every self-decrypting archive. It asks for the
 * password (on the terminal with echo off, else through zenity or kdialog),
 * opens the TEMPLATE after its own bytes and writes the payload beside itself
 * under its own name less the last four characters, through a temporary file
 * that is read back before it is renamed. Exit codes: 1 decrypted, 2
 * cancelled, 3 no archive or no way to ask. */
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include "SfxCore.h"
#include "SfxTexts.h"

extern char** environ;

enum { EXIT_DECRYPTED = 1, EXIT_CANCELLED = 2, EXIT_FAILED = 3 };
enum { MSG_INFO, MSG_WARNING, MSG_QUESTION };
enum { ASK_TERMINAL, ASK_ZENITY, ASK_KDIALOG };

static const char* gLang = "en";
static int gAsk = ASK_TERMINAL;
static char gDialog[4096];  /* the dialog program's path */
static int gTty = -1;
/* Holds the terminal's former settings; valid once gEchoOff is set. */
static struct termios gSaved;
/* Shared with the signal handler, which needs to know whether gSaved must be put back. */
static volatile sig_atomic_t gEchoOff;

static const char* T(int id) {
    return sfx_text(gLang, id);
}

/* A text without its accelerator mark. */
static void plain_text(char* out, size_t size, const char* text) {
    size_t n = 0;
    /* Leaves room for the final zero and cuts what does not fit; "Enter &password" becomes "Enter
       password". */
    for (const char* p = text; *p && n + 1 < size; ++p)
        if (*p != '&') out[n++] = *p;
    out[n] = 0;
}

static void tty_write(const char* s) {
    size_t n = strlen(s);
    while (n > 0) {
        const ssize_t w = write(gTty, s, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return;
        s += w;
        n -= (size_t)w;
    }
}

static void restore_echo(void) {
    if (gEchoOff) {
        tcsetattr(gTty, TCSAFLUSH, &gSaved);
        gEchoOff = 0;
    }
}

static void on_signal(int sig) {
    (void)sig;
    restore_echo();
    /* _exit rather than exit, because running exit handlers and flushing stdio are not allowed
       inside a signal handler. */
    _exit(EXIT_CANCELLED);
}

/* Runs the dialog program with the arguments; its standard output (up to
 * size - 1 bytes, the final line feed dropped) goes to out when given.
 * Returns its exit status, -1 when it could not run. */
static int run_dialog(char* const argv[], char* out, size_t size) {
    int pipefd[2] = {-1, -1};
    /* Close-on-exec keeps both pipe ends out of the child; only the copy made by dup2 on
       descriptor 1 stays open there. */
    if (out && pipe2(pipefd, O_CLOEXEC) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (out) posix_spawn_file_actions_adddup2(&actions, pipefd[1], 1);
    pid_t pid;
    const int rc = posix_spawn(&pid, gDialog, &actions, NULL, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    /* Without this the parent would hold a write end itself and the read below would never see the
       end. */
    if (out) close(pipefd[1]);
    if (rc != 0) {
        if (out) close(pipefd[0]);
        return -1;
    }
    size_t n = 0;
    if (out) {
        /* Takes output beyond size - 1 bytes, so the child can finish writing instead of blocking
           on a full pipe. */
        char sink[256];
        for (;;) {
            char* at = n + 1 < size ? out + n : sink;
            const size_t room = n + 1 < size ? size - 1 - n : sizeof sink;
            const ssize_t r = read(pipefd[0], at, room);
            if (r < 0 && errno == EINTR) continue;
            if (r <= 0) break;
            if (at == out + n) n += (size_t)r;
        }
        sfx_wipe(sink, sizeof sink);
        close(pipefd[0]);
        if (n > 0 && out[n - 1] == '\n') --n;
        out[n] = 0;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/* Shows a message; for a question, returns 1 for Yes. */
static int show_message(int kind, int caption, const char* text) {
    if (gAsk == ASK_TERMINAL) {
        if (kind == MSG_QUESTION) {
            char answer[16];
            tty_write(text);
            tty_write(" (y/n) ");
            /* Gets at most one line. End of input or an error counts as No, so nothing is
               overwritten without an answer. */
            const ssize_t r = read(gTty, answer, sizeof answer - 1);
            if (r <= 0) {
                tty_write("\n");
                return 0;
            }
            if (answer[r - 1] != '\n') {  /* the rest of a long line */
                char rest[64];
                while (read(gTty, rest, sizeof rest) == (ssize_t)sizeof rest && rest[sizeof rest - 1] != '\n') {
                }
            }
            /* Judges only the first letter, which covers the words for yes in the five languages.
               strchr also finds the string's own final zero, so a zero byte has to be ruled out. */
            return strchr("yYjJoOsS", answer[0]) != NULL && answer[0] != 0 && answer[0] != '\n';
        }
        if (kind == MSG_WARNING) {
            tty_write(T(caption));
            tty_write(": ");
        }
        tty_write(text);
        tty_write("\n");
        return 0;
    }
    char* argv[10];
    int i = 0;
    argv[i++] = gDialog;
    if (gAsk == ASK_ZENITY) {
        argv[i++] = kind == MSG_QUESTION ? "--question" : kind == MSG_WARNING ? "--warning" : "--info";
        /* Keeps zenity from reading & or < in a file name as markup. */
        argv[i++] = "--no-markup";
        argv[i++] = "--title";
        argv[i++] = (char*)T(caption);
        argv[i++] = "--text";
        argv[i++] = (char*)text;
    } else {
        argv[i++] = "--title";
        argv[i++] = (char*)T(caption);
        argv[i++] = kind == MSG_QUESTION ? "--yesno" : kind == MSG_WARNING ? "--sorry" : "--msgbox";
        argv[i++] = (char*)text;
    }
    argv[i] = NULL;
    /* Exit status 0 is Yes; No, a closed window and a dialog that could not start all give 0 here,
       so a question defaults to No. */
    return run_dialog(argv, NULL, 0) == 0;
}

/* Reads the password: 1 read, 0 cancelled. */
static int ask_password(char* out, size_t size) {
    char label[256];
    plain_text(label, sizeof label, T(ST_ENTER_PASSWORD));
    if (gAsk == ASK_TERMINAL) {
        /* Echo goes off before the prompt shows, so nothing typed after it is echoed or lost. */
        struct termios t;
        if (tcgetattr(gTty, &gSaved) == 0) {
            t = gSaved;
            /* ECHONL goes too, since in canonical mode it would show the line feed even with ECHO
               off; the program writes its own after the line. */
            t.c_lflag &= ~(tcflag_t)(ECHO | ECHONL);
            t.c_lflag |= ICANON;
            /* Set before the change, so a signal arriving between the two statements still
               restores the terminal. */
            gEchoOff = 1;
            tcsetattr(gTty, TCSAFLUSH, &t);
        }
        tty_write(label);
        tty_write(" ");
        size_t n = 0;
        int ended = 0, any = 0;
        /* Reads single bytes and stops at the line feed. A password too long for out is cut, but
           its line is still read to the end. */
        for (;;) {
            char c;
            const ssize_t r = read(gTty, &c, 1);
            if (r < 0 && errno == EINTR) continue;
            if (r <= 0) break;  /* Ctrl+D on an empty line, or the terminal gone */
            any = 1;
            if (c == '\n') {
                ended = 1;
                break;
            }
            if (n + 1 < size) out[n++] = c;
        }
        out[n] = 0;
        restore_echo();
        tty_write("\n");
        /* Enter alone counts as an empty password. Without a line feed, text typed so far is
           accepted, while end of input on an empty line cancels. */
        return ended || (any && n > 0);
    }
    char* argv[12];
    int i = 0;
    char title[256];
    plain_text(title, sizeof title, T(ST_CAPTION));
    argv[i++] = gDialog;
    if (gAsk == ASK_ZENITY) {
        argv[i++] = "--entry";
        argv[i++] = "--hide-text";
        argv[i++] = "--title";
        argv[i++] = title;
        argv[i++] = "--text";
        argv[i++] = label;
        argv[i++] = "--ok-label";
        argv[i++] = (char*)T(ST_OK);
        argv[i++] = "--cancel-label";
        argv[i++] = (char*)T(ST_CANCEL);
    } else {
        argv[i++] = "--title";
        argv[i++] = title;
        argv[i++] = "--password";
        argv[i++] = label;
    }
    argv[i] = NULL;
    /* Cancelling gives a non-zero status and a dialog that cannot start gives -1; both count as
       cancelled. */
    return run_dialog(argv, out, size) == 0;
}

/* The dialog program in PATH, for a desktop session without a terminal. */
static int find_dialog(void) {
    if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY")) return 0;
    const char* path = getenv("PATH");
    if (!path) return 0;
    static const char* const kNames[2] = {"zenity", "kdialog"};
    /* Searches the whole PATH for zenity before looking for kdialog, so the order of directories
       does not decide between the two. */
    for (int k = 0; k < 2; ++k) {
        for (const char* p = path; *p;) {
            const char* end = strchr(p, ':');
            const size_t len = end ? (size_t)(end - p) : strlen(p);
            /* Skips empty and relative entries, whose meaning would depend on the current
               directory. The 2 covers the slash and the final zero. */
            if (len > 0 && p[0] == '/' && len + strlen(kNames[k]) + 2 < sizeof gDialog) {
                memcpy(gDialog, p, len);
                gDialog[len] = '/';
                strcpy(gDialog + len + 1, kNames[k]);
                if (access(gDialog, X_OK) == 0) {
                    gAsk = k == 0 ? ASK_ZENITY : ASK_KDIALOG;
                    return 1;
                }
            }
            p += len;
            if (*p == ':') ++p;
        }
    }
    return 0;
}

static int read_at(int fd, uint8_t* buf, size_t n, uint64_t offset) {
    while (n > 0) {
        /* pread leaves the file position alone, and end of file before n bytes is a failure, not a
           short success. */
        const ssize_t r = pread(fd, buf, n, (off_t)offset);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return -1;
        buf += r;
        n -= (size_t)r;
        offset += (uint64_t)r;
    }
    return 0;
}

static int write_all(int fd, const uint8_t* p, size_t n) {
    while (n > 0) {
        const ssize_t w = write(fd, p, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return -1;
        p += w;
        n -= (size_t)w;
    }
    return 0;
}

/* Writes the payload to a new file beside the output, reads it back and
 * renames it over the output: 0, or -1 with errno and nothing left behind. */
static int write_output(const char* output, const uint8_t* data, size_t len) {
    char temp[4200];
    const char* slash = strrchr(output, '/');
    /* Counts the slash: for "/tmp/report.pdf" it is 5. The temporary file thus lies in the
       output's directory, and rename stays within one file system. */
    const size_t dirLen = slash ? (size_t)(slash - output + 1) : 0;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        struct timespec ts;
        clock_gettime(CLOCK_MONOTONIC, &ts);
        const int n = snprintf(temp, sizeof temp, "%.*s.wrenlock-%ld-%lx.tmp", (int)dirLen, output, (long)getpid(),
                               (unsigned long)(ts.tv_nsec + attempt));
        if (n < 0 || (size_t)n >= sizeof temp) {
            errno = ENAMETOOLONG;
            return -1;
        }
        /* O_EXCL refuses a name already present, even a symbolic link, so another file is never
           written over; mode 0600 keeps the content to the owner until it is complete. */
        fd = open(temp, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) return -1;
    }
    if (fd < 0) return -1;
    int err = 0;
    if (write_all(fd, data, len) != 0 || fsync(fd) != 0) {
        err = errno ? errno : EIO;
    } else {
        /* Read back and compare. */
        uint8_t buf[65536];
        size_t done = 0;
        while (done < len) {
            const size_t want = len - done < sizeof buf ? len - done : sizeof buf;
            if (read_at(fd, buf, want, done) != 0 || memcmp(buf, data + done, want) != 0) {
                err = EIO;
                break;
            }
            done += want;
        }
        sfx_wipe(buf, sizeof buf);
        uint8_t extra;
        /* Reading at len must give nothing, which proves the file is not longer than the data. */
        if (!err && pread(fd, &extra, 1, (off_t)len) != 0) err = EIO;
    }
    if (!err) {
        /* The mask can only be learnt by setting it, so it is put straight back. With mask 022 the
           file ends up as 0644. */
        const mode_t mask = umask(0);
        umask(mask);
        if (fchmod(fd, 0666 & ~mask) != 0 || rename(temp, output) != 0) err = errno;
    }
    close(fd);
    /* unlink may change errno, so the first failure is put back after it. */
    if (err) {
        unlink(temp);
        errno = err;
        return -1;
    }
    return 0;
}

/* The program's own path less its ".run": only a file name of at least one
 * character before ".run" names an output beside the archive. */
static int output_path(const char* self, char* out, size_t size) {
    const char* slash = strrchr(self, '/');
    const char* name = slash ? slash + 1 : self;
    const size_t len = strlen(name);
    /* Five characters is the least, as ".run" alone would leave no name. */
    if (len < 5 || strcmp(name + len - 4, ".run") != 0) return -1;
    /* "/tmp/report.pdf.run" has 5 bytes of directory and 14 of name, so n is 15:
       "/tmp/report.pdf". */
    const size_t n = (size_t)(name - self) + len - 4;
    if (n + 1 > size) return -1;
    memcpy(out, self, n);
    out[n] = 0;
    return 0;
}

int main(int argc, char** argv) {
    (void)argc;
    const char* locale = getenv("LC_ALL");
    if (!locale || !*locale) locale = getenv("LC_MESSAGES");
    if (!locale || !*locale) locale = getenv("LANG");
    gLang = sfx_language(locale);

    /* Opens the terminal itself, so redirected standard input or output does not matter; a dialog
       is sought only when there is none. */
    gTty = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (gTty < 0 && !find_dialog()) {
        fprintf(stderr, "%s: no terminal, and neither zenity nor kdialog to ask for the password.\n",
                argv[0] ? argv[0] : "Wrenlock");
        return EXIT_FAILED;
    }
    struct sigaction sa;
    memset(&sa, 0, sizeof sa);
    sa.sa_handler = on_signal;
    /* Set before the password is asked, so that interrupting the prompt turns echo back on. */
    sigaction(SIGINT, &sa, NULL);
    sigaction(SIGTERM, &sa, NULL);
    sigaction(SIGHUP, &sa, NULL);
    sigaction(SIGQUIT, &sa, NULL);
    signal(SIGPIPE, SIG_IGN);

    char self[4096], output[4096], message[8400];
    /* readlink adds no final zero, hence the one byte kept free. */
    const ssize_t selfLen = readlink("/proc/self/exe", self, sizeof self - 1);
    int fd = -1;
    uint64_t offset = 0, length = 0;
    struct stat st;
    if (selfLen > 0) {
        self[selfLen] = 0;
        fd = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
    }
    if (selfLen > 0 && output_path(self, output, sizeof output) != 0) {
        if (gAsk == ASK_TERMINAL) tty_write(T(ST_CAPTION)), tty_write("\n");
        const char* slash = strrchr(self, '/');
        snprintf(message, sizeof message, T(ST_BAD_NAME), slash ? slash + 1 : self);
        show_message(MSG_WARNING, ST_ERROR_CAPTION, message);
        return EXIT_FAILED;
    }
    /* The order matters: each test relies on the ones before, with the file size needed to find
       the last 16 bytes. message serves here as the trailer's buffer. */
    if (fd < 0 || fstat(fd, &st) != 0 || output_path(self, output, sizeof output) != 0 ||
        read_at(fd, (uint8_t*)message, SFX_TRAILER_LEN, (uint64_t)st.st_size - SFX_TRAILER_LEN) != 0 ||
        sfx_read_trailer((const uint8_t*)message, (uint64_t)st.st_size, &offset, &length) != SFX_OK ||
        length > (uint64_t)(size_t)-1) {
        if (gAsk == ASK_TERMINAL) tty_write(T(ST_CAPTION)), tty_write("\n");
        show_message(MSG_WARNING, ST_ERROR_CAPTION, T(ST_WRONG_PASSWORD));
        return EXIT_FAILED;
    }

    if (gAsk == ASK_TERMINAL) {
        tty_write(T(ST_CAPTION));
        tty_write("\n");
    }
    char password[4096];
    /* Goes round until the payload is written or the user cancels; a wrong password, a refused
       overwrite or a failed write all lead back to the prompt. */
    for (;;) {
        if (!ask_password(password, sizeof password)) {
            sfx_wipe(password, sizeof password);
            return EXIT_CANCELLED;
        }
        uint8_t key[32];
        /* Changing this cut would change the key of every longer password, and archives made with
           one would no longer open. */
        const size_t used = sfx_utf8_prefix(password, strlen(password), SFX_MAX_PASSWORD_CHARS);
        sfx_password_key(password, used, key);
        sfx_wipe(password, sizeof password);

        /* The TEMPLATE is read afresh for each try, because decryption in place spoils the buffer. */
        uint8_t* buf = malloc((size_t)length);
        if (!buf) {
            sfx_wipe(key, sizeof key);
            show_message(MSG_WARNING, ST_ERROR_CAPTION, strerror(ENOMEM));
            continue;
        }
        size_t at = 0, len = 0;
        int ok = read_at(fd, buf, (size_t)length, offset) == 0 &&
                 sfx_open_template(buf, (size_t)length, key, &at, &len) == SFX_OK;
        sfx_wipe(key, sizeof key);
        if (!ok) {
            sfx_wipe(buf, (size_t)length);
            free(buf);
            show_message(MSG_WARNING, ST_ERROR_CAPTION, T(ST_WRONG_PASSWORD));
            continue;
        }
        struct stat existing;
        /* lstat does not follow links, so even a dangling symbolic link at the output leads to the
           question. */
        if (lstat(output, &existing) == 0) {
            snprintf(message, sizeof message, T(ST_FILE_EXISTS), output);
            if (!show_message(MSG_QUESTION, ST_DECRYPTING, message)) {
                sfx_wipe(buf, (size_t)length);
                free(buf);
                continue;
            }
        }
        ok = write_output(output, buf + at, len) == 0;
        /* Taken at once, since free and the calls after it may change errno. */
        const int err = errno;
        sfx_wipe(buf, (size_t)length);
        free(buf);
        if (!ok) {
            snprintf(message, sizeof message, "%s\n%s: %s", T(ST_ERROR_DECRYPTING), output, strerror(err));
            show_message(MSG_WARNING, ST_ERROR_CAPTION, message);
            continue;
        }
        snprintf(message, sizeof message, T(ST_DECRYPTED_TO), output);
        show_message(MSG_INFO, ST_DECRYPTED, message);
        return EXIT_DECRYPTED;
    }
}
