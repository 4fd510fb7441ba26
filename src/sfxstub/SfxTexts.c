/*
 * Holds the stub's messages in one static table and hands out pointers into it. A caller first
 * turns the locale into one of the table's own language codes with sfx_language, then passes that
 * code and an identifier to sfx_text for each message. Both fall back on English, so an unfamiliar
 * locale or code still gives readable text. The returned strings live as long as the program and
 * must not be freed or changed.
 */
#include "SfxTexts.h"

#include <string.h>

/* The place in texts is the identifier less ST_WRONG_PASSWORD, so the order must follow the enum:
   507, the password prompt, is texts[7]. Adding an identifier means enlarging the array and
   filling it in every language. */
struct language_texts {
    const char* code;
    const char* texts[12];
};

/* English must stay first: sfx_language skips entry 0 and sfx_text falls back on it. The texts
   with %s serve as format strings for a single name, so a translation must keep exactly one %s,
   and & marks an accelerator that the caller removes before display. */
static const struct language_texts kTexts[] = {
    {"en",
     {"Wrong password or incorrect data format.", "Error decrypting archive.",
      "File \"%s\" already exists. Do you want to overwrite it?", "Decrypting archive",
      "Successfully decrypted to:\n\"%s\"", "Archive decrypted", "Error decrypting archive",
      "Enter &password to decrypt the archive:", "Norvane: Self-Decrypting Archive", "OK", "Cancel",
      "The archive \"%s\" writes its content under its own name without \".run\", so its name must end in "
      "\".run\" after at least one other character. Rename it (for example to \"report.pdf.run\") and start it "
      "again."}},
    {"de",
     {"Falsches Passwort oder ungültiges Datenformat.", "Fehler beim Entschlüsseln des Archivs.",
      "Die Datei \"%s\" existiert bereits. Möchten Sie sie überschreiben?", "Archiv wird entschlüsselt",
      "Erfolgreich entschlüsselt nach:\n\"%s\"", "Archiv entschlüsselt", "Fehler beim Entschlüsseln des Archivs",
      "&Passwort zum Entschlüsseln des Archivs eingeben:", "Norvane: Selbstentschlüsselndes Archiv", "OK",
      "Abbrechen",
      "Das Archiv \"%s\" schreibt seinen Inhalt unter seinem eigenen Namen ohne \".run\"; sein Name muss daher "
      "nach mindestens einem weiteren Zeichen auf \".run\" enden. Benennen Sie es um (zum Beispiel in "
      "\"bericht.pdf.run\") und starten Sie es erneut."}},
    {"es",
     {"Contraseña incorrecta o formato de datos no válido.", "Error al descifrar el archivo.",
      "El fichero \"%s\" ya existe. ¿Desea sobrescribirlo?", "Descifrando el archivo",
      "Descifrado correctamente en:\n\"%s\"", "Archivo descifrado", "Error al descifrar el archivo",
      "Introduzca la &contraseña para descifrar el archivo:", "Norvane: archivo autodescifrable", "Aceptar",
      "Cancelar",
      "El archivo \"%s\" escribe su contenido con su propio nombre sin \".run\", por lo que su nombre debe "
      "terminar en \".run\" tras al menos otro carácter. Cámbielo de nombre (por ejemplo a \"informe.pdf.run\") "
      "y vuelva a iniciarlo."}},
    {"fr",
     {"Mot de passe incorrect ou format de données non valide.", "Erreur lors du déchiffrement de l'archive.",
      "Le fichier \"%s\" existe déjà. Voulez-vous le remplacer ?", "Déchiffrement de l'archive",
      "Déchiffré avec succès dans :\n\"%s\"", "Archive déchiffrée", "Erreur lors du déchiffrement de l'archive",
      "Saisissez le &mot de passe pour déchiffrer l'archive :", "Norvane : archive auto-déchiffrable", "OK",
      "Annuler",
      "L'archive \"%s\" écrit son contenu sous son propre nom sans \".run\" : son nom doit donc se terminer par "
      "\".run\" après au moins un autre caractère. Renommez-la (par exemple en \"rapport.pdf.run\") et "
      "relancez-la."}},
    {"nl",
     {"Onjuist wachtwoord of ongeldige gegevensindeling.", "Fout bij het ontsleutelen van het archief.",
      "Het bestand \"%s\" bestaat al. Wilt u het overschrijven?", "Archief ontsleutelen",
      "Met succes ontsleuteld naar:\n\"%s\"", "Archief ontsleuteld", "Fout bij het ontsleutelen van het archief",
      "Voer het &wachtwoord in om het archief te ontsleutelen:", "Norvane: zelfontsleutelend archief", "OK",
      "Annuleren",
      "Het archief \"%s\" schrijft zijn inhoud onder zijn eigen naam zonder \".run\"; de naam moet daarom na "
      "minstens een ander teken op \".run\" eindigen. Geef het een andere naam (bijvoorbeeld \"rapport.pdf.run\") "
      "en start het opnieuw."}},
};

const char* sfx_language(const char* locale) {
    /* A null or one-letter locale such as "C" goes straight to English, and the length test keeps
       locale[2] within the string. */
    if (locale && strlen(locale) >= 2) {
        /* The code must end after two letters: "de" and "de_AT.UTF-8" give "de", while "deu" gives
           "en". The comparison is case-sensitive. */
        for (size_t i = 1; i < sizeof kTexts / sizeof kTexts[0]; ++i)
            if (strncmp(locale, kTexts[i].code, 2) == 0 && (locale[2] == 0 || strchr("_.@", locale[2])))
                return kTexts[i].code;
    }
    return "en";
}

const char* sfx_text(const char* language, int id) {
    /* The range check keeps the index within 0 to 11. */
    if (id < ST_WRONG_PASSWORD || id > ST_BAD_NAME) return "";
    for (size_t i = 0; i < sizeof kTexts / sizeof kTexts[0]; ++i)
        if (strcmp(language, kTexts[i].code) == 0) return kTexts[i].texts[id - ST_WRONG_PASSWORD];
    return kTexts[0].texts[id - ST_WRONG_PASSWORD];
}
