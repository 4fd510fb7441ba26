#include "SfxTexts.h"

#include <string.h>

struct language_texts {
    const char* code;
    const char* texts[11];
};

static const struct language_texts kTexts[] = {
    {"en",
     {"Wrong password or incorrect data format.", "Error decrypting archive.",
      "File \"%s\" already exists. Do you want to overwrite it?", "Decrypting archive",
      "Successfully decrypted to:\n\"%s\"", "Archive decrypted", "Error decrypting archive",
      "Enter &password to decrypt the archive:", "Norvane: Self-Decrypting Archive", "OK", "Cancel"}},
    {"de",
     {"Falsches Passwort oder ungültiges Datenformat.", "Fehler beim Entschlüsseln des Archivs.",
      "Die Datei \"%s\" existiert bereits. Möchten Sie sie überschreiben?", "Archiv wird entschlüsselt",
      "Erfolgreich entschlüsselt nach:\n\"%s\"", "Archiv entschlüsselt", "Fehler beim Entschlüsseln des Archivs",
      "&Passwort zum Entschlüsseln des Archivs eingeben:", "Norvane: Selbstentschlüsselndes Archiv", "OK",
      "Abbrechen"}},
    {"es",
     {"Contraseña incorrecta o formato de datos no válido.", "Error al descifrar el archivo.",
      "El fichero \"%s\" ya existe. ¿Desea sobrescribirlo?", "Descifrando el archivo",
      "Descifrado correctamente en:\n\"%s\"", "Archivo descifrado", "Error al descifrar el archivo",
      "Introduzca la &contraseña para descifrar el archivo:", "Norvane: archivo autodescifrable", "Aceptar",
      "Cancelar"}},
    {"fr",
     {"Mot de passe incorrect ou format de données non valide.", "Erreur lors du déchiffrement de l'archive.",
      "Le fichier \"%s\" existe déjà. Voulez-vous le remplacer ?", "Déchiffrement de l'archive",
      "Déchiffré avec succès dans :\n\"%s\"", "Archive déchiffrée", "Erreur lors du déchiffrement de l'archive",
      "Saisissez le &mot de passe pour déchiffrer l'archive :", "Norvane : archive auto-déchiffrable", "OK",
      "Annuler"}},
    {"nl",
     {"Onjuist wachtwoord of ongeldige gegevensindeling.", "Fout bij het ontsleutelen van het archief.",
      "Het bestand \"%s\" bestaat al. Wilt u het overschrijven?", "Archief ontsleutelen",
      "Met succes ontsleuteld naar:\n\"%s\"", "Archief ontsleuteld", "Fout bij het ontsleutelen van het archief",
      "Voer het &wachtwoord in om het archief te ontsleutelen:", "Norvane: zelfontsleutelend archief", "OK",
      "Annuleren"}},
};

const char* sfx_language(const char* locale) {
    if (locale && strlen(locale) >= 2) {
        for (size_t i = 1; i < sizeof kTexts / sizeof kTexts[0]; ++i)
            if (strncmp(locale, kTexts[i].code, 2) == 0 && (locale[2] == 0 || strchr("_.@", locale[2])))
                return kTexts[i].code;
    }
    return "en";
}

const char* sfx_text(const char* language, int id) {
    if (id < ST_WRONG_PASSWORD || id > ST_CANCEL) return "";
    for (size_t i = 0; i < sizeof kTexts / sizeof kTexts[0]; ++i)
        if (strcmp(language, kTexts[i].code) == 0) return kTexts[i].texts[id - ST_WRONG_PASSWORD];
    return kTexts[0].texts[id - ST_WRONG_PASSWORD];
}
