<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>TdmMenus</name>
        <message id="TdmMenus.strSmkcAlt">
            <source>Alt+</source>
            <translation>Alt+</translation>
        </message>
        <message id="TdmMenus.strSmkcCtrl">
            <source>Ctrl+</source>
            <translation>Strg+</translation>
        </message>
        <message id="TdmMenus.strSmkcShift">
            <source>Shift+</source>
            <translation>Umsch+</translation>
        </message>
        <message id="TdmMenus.strSmkcDel">
            <source>Del</source>
            <translation>Entf</translation>
        </message>
        <message id="TdmMenus.strSmkcIns">
            <source>Ins</source>
            <translation>Einfg</translation>
        </message>
        <message id="TdmMenus.strSmkcDown">
            <source>Down</source>
            <translation>Nach unten</translation>
        </message>
        <message id="TdmMenus.strSmkcRight">
            <source>Right</source>
            <translation>Rechts</translation>
        </message>
        <message id="TdmMenus.strSmkcUp">
            <source>Up</source>
            <translation>Nach oben</translation>
        </message>
        <message id="TdmMenus.strSmkcLeft">
            <source>Left</source>
            <translation>Links</translation>
        </message>
        <message id="TdmMenus.strSmkcHome">
            <source>Home</source>
            <translation>Pos1</translation>
        </message>
        <message id="TdmMenus.strSmkcEnd">
            <source>End</source>
            <translation>Ende</translation>
        </message>
        <message id="TdmMenus.strSmkcPgDn">
            <source>PgDn</source>
            <translation>BildAb</translation>
        </message>
        <message id="TdmMenus.strSmkcPgUp">
            <source>PgUp</source>
            <translation>BildAuf</translation>
        </message>
        <message id="TdmMenus.strSmkcSpace">
            <source>Space</source>
            <translation>Leertaste</translation>
        </message>
        <message id="TdmMenus.strSmkcEnter">
            <source>Enter</source>
            <translation>Eingabe</translation>
        </message>
        <message id="TdmMenus.strSmkcEsc">
            <source>Esc</source>
            <translation>ESC</translation>
        </message>
        <message id="TdmMenus.strSmkcTab">
            <source>Tab</source>
            <translation>Tab</translation>
        </message>
        <message id="TdmMenus.strSmkcBkSp">
            <source>BkSp</source>
            <translation>Rück</translation>
        </message>
    </context>
    <context>
        <name>TdmStorage</name>
        <message id="TdmStorage.Warning_0.Title">
            <source>No database is loaded.</source>
            <translation>Es ist keine Datenbank geladen.</translation>
        </message>
        <message id="TdmStorage.Warning_0.Text">
            <source>Click here in order to create a new or open an existing database.</source>
            <translation>Klicken Sie hier, um eine neue Datenbank anzulegen oder eine vorhandene zu öffnen.</translation>
        </message>
        <message id="TdmStorage.Warning_1.Title">
            <source>Weak Password.</source>
            <translation>Schwaches Passwort.</translation>
        </message>
        <message id="TdmStorage.Warning_1.Text">
            <source>The master password you have entered is very weak. We highly recommend to you use a stronger password.</source>
            <translation>Das eingegebene Master-Passwort ist sehr schwach. Wir empfehlen dringend, ein stärkeres Passwort zu verwenden.</translation>
        </message>
        <message id="TdmStorage.Warning_1.LearnMoreText">
            <source>Click here for tips on creating strong passwords!</source>
            <translation>Klicken Sie hier für Tipps zum Erstellen sicherer Passwörter!</translation>
        </message>
        <message id="TdmStorage.Warning_1.Description">
            <source>Weak master password.</source>
            <translation>Schwaches Master-Passwort.</translation>
        </message>
        <message id="TdmStorage.Warning_2.Title">
            <source>FTP Security.</source>
            <translation>FTP-Sicherheit.</translation>
        </message>
        <message id="TdmStorage.Warning_2.Text">
            <source>If your server supports Secure FTP (SFTP) protocol, use SFTP instead of FTP.</source>
            <translation>Wenn Ihr Server das Protokoll Secure FTP (SFTP) unterstützt, verwenden Sie SFTP statt FTP.</translation>
        </message>
        <message id="TdmStorage.Warning_2.Description">
            <source>Recommendation to use secure FTP protocol.</source>
            <translation>Empfehlung, das sichere FTP-Protokoll zu verwenden.</translation>
        </message>
        <message id="TdmStorage.Warning_3.Title">
            <source>You are about to save the attachment on disk and open it with an associated program.</source>
            <translation>Sie sind dabei, den Anhang auf dem Datenträger zu speichern und mit dem zugeordneten Programm zu öffnen.</translation>
        </message>
        <message id="TdmStorage.Warning_3.Text">
            <source>The extracted file will remain on the disk in unprotected form. Do not forget to delete the file from the disk when you have finished using it!</source>
            <translation>Die extrahierte Datei bleibt ungeschützt auf dem Datenträger. Vergessen Sie nicht, die Datei vom Datenträger zu löschen, wenn Sie sie nicht mehr benötigen!</translation>
        </message>
        <message id="TdmStorage.Warning_3.Description">
            <source>Extraction of encrypted data on disk.</source>
            <translation>Extrahieren verschlüsselter Daten auf den Datenträger.</translation>
        </message>
        <message id="TdmStorage.Warning_4.Title">
            <source>Weak Master Password</source>
            <translation>Schwaches Master-Passwort</translation>
        </message>
        <message id="TdmStorage.Warning_4.Text">
            <source>Your database is encrypted with a weak master password. We highly recommend that you use a stronger password.

To change the master password, click on Database/DB Properties and then 'Authentication/Change...'.</source>
            <translation>Ihre Datenbank ist mit einem schwachen Master-Passwort verschlüsselt. Wir empfehlen dringend, ein stärkeres Passwort zu verwenden.

Um das Master-Passwort zu ändern, klicken Sie auf Datenbank/DB-Eigenschaften und dann auf 'Authentifizierung/Ändern...'.</translation>
        </message>
        <message id="TdmStorage.Warning_5.Title">
            <source>Too many password entries in the root folder.</source>
            <translation>Zu viele Passworteinträge im Stammordner.</translation>
        </message>
        <message id="TdmStorage.Warning_5.Text">
            <source>Most of your password entries are stored in the root folder. For better program performance, we recommend organizing them into several sub-folders.</source>
            <translation>Die meisten Ihrer Passworteinträge liegen im Stammordner. Für eine bessere Leistung des Programms empfehlen wir, sie auf mehrere Unterordner zu verteilen.</translation>
        </message>
        <message id="TdmStorage.Warning_5.Description">
            <source>Too many entries in the root folder.</source>
            <translation>Zu viele Einträge im Stammordner.</translation>
        </message>
        <message id="TdmStorage.Warning_6.Title">
            <source>The database is too large.</source>
            <translation>Die Datenbank ist zu groß.</translation>
        </message>
        <message id="TdmStorage.Warning_6.Text">
            <source>Your database has reached the size of %f MB. For better program performance and easier password management, we would recommend to remove obsolete entries, unused icons and attachments. 

Click here to start the Clean-up tool.</source>
            <translation>Ihre Datenbank hat eine Größe von %f MB erreicht. Für eine bessere Leistung des Programms und eine einfachere Verwaltung Ihrer Passwörter empfehlen wir, veraltete Einträge sowie unbenutzte Symbole und Anhänge zu entfernen. 

Klicken Sie hier, um das Bereinigungswerkzeug zu starten.</translation>
        </message>
        <message id="TdmStorage.Warning_7.Title">
            <source>Data copied to the Clipboard.</source>
            <translation>Daten in die Zwischenablage kopiert.</translation>
        </message>
        <message id="TdmStorage.Warning_8.Title">
            <source>Norvane is running in locked state.</source>
            <translation>Norvane läuft im gesperrten Zustand.</translation>
        </message>
        <message id="TdmStorage.Warning_8.Text">
            <source>Unlock the program to activate external forms processing.</source>
            <translation>Entsperren Sie das Programm, um das Ausfüllen externer Formulare zu aktivieren.</translation>
        </message>
        <message id="TdmStorage.Warning_9.Title">
            <source>Disconnected from Norvane Enterprise Server.</source>
            <translation>Verbindung zum Norvane Enterprise Server getrennt.</translation>
        </message>
        <message id="TdmStorage.Warning_10.Title">
            <source>Moving non-empty folders.</source>
            <translation>Verschieben nicht leerer Ordner.</translation>
        </message>
        <message id="TdmStorage.Warning_11.Title">
            <source>Enterprise Server Offline</source>
            <translation>Enterprise Server offline</translation>
        </message>
        <message id="TdmStorage.Warning_11.Text">
            <source>You are opening the database in offline mode, which means a local copy and not via the Enterprise Server. 

Continue?</source>
            <translation>Sie öffnen die Datenbank im Offline-Modus, also eine lokale Kopie und nicht über den Enterprise Server. 

Fortfahren?</translation>
        </message>
        <message id="TdmStorage.Warning_11.Link">
            <source>What is the offline mode?</source>
            <translation>Was ist der Offline-Modus?</translation>
        </message>
        <message id="TdmStorage.Warning_11.Description">
            <source>Switch to offline mode.</source>
            <translation>Wechsel in den Offline-Modus.</translation>
        </message>
    </context>
    <context>
        <name>TfrmProgress</name>
        <message id="TfrmProgress.btnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message id="TfrmProgress.Label2">
            <source>Please wait...</source>
            <translation>Bitte warten...</translation>
        </message>
    </context>
</TS>
