/* The stub's texts in the five languages, chosen from the locale. */
#ifndef NV_SFX_TEXTS_H
#define NV_SFX_TEXTS_H

#ifdef __cplusplus
extern "C" {
#endif

enum {
    ST_WRONG_PASSWORD = 500,
    ST_ERROR_DECRYPTING = 501,
    ST_FILE_EXISTS = 502,
    ST_DECRYPTING = 503,
    ST_DECRYPTED_TO = 504,
    ST_DECRYPTED = 505,
    ST_ERROR_CAPTION = 506,
    ST_ENTER_PASSWORD = 507,
    ST_CAPTION = 508,
    ST_OK = 509,
    ST_CANCEL = 510,
    ST_BAD_NAME = 511
};

/* The language of the locale value (LC_ALL, LC_MESSAGES or LANG): "de",
 * "es", "fr", "nl", else "en". */
const char* sfx_language(const char* locale);
/* The text of an identifier in a language; "" for an unknown identifier. */
const char* sfx_text(const char* language, int id);

#ifdef __cplusplus
}
#endif

#endif
