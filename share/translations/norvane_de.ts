<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>TAzureSignIn</name>
        <message id="TAzureSignIn.txtWait">
            <source>Please sign in with your Azure AD account in your default browser.</source>
            <translation>Bitte melden Sie sich in Ihrem Standardbrowser mit Ihrem Azure AD-Konto an.</translation>
        </message>
        <message id="TAzureSignIn.txtSignedIn">
            <source>You are signed in with your Azure AD account.</source>
            <translation>Sie sind mit Ihrem Azure AD-Konto angemeldet.</translation>
        </message>
        <message id="TAzureSignIn.txtReturn">
            <source>You can close this browser window and return to %s.</source>
            <translation>Sie können dieses Browserfenster schließen und zu %s zurückkehren.</translation>
        </message>
        <message id="TAzureSignIn.txtFailed">
            <source>The Azure AD sign-in did not succeed.</source>
            <translation>Die Anmeldung bei Azure AD ist nicht gelungen.</translation>
        </message>
    </context>
    <context>
        <name>TEditorTools</name>
        <message id="TEditorTools.txtRunProgram">
            <source>&quot;%s&quot; is a program or script. Do you really want to run it?</source>
            <translation>&quot;%s&quot; ist ein Programm oder Skript. Möchten Sie es wirklich ausführen?</translation>
        </message>
    </context>
    <context>
        <name>TFilePreviewFrame</name>
        <message id="TFilePreviewFrame.SNoPreviewAvailable">
            <source>No Preview Available</source>
            <translation>Keine Vorschau verfügbar</translation>
        </message>
    </context>
    <context>
        <name>TServerPrompts</name>
        <message id="TServerPrompts.IDS_2">
            <source>Unable to log in to Norvane Enterprise Server.</source>
            <translation>Anmeldung am Norvane Enterprise Server nicht möglich.</translation>
        </message>
        <message id="TServerPrompts.IDS_WindowsSignInFailed">
            <source>The Windows sign-in failed.</source>
            <translation>Die Windows-Anmeldung ist fehlgeschlagen.</translation>
        </message>
        <message id="TServerPrompts.IDS_7">
            <source>Unexpected disconnection from server.</source>
            <translation>Unerwartete Trennung vom Server.</translation>
        </message>
        <message id="TServerPrompts.IDS_10">
            <source>Connection timeout.</source>
            <translation>Zeitüberschreitung der Verbindung.</translation>
        </message>
        <message id="TServerPrompts.IDS_11">
            <source>Operation aborted.</source>
            <translation>Vorgang abgebrochen.</translation>
        </message>
        <message id="TServerPrompts.IDS_26">
            <source>Not connected to server.</source>
            <translation>Nicht mit dem Server verbunden.</translation>
        </message>
        <message id="TServerPrompts.IDS_27">
            <source>Object not found on server.</source>
            <translation>Objekt auf dem Server nicht gefunden.</translation>
        </message>
        <message id="TServerPrompts.IDS_28">
            <source>Object was locked by different user. Please try again later.</source>
            <translation>Das Objekt wurde von einem anderen Benutzer gesperrt. Bitte versuchen Sie es später erneut.</translation>
        </message>
        <message id="TServerPrompts.IDS_29">
            <source>Access denied.</source>
            <translation>Zugriff verweigert.</translation>
        </message>
        <message id="TServerPrompts.IDS_30">
            <source>The Server is not running.</source>
            <translation>Der Server läuft nicht.</translation>
        </message>
        <message id="TServerPrompts.IDS_31">
            <source>Object was corrupted.</source>
            <translation>Das Objekt ist beschädigt.</translation>
        </message>
        <message id="TServerPrompts.IDS_32">
            <source>User already exists.</source>
            <translation>Der Benutzer existiert bereits.</translation>
        </message>
        <message id="TServerPrompts.IDS_35">
            <source>This operation requires Administrator account.</source>
            <translation>Für diesen Vorgang ist ein Administratorkonto erforderlich.</translation>
        </message>
        <message id="TServerPrompts.IDS_36">
            <source>Internal server error.</source>
            <translation>Interner Serverfehler.</translation>
        </message>
        <message id="TServerPrompts.IDS_37">
            <source>Registration error.</source>
            <translation>Registrierungsfehler.</translation>
        </message>
        <message id="TServerPrompts.IDS_38">
            <source>The folder already exists.</source>
            <translation>Der Ordner existiert bereits.</translation>
        </message>
        <message id="TServerPrompts.IDS_39">
            <source>The folder is not empty.</source>
            <translation>Der Ordner ist nicht leer.</translation>
        </message>
        <message id="TServerPrompts.IDS_ServerBusy">
            <source>The server is still answering another request. Please try again.</source>
            <translation>Der Server beantwortet noch eine andere Anfrage. Bitte versuchen Sie es erneut.</translation>
        </message>
        <message id="TServerPrompts.IDS_OfflineRefused">
            <source>This change cannot be made while the database is offline.</source>
            <translation>Diese Änderung ist nicht möglich, solange die Datenbank offline ist.</translation>
        </message>
        <message id="TServerPrompts.IDS_NoServerDatabase">
            <source>No server database is open.</source>
            <translation>Es ist keine Serverdatenbank geöffnet.</translation>
        </message>
        <message id="TServerPrompts.IDS_33">
            <source>Password on the server has been successfully changed.</source>
            <translation>Das Passwort auf dem Server wurde erfolgreich geändert.</translation>
        </message>
        <message id="TServerPrompts.IDS_34">
            <source>Failed to change password on the server.</source>
            <translation>Das Passwort auf dem Server konnte nicht geändert werden.</translation>
        </message>
        <message id="TServerPrompts.IDS_54">
            <source>Could not connect to the Enterprise Server.</source>
            <translation>Es konnte keine Verbindung zum Enterprise Server hergestellt werden.</translation>
        </message>
        <message id="TServerPrompts.IDS_55">
            <source>Error code: %d</source>
            <translation>Fehlercode: %d</translation>
        </message>
        <message id="TServerPrompts.IDS_56">
            <source>Please make sure that your firewall allows the connection to Norvane Enterprise Server. Both the client and server should use the same SSL/TLS settings.</source>
            <translation>Bitte stellen Sie sicher, dass Ihre Firewall die Verbindung zum Norvane Enterprise Server zulässt. Client und Server sollten dieselben SSL/TLS-Einstellungen verwenden.</translation>
        </message>
        <message id="TServerPrompts.IDS_57">
            <source>Offline Mode</source>
            <translation>Offline-Modus</translation>
        </message>
        <message id="TServerPrompts.IDS_102">
            <source>Error generating shared key:</source>
            <translation>Fehler beim Erzeugen des gemeinsamen Schlüssels:</translation>
        </message>
        <message id="TServerPrompts.IDS_Close">
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message id="TServerPrompts.IDS_ServerDisconnect">
            <source>Disconnected from %s:%s</source>
            <translation>Verbindung zu %s:%s getrennt</translation>
        </message>
        <message id="TServerPrompts.IDS_Reconnecting">
            <source>Reconnecting to server. Attempt #%d</source>
            <translation>Erneute Verbindung zum Server. Versuch #%d</translation>
        </message>
        <message id="TServerPrompts.IDS_Reconnected">
            <source>Reconnected to server.</source>
            <translation>Wieder mit dem Server verbunden.</translation>
        </message>
        <message id="TServerPrompts.IDS_NotReconnected">
            <source>Could not reconnect to server.</source>
            <translation>Die Verbindung zum Server konnte nicht wiederhergestellt werden.</translation>
        </message>
        <message id="TServerPrompts.IDS_64">
            <source>Reconnect</source>
            <translation>Neu verbinden</translation>
        </message>
    </context>
    <context>
        <name>TTaskDialog</name>
        <message id="TTaskDialog.IDS_ShowDetails">
            <source>Show details</source>
            <translation>Details anzeigen</translation>
        </message>
        <message id="TTaskDialog.IDS_HideDetails">
            <source>Hide details</source>
            <translation>Details ausblenden</translation>
        </message>
    </context>
    <context>
        <name>TVirtualKeyboardLabel</name>
        <message id="TVirtualKeyboardLabel.IDS_Show">
            <source>Show virtual keyboard</source>
            <translation>Bildschirmtastatur anzeigen</translation>
        </message>
        <message id="TVirtualKeyboardLabel.IDS_Hide">
            <source>Hide virtual keyboard</source>
            <translation>Bildschirmtastatur ausblenden</translation>
        </message>
    </context>
    <context>
        <name>TaskDialogCertificate</name>
        <message id="TaskDialogCertificate.IDS_8">
            <source>Cannot verify the peer certificate.</source>
            <translation>Das Zertifikat der Gegenstelle kann nicht überprüft werden.</translation>
        </message>
        <message id="TaskDialogCertificate.IDS_9">
            <source>Do you still want to connect to the Server?</source>
            <translation>Möchten Sie trotzdem eine Verbindung zum Server herstellen?</translation>
        </message>
        <message id="TaskDialogCertificate.IDS_Depth">
            <source>Depth: %d</source>
            <translation>Tiefe: %d</translation>
        </message>
        <message id="TaskDialogCertificate.IDS_VerifyResult">
            <source>Verify result: %d</source>
            <translation>Prüfergebnis: %d</translation>
        </message>
        <message id="TaskDialogCertificate.IDS_Thumbprint">
            <source>Thumbprint: %s</source>
            <translation>Fingerabdruck: %s</translation>
        </message>
        <message id="TaskDialogCertificate.IDS_ErrorCode">
            <source>Error code: %d</source>
            <translation>Fehlercode: %d</translation>
        </message>
        <message id="TaskDialogCertificate.IDS_View">
            <source>View Certificate</source>
            <translation>Zertifikat anzeigen</translation>
        </message>
        <message id="TaskDialogCertificate.IDS_Connect">
            <source>Connect</source>
            <translation>Verbinden</translation>
        </message>
        <message id="TaskDialogCertificate.IDS_Disconnect">
            <source>Disconnect</source>
            <translation>Trennen</translation>
        </message>
        <message id="TaskDialogCertificate.IDS_Always">
            <source>Always trust this certificate for this server</source>
            <translation>Diesem Zertifikat für diesen Server immer vertrauen</translation>
        </message>
    </context>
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
        <message id="TdmStorage.IDS_24a">
            <source>years</source>
            <translation>Jahre</translation>
        </message>
        <message id="TdmStorage.IDS_24">
            <source>year(s)</source>
            <translation>Jahr(e)</translation>
        </message>
        <message id="TdmStorage.IDS_35">
            <source>nonillion years</source>
            <translation>Quintilliarden Jahre</translation>
        </message>
        <message id="TdmStorage.IDS_36">
            <source>octillion years</source>
            <translation>Quadrilliarden Jahre</translation>
        </message>
        <message id="TdmStorage.IDS_37">
            <source>septillion years</source>
            <translation>Quadrillionen Jahre</translation>
        </message>
        <message id="TdmStorage.IDS_38">
            <source>sextillion years</source>
            <translation>Trilliarden Jahre</translation>
        </message>
        <message id="TdmStorage.IDS_39">
            <source>quintillion years</source>
            <translation>Trillionen Jahre</translation>
        </message>
        <message id="TdmStorage.IDS_40">
            <source>quadrillion years</source>
            <translation>Billiarden Jahre</translation>
        </message>
        <message id="TdmStorage.IDS_41">
            <source>trillion years</source>
            <translation>Billionen Jahre</translation>
        </message>
        <message id="TdmStorage.IDS_42">
            <source>billion years</source>
            <translation>Milliarden Jahre</translation>
        </message>
        <message id="TdmStorage.IDS_43">
            <source>million years</source>
            <translation>Millionen Jahre</translation>
        </message>
        <message id="TdmStorage.IDS_44">
            <source>thousand years</source>
            <translation>Tausend Jahre</translation>
        </message>
        <message id="TdmStorage.IDS_46">
            <source>month(s)</source>
            <translation>Monat(e)</translation>
        </message>
        <message id="TdmStorage.IDS_47">
            <source>day(s)</source>
            <translation>Tag(e)</translation>
        </message>
        <message id="TdmStorage.IDS_48">
            <source>hour(s)</source>
            <translation>Stunde(n)</translation>
        </message>
        <message id="TdmStorage.IDS_49">
            <source>minutes</source>
            <translation>Minuten</translation>
        </message>
        <message id="TdmStorage.IDS_50">
            <source>seconds</source>
            <translation>Sekunden</translation>
        </message>
        <message id="TdmStorage.IDS_51">
            <source>&lt; 1 second</source>
            <translation>&lt; 1 Sekunde</translation>
        </message>
        <message id="TdmStorage.IDS_54">
            <source>%f GB</source>
            <translation>%f GB</translation>
        </message>
        <message id="TdmStorage.IDS_55">
            <source>%f MB</source>
            <translation>%f MB</translation>
        </message>
        <message id="TdmStorage.IDS_56">
            <source>%f KB</source>
            <translation>%f KB</translation>
        </message>
        <message id="TdmStorage.IDS_57">
            <source>%d Bytes</source>
            <translation>%d Bytes</translation>
        </message>
        <message id="TdmStorage.IDS_61">
            <source>Length: %d chars; Entropy: %d bits; Dictionary similarity: %f %%</source>
            <translation>Länge: %d Zeichen; Entropie: %d Bit; Ähnlichkeit mit Wörterbuch: %f %%</translation>
        </message>
        <message id="TdmStorage.IDS_62">
            <source>The password is vulnerable to dictionary attacks.</source>
            <translation>Das Passwort ist anfällig für Wörterbuchangriffe.</translation>
        </message>
        <message id="TdmStorage.IDS_3A">
            <source>Could be cracked in: </source>
            <translation>Knackbar in: </translation>
        </message>
        <message id="TdmStorage.IDS_63">
            <source>This certificate is not time valid.</source>
            <translation>Dieses Zertifikat ist zeitlich nicht gültig.</translation>
        </message>
        <message id="TdmStorage.IDS_64">
            <source>This certificate is not time nested.</source>
            <translation>Die Gültigkeitsdauer dieses Zertifikats liegt nicht innerhalb der des ausstellenden Zertifikats.</translation>
        </message>
        <message id="TdmStorage.IDS_65">
            <source>Trust for this certificate has been revoked.</source>
            <translation>Das Vertrauen in dieses Zertifikat wurde widerrufen.</translation>
        </message>
        <message id="TdmStorage.IDS_66">
            <source>The certificate does not have a valid signature.</source>
            <translation>Das Zertifikat hat keine gültige Signatur.</translation>
        </message>
        <message id="TdmStorage.IDS_67">
            <source>The certificate is not valid for its proposed usage.</source>
            <translation>Das Zertifikat ist für den vorgesehenen Zweck nicht gültig.</translation>
        </message>
        <message id="TdmStorage.IDS_68">
            <source>The certificate is based on an untrusted root.</source>
            <translation>Das Zertifikat beruht auf einer nicht vertrauenswürdigen Stammzertifizierungsstelle.</translation>
        </message>
        <message id="TdmStorage.IDS_69">
            <source>The revocation status of the certificate is unknown.</source>
            <translation>Der Sperrstatus des Zertifikats ist unbekannt.</translation>
        </message>
        <message id="TdmStorage.IDS_70">
            <source>One of the certificates in the chain was issued by a certification authority that the original certificate had certified.</source>
            <translation>Eines der Zertifikate der Kette wurde von einer Zertifizierungsstelle ausgestellt, die das ursprüngliche Zertifikat selbst zertifiziert hat.</translation>
        </message>
        <message id="TdmStorage.IDS_71">
            <source>No error found for this certificate.</source>
            <translation>Für dieses Zertifikat wurde kein Fehler gefunden.</translation>
        </message>
        <message id="TdmStorage.IDS_3">
            <source>Select...</source>
            <translation>Auswählen...</translation>
        </message>
        <message id="TdmStorage.IDS_4">
            <source>Black</source>
            <translation>Schwarz</translation>
        </message>
        <message id="TdmStorage.IDS_5">
            <source>Maroon</source>
            <translation>Kastanienbraun</translation>
        </message>
        <message id="TdmStorage.IDS_6">
            <source>Green</source>
            <translation>Grün</translation>
        </message>
        <message id="TdmStorage.IDS_7">
            <source>Olive</source>
            <translation>Olivgrün</translation>
        </message>
        <message id="TdmStorage.IDS_8">
            <source>Navy</source>
            <translation>Marineblau</translation>
        </message>
        <message id="TdmStorage.IDS_9">
            <source>Purple</source>
            <translation>Violett</translation>
        </message>
        <message id="TdmStorage.IDS_10">
            <source>Teal</source>
            <translation>Blaugrün</translation>
        </message>
        <message id="TdmStorage.IDS_11">
            <source>Gray</source>
            <translation>Grau</translation>
        </message>
        <message id="TdmStorage.IDS_12">
            <source>Silver</source>
            <translation>Silber</translation>
        </message>
        <message id="TdmStorage.IDS_13">
            <source>Red</source>
            <translation>Rot</translation>
        </message>
        <message id="TdmStorage.IDS_14">
            <source>Lime</source>
            <translation>Hellgrün</translation>
        </message>
        <message id="TdmStorage.IDS_15">
            <source>Yellow</source>
            <translation>Gelb</translation>
        </message>
        <message id="TdmStorage.IDS_16">
            <source>Blue</source>
            <translation>Blau</translation>
        </message>
        <message id="TdmStorage.IDS_17">
            <source>Fuchsia</source>
            <translation>Magenta</translation>
        </message>
        <message id="TdmStorage.IDS_18">
            <source>Aqua</source>
            <translation>Cyan</translation>
        </message>
        <message id="TdmStorage.IDS_19">
            <source>White</source>
            <translation>Weiß</translation>
        </message>
        <message id="TdmStorage.IDS_20">
            <source>Money Green</source>
            <translation>Mintgrün</translation>
        </message>
        <message id="TdmStorage.IDS_21">
            <source>Sky Blue</source>
            <translation>Himmelblau</translation>
        </message>
        <message id="TdmStorage.IDS_22">
            <source>Cream</source>
            <translation>Creme</translation>
        </message>
        <message id="TdmStorage.IDS_23">
            <source>Medium Gray</source>
            <translation>Mittelgrau</translation>
        </message>
        <message id="TdmStorage.IDS_25">
            <source>Reading of passwords is disabled.</source>
            <translation>Das Lesen von Passwörtern ist deaktiviert.</translation>
        </message>
        <message id="TdmStorage.IDS_26">
            <source>Modifying of existing entries is disabled.</source>
            <translation>Das Ändern vorhandener Einträge ist deaktiviert.</translation>
        </message>
        <message id="TdmStorage.IDS_27">
            <source>Adding of new entries is disabled.</source>
            <translation>Das Hinzufügen neuer Einträge ist deaktiviert.</translation>
        </message>
        <message id="TdmStorage.IDS_28">
            <source>Deleting of entries is disabled.</source>
            <translation>Das Löschen von Einträgen ist deaktiviert.</translation>
        </message>
        <message id="TdmStorage.IDS_29">
            <source>This feature is disabled in Norvane Enterprise Server.</source>
            <translation>Diese Funktion ist im Norvane Enterprise Server deaktiviert.</translation>
        </message>
        <message id="TdmStorage.IDS_32">
            <source>Printing of entries is disabled in Norvane Enterprise Server.</source>
            <translation>Das Drucken von Einträgen ist im Norvane Enterprise Server deaktiviert.</translation>
        </message>
        <message id="TdmStorage.IDS_33">
            <source>Export of entries is disabled in Norvane Enterprise Server.</source>
            <translation>Der Export von Einträgen ist im Norvane Enterprise Server deaktiviert.</translation>
        </message>
        <message id="TdmStorage.IDS_34">
            <source>Saving the database is disabled in Norvane Enterprise Server.</source>
            <translation>Das Speichern der Datenbank ist im Norvane Enterprise Server deaktiviert.</translation>
        </message>
        <message id="TdmStorage.IDS_45">
            <source>Synchronizing of the database was disabled on the Norvane Enterprise Server.</source>
            <translation>Das Synchronisieren der Datenbank wurde im Norvane Enterprise Server deaktiviert.</translation>
        </message>
        <message id="TdmStorage.IDS_25A">
            <source>Access to the entry is disabled.</source>
            <translation>Der Zugriff auf den Eintrag ist deaktiviert.</translation>
        </message>
        <message id="TdmStorage.IDS_95">
            <source>An active connection to Norvane Server at &quot;%s&quot; is required to access this entry.</source>
            <translation>Für den Zugriff auf diesen Eintrag ist eine aktive Verbindung zum Norvane Server unter &quot;%s&quot; erforderlich.</translation>
        </message>
        <message id="TdmStorage.IDS_96">
            <source>Agree</source>
            <translation>Zustimmen</translation>
        </message>
        <message id="TdmStorage.IDS_97">
            <source>Warning</source>
            <translation>Warnung</translation>
        </message>
        <message id="TdmStorage.IDS_90">
            <source>Norvane wants to open an unknown program or document.</source>
            <translation>Norvane möchte ein unbekanntes Programm oder Dokument öffnen.</translation>
        </message>
        <message id="TdmStorage.IDS_92">
            <source>Do not show me the &amp;warning for this URI again</source>
            <translation>Die &amp;Warnung für diese URI nicht mehr anzeigen</translation>
        </message>
        <message id="TdmStorage.IDS_93">
            <source>&amp;Allow</source>
            <translation>&amp;Zulassen</translation>
        </message>
        <message id="TdmStorage.IDS_94">
            <source>Do &amp;not allow</source>
            <translation>&amp;Nicht zulassen</translation>
        </message>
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
        <message id="TdmStorage.strsExpired">
            <source>Expired</source>
            <translation>Abgelaufen</translation>
        </message>
        <message id="TdmStorage.strsHigh">
            <source>High</source>
            <translation>Hoch</translation>
        </message>
        <message id="TdmStorage.strsMedium">
            <source>Medium</source>
            <translation>Mittel</translation>
        </message>
        <message id="TdmStorage.strsLow">
            <source>Low</source>
            <translation>Niedrig</translation>
        </message>
        <message id="TdmStorage.strsOther">
            <source>Other</source>
            <translation>Sonstige</translation>
        </message>
        <message id="TdmStorage.strSPartnerID">
            <source>Partner ID</source>
            <translation>Partner-ID</translation>
        </message>
        <message id="TdmStorage.strSFileTransfer">
            <source>File transfer</source>
            <translation>Dateiübertragung</translation>
        </message>
        <message id="TdmStorage.strSRemoteControl">
            <source>Remote control</source>
            <translation>Fernsteuerung</translation>
        </message>
        <message id="TdmStorage.strsRDP">
            <source>Remote Desktop Connection</source>
            <translation>Remotedesktopverbindung</translation>
        </message>
        <message id="TdmStorage.strsLocationDisabled">
            <source>This storage location is disabled.</source>
            <translation>Dieser Speicherort ist deaktiviert.</translation>
        </message>
        <message id="TdmStorage.strsTitle">
            <source>Norvane - Local Policy</source>
            <translation>Norvane - Lokale Richtlinie</translation>
        </message>
        <message id="TdmStorage.strsDocument">
            <source>Document</source>
            <translation>Dokument</translation>
        </message>
        <message id="TdmStorage.strsClipbrdEmpties">
            <source>It will be deleted in %d seconds.</source>
            <translation>Sie wird in %d Sekunden gelöscht.</translation>
        </message>
        <message id="TdmStorage.strsCopiedToClipbrd">
            <source>%s copied into Clipboard.</source>
            <translation>%s in die Zwischenablage kopiert.</translation>
        </message>
        <message id="TdmStorage.strSLastAccessed">
            <source>Last accessed:</source>
            <translation>Letzter Zugriff:</translation>
        </message>
        <message id="TdmStorage.strsInformation">
            <source>Information</source>
            <translation>Information</translation>
        </message>
        <message id="TdmStorage.strsIdentity">
            <source>Identity</source>
            <translation>Identität</translation>
        </message>
        <message id="TdmStorage.strsLicense">
            <source>Software License</source>
            <translation>Softwarelizenz</translation>
        </message>
        <message id="TdmStorage.strsCreditCard">
            <source>Credit Card</source>
            <translation>Kreditkarte</translation>
        </message>
        <message id="TdmStorage.strsAlways">
            <source>Always</source>
            <translation>Immer</translation>
        </message>
        <message id="TdmStorage.strsOften">
            <source>Often</source>
            <translation>Oft</translation>
        </message>
        <message id="TdmStorage.strsFrequently">
            <source>Frequently</source>
            <translation>Häufig</translation>
        </message>
        <message id="TdmStorage.strsOccasionally">
            <source>Occasionally</source>
            <translation>Gelegentlich</translation>
        </message>
        <message id="TdmStorage.strsRarely">
            <source>Rarely</source>
            <translation>Selten</translation>
        </message>
        <message id="TdmStorage.strSType">
            <source>Type:</source>
            <translation>Typ:</translation>
        </message>
        <message id="TdmStorage.strsECCard">
            <source>Banking</source>
            <translation>Bankdaten</translation>
        </message>
        <message id="TdmStorage.strsEncryptedFile">
            <source>Encrypted File</source>
            <translation>Verschlüsselte Datei</translation>
        </message>
        <message id="TdmStorage.strsUsageFrequency">
            <source>Frequency of use:</source>
            <translation>Nutzungshäufigkeit:</translation>
        </message>
        <message id="TdmStorage.strsPolicyWarning">
            <source>Passwords Policy Warning</source>
            <translation>Warnung der Passwortrichtlinie</translation>
        </message>
        <message id="TdmStorage.strsMarkAsSafe">
            <source>Ignore password policies for this entry</source>
            <translation>Passwortrichtlinien für diesen Eintrag ignorieren</translation>
        </message>
        <message id="TdmStorage.strsMasterPasswordSpecials">
            <source> - Special symbols (&amp;, !, #, ...)</source>
            <translation> - Sonderzeichen (&amp;, !, #, ...)</translation>
        </message>
        <message id="TdmStorage.strsMasterPasswordLows">
            <source> - Lowercase letters (a-z)</source>
            <translation> - Kleinbuchstaben (a-z)</translation>
        </message>
        <message id="TdmStorage.strsMasterPasswordNumerals">
            <source> - Numerals (0-9)</source>
            <translation> - Ziffern (0-9)</translation>
        </message>
        <message id="TdmStorage.strsMasterPasswordCaps">
            <source> - UPPERCASE letters (A-Z)</source>
            <translation> - GROSSBUCHSTABEN (A-Z)</translation>
        </message>
        <message id="TdmStorage.strsMasterPasswordMustInclude">
            <source>- it includes at least %d of the following %d groups of characters:</source>
            <translation>- es enthält mindestens %d der folgenden %d Zeichengruppen:</translation>
        </message>
        <message id="TdmStorage.strsMasterPasswordMustInclude2">
            <source>- it includes the following groups of characters:</source>
            <translation>- es enthält die folgenden Zeichengruppen:</translation>
        </message>
        <message id="TdmStorage.strsMasterPasswordMinAge">
            <source>You will be able to change the authentication settings in %d day(s).</source>
            <translation>Sie können die Anmeldeeinstellungen in %d Tag(en) ändern.</translation>
        </message>
        <message id="TdmStorage.strsMasterPasswordExpired">
            <source>Your master password has expired. Please change the master password in the next dialog box.</source>
            <translation>Ihr Master-Passwort ist abgelaufen. Bitte ändern Sie das Master-Passwort im nächsten Dialogfeld.</translation>
        </message>
        <message id="TdmStorage.strsMasterPasswordMeetCompexity">
            <source>- it contains at least 3 of the following symbol groups: Capitals (A-Z), small letters (a-z), digits (0-9), special symbols (for ex. §, $, !);</source>
            <translation>- es enthält mindestens 3 der folgenden Zeichengruppen: Großbuchstaben (A-Z), Kleinbuchstaben (a-z), Ziffern (0-9), Sonderzeichen (z. B. §, $, !);</translation>
        </message>
        <message id="TdmStorage.strsMasterPasswordHistory">
            <source>- it must not be identical to %d recently used master passwords;</source>
            <translation>- es darf keinem der %d zuletzt verwendeten Master-Passwörter entsprechen;</translation>
        </message>
        <message id="TdmStorage.strsMasterPasswordMinLength">
            <source>- it contains at least %d symbols;</source>
            <translation>- es enthält mindestens %d Zeichen;</translation>
        </message>
        <message id="TdmStorage.strsMasterPasswordNotMeet">
            <source>The entered password does not meet the General Security Policy.
Please choose another password, which complies with the following criteria:</source>
            <translation>Das eingegebene Passwort entspricht nicht der allgemeinen Sicherheitsrichtlinie.
Bitte wählen Sie ein anderes Passwort, das die folgenden Kriterien erfüllt:</translation>
        </message>
        <message id="TdmStorage.strsFeatureDisabled">
            <source>This feature is disabled.</source>
            <translation>Diese Funktion ist deaktiviert.</translation>
        </message>
        <message id="TdmStorage.strsExpiredOn">
            <source>Expired on:</source>
            <translation>Abgelaufen am:</translation>
        </message>
        <message id="TdmStorage.strsNever">
            <source>Never</source>
            <translation>Nie</translation>
        </message>
        <message id="TdmStorage.strsKeyboard">
            <source>Keyboard</source>
            <translation>Tastatur</translation>
        </message>
        <message id="TdmStorage.strsClipbordII">
            <source>Clipboard II</source>
            <translation>Zwischenablage II</translation>
        </message>
        <message id="TdmStorage.strsClipbordI">
            <source>Clipboard I</source>
            <translation>Zwischenablage I</translation>
        </message>
        <message id="TdmStorage.strSWaitingForUSB">
            <source>The USB drive has been unplugged from the system!
The application will wait for it to be plugged in again before continuing...</source>
            <translation>Das USB-Laufwerk wurde vom System getrennt!
Das Programm wartet, bis es wieder angeschlossen ist, bevor es fortfährt...</translation>
        </message>
        <message id="TdmStorage.txtError">
            <source>Error: %s</source>
            <translation>Fehler: %s</translation>
        </message>
        <message id="TdmStorage.txtErrorOpeningFile">
            <source>Cannot load the key file &quot;%s&quot;.</source>
            <translation>Die Schlüsseldatei &quot;%s&quot; kann nicht geladen werden.</translation>
        </message>
        <message id="TdmStorage.txtErrorSavingFile">
            <source>Cannot save the key file &quot;%s&quot;.</source>
            <translation>Die Schlüsseldatei &quot;%s&quot; kann nicht gespeichert werden.</translation>
        </message>
        <message id="TdmStorage.txtPassInComment">
            <source>Description must not contain the password!</source>
            <translation>Die Beschreibung darf das Passwort nicht enthalten!</translation>
        </message>
        <message id="TdmStorage.txtPassInHint">
            <source>Hint must not contain the password!</source>
            <translation>Der Hinweis darf das Passwort nicht enthalten!</translation>
        </message>
        <message id="TdmStorage.txtPassword">
            <source>Password</source>
            <translation>Passwort</translation>
        </message>
        <message id="TdmStorage.ids_error">
            <source>Error!</source>
            <translation>Fehler!</translation>
        </message>
        <message id="TdmStorage.ids_weakpwd">
            <source>Weak password.</source>
            <translation>Schwaches Passwort.</translation>
        </message>
        <message id="TdmStorage.ids_weakpwdlearn">
            <source>Click here for tips on creating strong passwords!</source>
            <translation>Klicken Sie hier für Tipps zum Erstellen sicherer Passwörter!</translation>
        </message>
        <message id="TdmStorage.ID_PASS_WARNING">
            <source>If you forget your master password, you will no longer be able to access the passwords in the selected database again.

Are you sure that you will remember this master password and want to use it?</source>
            <translation>Wenn Sie Ihr Master-Passwort vergessen, können Sie nicht mehr auf die Passwörter der ausgewählten Datenbank zugreifen.

Sind Sie sicher, dass Sie sich dieses Master-Passwort merken werden, und möchten Sie es verwenden?</translation>
        </message>
        <message id="TdmStorage.ID_DECRYPT">
            <source>Decrypt</source>
            <translation>Entschlüsseln</translation>
        </message>
        <message id="TdmStorage.ID_ENCRYPT">
            <source>Encrypt with %s</source>
            <translation>Mit %s verschlüsseln</translation>
        </message>
        <message id="TdmStorage.ID_ERASE">
            <source>Erase with %s</source>
            <translation>Mit %s löschen</translation>
        </message>
        <message id="TdmStorage.ids_information">
            <source>Information</source>
            <translation>Information</translation>
        </message>
        <message id="TdmStorage.txtSettingsInFile">
            <source>These settings are stored in the database and not in the global program options!

In order to keep these settings, please make sure you saved your database.</source>
            <translation>Diese Einstellungen werden in der Datenbank gespeichert und nicht in den allgemeinen Programmoptionen!

Damit diese Einstellungen erhalten bleiben, speichern Sie bitte Ihre Datenbank.</translation>
        </message>
        <message id="TdmStorage.IDS_CardType">
            <source>Card</source>
            <translation>Karte</translation>
        </message>
        <message id="TdmStorage.IDS_CardHolder">
            <source>Card Holder</source>
            <translation>Karteninhaber</translation>
        </message>
        <message id="TdmStorage.IDS_CardNumber">
            <source>Card Number</source>
            <translation>Kartennummer</translation>
        </message>
        <message id="TdmStorage.IDS_CardExpires">
            <source>Expires On</source>
            <translation>Gültig bis</translation>
        </message>
        <message id="TdmStorage.IDS_CardCode">
            <source>Security code</source>
            <translation>Sicherheitscode</translation>
        </message>
        <message id="TdmStorage.IDS_CardPhone">
            <source>Service Phone</source>
            <translation>Service-Telefon</translation>
        </message>
        <message id="TdmStorage.IDS_CardURL">
            <source>Service URL</source>
            <translation>Service-URL</translation>
        </message>
        <message id="TdmStorage.IDS_CardAdditionalCode">
            <source>Additional Code</source>
            <translation>Zusatzcode</translation>
        </message>
        <message id="TdmStorage.IDS_CardAdditionalInfo">
            <source>Additional Information</source>
            <translation>Zusatzinformationen</translation>
        </message>
        <message id="TdmStorage.IDS_CardPIN">
            <source>PIN</source>
            <translation>PIN</translation>
        </message>
        <message id="TdmStorage.IDS_LicenseProduct">
            <source>Product</source>
            <translation>Produkt</translation>
        </message>
        <message id="TdmStorage.IDS_LicenseVersion">
            <source>Version</source>
            <translation>Version</translation>
        </message>
        <message id="TdmStorage.IDS_LicenseName">
            <source>Registered Name</source>
            <translation>Registriert auf</translation>
        </message>
        <message id="TdmStorage.IDS_LicenseKey">
            <source>License Key</source>
            <translation>Lizenzschlüssel</translation>
        </message>
        <message id="TdmStorage.IDS_LicenseAdditionalKey">
            <source>Additional Key</source>
            <translation>Zusätzlicher Schlüssel</translation>
        </message>
        <message id="TdmStorage.IDS_LicenseURL">
            <source>Download URL</source>
            <translation>Download-URL</translation>
        </message>
        <message id="TdmStorage.IDS_LicenseProtected">
            <source>None</source>
            <translation>Keine</translation>
        </message>
        <message id="TdmStorage.IDS_LicenseUserName">
            <source>User Name</source>
            <translation>Benutzername</translation>
        </message>
        <message id="TdmStorage.IDS_LicensePassword">
            <source>Password</source>
            <translation>Passwort</translation>
        </message>
        <message id="TdmStorage.IDS_LicensePurchaseDate">
            <source>Purchase Date</source>
            <translation>Kaufdatum</translation>
        </message>
        <message id="TdmStorage.IDS_LicenseOrderNumber">
            <source>Order Number</source>
            <translation>Bestellnummer</translation>
        </message>
        <message id="TdmStorage.IDS_LicenseEmail">
            <source>Email Address</source>
            <translation>E-Mail-Adresse</translation>
        </message>
        <message id="TdmStorage.IDS_LicenseExpires">
            <source>Expires on</source>
            <translation>Gültig bis</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityName">
            <source>Account Name/ID</source>
            <translation>Kontoname/-ID</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityEmail">
            <source>Email Address</source>
            <translation>E-Mail-Adresse</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityFirstName">
            <source>First Name</source>
            <translation>Vorname</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityLastName">
            <source>Last Name</source>
            <translation>Nachname</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityCompany">
            <source>Company</source>
            <translation>Firma</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityAddress1">
            <source>Street</source>
            <translation>Straße</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityAddress2">
            <source>Address 2</source>
            <translation>Adresszusatz</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityCity">
            <source>City</source>
            <translation>Ort</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityState">
            <source>State (Province)</source>
            <translation>Bundesland (Region)</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityZIP">
            <source>ZIP</source>
            <translation>PLZ</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityCountry">
            <source>Country</source>
            <translation>Land</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityPhone">
            <source>Phone</source>
            <translation>Telefon</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityWebsite">
            <source>Web Site</source>
            <translation>Website</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityBirthDate">
            <source>Birth Date</source>
            <translation>Geburtsdatum</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityMobile">
            <source>Mobile</source>
            <translation>Mobiltelefon</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityFax">
            <source>Fax</source>
            <translation>Fax</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityHouseNumber">
            <source>House number</source>
            <translation>Hausnummer</translation>
        </message>
        <message id="TdmStorage.IDS_InformationText">
            <source>Text</source>
            <translation>Text</translation>
        </message>
        <message id="TdmStorage.IDS_ECHolder">
            <source>Card Holder</source>
            <translation>Karteninhaber</translation>
        </message>
        <message id="TdmStorage.IDS_ECAccountNumber">
            <source>Account Number</source>
            <translation>Kontonummer</translation>
        </message>
        <message id="TdmStorage.IDS_ECBLZ">
            <source>Bank code number</source>
            <translation>Bankleitzahl</translation>
        </message>
        <message id="TdmStorage.IDS_ECBankName">
            <source>Bank Name</source>
            <translation>Name der Bank</translation>
        </message>
        <message id="TdmStorage.IDS_ECBIC">
            <source>BIC</source>
            <translation>BIC</translation>
        </message>
        <message id="TdmStorage.IDS_ECIBAN">
            <source>IBAN</source>
            <translation>IBAN</translation>
        </message>
        <message id="TdmStorage.IDS_ECCardNumber">
            <source>Card Number</source>
            <translation>Kartennummer</translation>
        </message>
        <message id="TdmStorage.IDS_ECPhone">
            <source>Service Phone</source>
            <translation>Service-Telefon</translation>
        </message>
        <message id="TdmStorage.IDS_ECLegitimacyID">
            <source>Legitimacy ID</source>
            <translation>Legitimations-ID</translation>
        </message>
        <message id="TdmStorage.IDS_ECPIN">
            <source>PIN</source>
            <translation>PIN</translation>
        </message>
        <message id="TdmStorage.IDS_DocumentSize">
            <source>Size</source>
            <translation>Größe</translation>
        </message>
        <message id="TdmStorage.IDS_DocumentFolder">
            <source>Default folder</source>
            <translation>Standardordner</translation>
        </message>
        <message id="TdmStorage.IDS_DocumentFile">
            <source>Path on disk</source>
            <translation>Pfad auf dem Datenträger</translation>
        </message>
        <message id="TdmStorage.IDS_PuTTyProtocol">
            <source>Protocol</source>
            <translation>Protokoll</translation>
        </message>
        <message id="TdmStorage.IDS_PuTTyKeyFile">
            <source>Key File</source>
            <translation>Schlüsseldatei</translation>
        </message>
        <message id="TdmStorage.IDS_PuTTyKeyPassword">
            <source>Key Password</source>
            <translation>Schlüsselpasswort</translation>
        </message>
        <message id="TdmStorage.IDS_PuTTyPort">
            <source>Port</source>
            <translation>Port</translation>
        </message>
        <message id="TdmStorage.IDS_TeamViewerMode">
            <source>Mode</source>
            <translation>Modus</translation>
        </message>
        <message id="TdmStorage.txtAddressIsOption">
            <source>The address &quot;%s&quot; cannot be opened.</source>
            <translation>Die Adresse &quot;%s&quot; kann nicht geöffnet werden.</translation>
        </message>
        <message id="TdmStorage.txtNoPasswordOnCommandLine">
            <source>The address or its parameters hold the password placeholder &lt;PASS&gt;. Passwords are not handed to other programs on their command line, where other programs could read them.</source>
            <translation>Die Adresse oder ihre Parameter enthalten den Platzhalter &lt;PASS&gt; für das Passwort. Passwörter werden anderen Programmen nicht über deren Befehlszeile übergeben, wo andere Programme sie lesen könnten.</translation>
        </message>
        <message id="TdmStorage.txtCannotStart">
            <source>Cannot start &quot;%s&quot;.</source>
            <translation>&quot;%s&quot; kann nicht gestartet werden.</translation>
        </message>
        <message id="TdmStorage.txtCannotOpen">
            <source>No program is set up to open &quot;%s&quot;.</source>
            <translation>Es ist kein Programm zum Öffnen von &quot;%s&quot; eingerichtet.</translation>
        </message>
    </context>
    <context>
        <name>TfrmAbout</name>
        <message id="TfrmAbout.IDS_ABOUT">
            <source>About %s</source>
            <translation>Über %s</translation>
        </message>
        <message id="TfrmAbout.VersionLabel">
            <source>Program version: %s</source>
            <translation>Programmversion: %s</translation>
        </message>
        <message id="TfrmAbout.IDS_0">
            <source>(32-bit)</source>
            <translation>(32-Bit)</translation>
        </message>
        <message id="TfrmAbout.IDS_1">
            <source>(64-bit)</source>
            <translation>(64-Bit)</translation>
        </message>
        <message id="TfrmAbout.Label1">
            <source>Norvane</source>
            <translation>Norvane</translation>
        </message>
        <message id="TfrmAbout.Label2">
            <source>Orlimet</source>
            <translation>Orlimet</translation>
        </message>
        <message id="TfrmAbout.Label2.Hint">
            <source>https://www.orlimet.com</source>
            <translation>https://www.orlimet.com/de</translation>
        </message>
        <message id="TfrmAbout.LabelSupport">
            <source>Technical Support</source>
            <translation>Technischer Support</translation>
        </message>
        <message id="TfrmAbout.LabelProductHome">
            <source>Visit Norvane website</source>
            <translation>Norvane-Website besuchen</translation>
        </message>
        <message id="TfrmAbout.lblWarning">
            <source>Warning: this program is protected by copyright law. Copying or distributing it, or any part of it, without permission is prohibited.</source>
            <translation>Warnung: Dieses Programm ist urheberrechtlich geschützt. Es darf ohne Erlaubnis weder ganz noch teilweise kopiert oder verbreitet werden.</translation>
        </message>
        <message id="TfrmAbout.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>TfrmAddPassword</name>
        <message id="TfrmAddPassword.lblMainInstruction">
            <source>Would you like to add a new password entry?</source>
            <translation>Möchten Sie einen neuen Passworteintrag hinzufügen?</translation>
        </message>
        <message id="TfrmAddPassword.lblDescription">
            <source>Description:</source>
            <translation>Beschreibung:</translation>
        </message>
        <message id="TfrmAddPassword.lblUserName">
            <source>User Name:</source>
            <translation>Benutzername:</translation>
        </message>
        <message id="TfrmAddPassword.lblPassword">
            <source>Password:</source>
            <translation>Passwort:</translation>
        </message>
        <message id="TfrmAddPassword.lblURL">
            <source>URL:</source>
            <translation>URL:</translation>
        </message>
        <message id="TfrmAddPassword.lblFolder">
            <source>Folder:</source>
            <translation>Ordner:</translation>
        </message>
        <message id="TfrmAddPassword.chkDoNotAddon">
            <source>Do not use auto-complete for this password</source>
            <translation>Für dieses Passwort keine automatische Vervollständigung verwenden</translation>
        </message>
        <message id="TfrmAddPassword.btnAdvanced">
            <source>&amp;Advanced...</source>
            <translation>&amp;Erweitert...</translation>
        </message>
        <message id="TfrmAddPassword.bbnOk">
            <source>Add</source>
            <translation>Hinzufügen</translation>
        </message>
        <message id="TfrmAddPassword.btnNever">
            <source>Ignore this URL</source>
            <translation>Diese URL ignorieren</translation>
        </message>
        <message id="TfrmAddPassword.bbnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message id="TfrmAddPassword.IDS_1">
            <source>Ignore this URL (%s)</source>
            <translation>Diese URL ignorieren (%s)</translation>
        </message>
        <message id="TfrmAddPassword.IDS_2">
            <source>Ignore this website (%s)</source>
            <translation>Diese Website ignorieren (%s)</translation>
        </message>
    </context>
    <context>
        <name>TfrmAddTemplate</name>
        <message id="TfrmAddTemplate.Caption">
            <source>Auto-complete Sequence</source>
            <translation>Auto-Vervollständigen-Sequenz</translation>
        </message>
        <message id="TfrmAddTemplate.acAdd">
            <source>Add</source>
            <translation>Hinzufügen</translation>
        </message>
        <message id="TfrmAddTemplate.acEdit">
            <source>Edit</source>
            <translation>Bearbeiten</translation>
        </message>
        <message id="TfrmAddTemplate.acDelete">
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message id="TfrmAddTemplate.acClear">
            <source>Clear all</source>
            <translation>Alle löschen</translation>
        </message>
        <message id="TfrmAddTemplate.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmAddTemplate.btnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message id="TfrmAddTemplate.txtSequenceExist">
            <source>This auto-complete sequence already exists!</source>
            <translation>Diese Auto-Vervollständigen-Sequenz ist bereits vorhanden!</translation>
        </message>
        <message id="TfrmAddTemplate.IDS_17A">
            <source>Are you sure you want to delete all the sequences?</source>
            <translation>Möchten Sie wirklich alle Sequenzen löschen?</translation>
        </message>
    </context>
    <context>
        <name>TfrmAddURLTemplate</name>
        <message id="TfrmAddURLTemplate.Caption">
            <source>Associate URL or Template</source>
            <translation>URL oder Vorlage zuordnen</translation>
        </message>
        <message id="TfrmAddURLTemplate.lblHeading">
            <source>URL or Mask to associate:</source>
            <translation>Zuzuordnende URL oder Maske:</translation>
        </message>
        <message id="TfrmAddURLTemplate.rbCustomMask">
            <source>Custom URL or Mask:</source>
            <translation>Eigene URL oder Maske:</translation>
        </message>
        <message id="TfrmAddURLTemplate.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmAddURLTemplate.btnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>TfrmAskPassword</name>
        <message id="TfrmAskPassword.Label1">
            <source>Attention!</source>
            <translation>Achtung!</translation>
        </message>
        <message id="TfrmAskPassword.lblPrevent">
            <source>During this operation, your passwords and other confidential data might be exported in unprotected form!</source>
            <translation>Bei diesem Vorgang können Ihre Passwörter und andere vertrauliche Daten ungeschützt ausgegeben werden!</translation>
        </message>
        <message id="TfrmAskPassword.labPassword">
            <source>To start the operation, enter your data.</source>
            <translation>Geben Sie Ihre Daten ein, um den Vorgang zu starten.</translation>
        </message>
        <message id="TfrmAskPassword.lblPassword">
            <source>Master password:</source>
            <translation>Master-Passwort:</translation>
        </message>
        <message id="TfrmAskPassword.lblExtKeyFile">
            <source>Key file:</source>
            <translation>Schlüsseldatei:</translation>
        </message>
        <message id="TfrmAskPassword.btnExtKeyFile.Hint">
            <source>Open key file</source>
            <translation>Schlüsseldatei öffnen</translation>
        </message>
        <message id="TfrmAskPassword.sbEye.Hint">
            <source>Show/Hide Password</source>
            <translation>Passwort anzeigen/verbergen</translation>
        </message>
        <message id="TfrmAskPassword.OpenKeyDialog.Filter">
            <source>Key files (*.nvk)|*.nvk|All Files (*.*)|*.*</source>
            <translation>Schlüsseldateien (*.nvk)|*.nvk|Alle Dateien (*.*)|*.*</translation>
        </message>
        <message id="TfrmAskPassword.IDS_5A">
            <source>Hide virtual keyboard</source>
            <translation>Bildschirmtastatur ausblenden</translation>
        </message>
        <message id="TfrmAskPassword.IDS_6A">
            <source>Show virtual keyboard</source>
            <translation>Bildschirmtastatur anzeigen</translation>
        </message>
        <message id="TfrmAskPassword.bbnOk">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmAskPassword.bbnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message id="TfrmAskPassword.ID_wrongpass">
            <source>The master password is incorrect. Please re-enter your password. Passwords are case-sensitive. Make sure CAPS LOCK is not on.</source>
            <translation>Das Master-Passwort ist falsch. Bitte geben Sie Ihr Passwort erneut ein. Bei Passwörtern wird zwischen Groß- und Kleinschreibung unterschieden. Achten Sie darauf, dass die Feststelltaste nicht aktiviert ist.</translation>
        </message>
        <message id="TfrmAskPassword.txtNoSignIn">
            <source>The account that protects this database is not signed in here.</source>
            <translation>Das Konto, das diese Datenbank schützt, ist hier nicht angemeldet.</translation>
        </message>
        <message id="TfrmAskPassword.txtBlock">
            <source>To prevent Brute-Force attacks the dialog box is disabled for %d sec.</source>
            <translation>Zum Schutz vor Brute-Force-Angriffen ist das Dialogfeld für %d Sek. gesperrt.</translation>
        </message>
    </context>
    <context>
        <name>TfrmAskSecondPassword</name>
        <message id="TfrmAskSecondPassword.lblHeading">
            <source>Second Password Required</source>
            <translation>Zweitpasswort erforderlich</translation>
        </message>
        <message id="TfrmAskSecondPassword.lblText">
            <source>To continue, enter the corresponding second password.  If you do not know the password, please contact a responsible person.</source>
            <translation>Geben Sie zum Fortfahren das zugehörige Zweitpasswort ein.  Wenn Sie das Passwort nicht kennen, wenden Sie sich bitte an eine zuständige Person.</translation>
        </message>
        <message id="TfrmAskSecondPassword.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmAskSecondPassword.btnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message id="TfrmAskSecondPassword.IDS_0">
            <source>Invalid password.</source>
            <translation>Ungültiges Passwort.</translation>
        </message>
        <message id="TfrmAskSecondPassword.IDS_5A">
            <source>Hide virtual keyboard</source>
            <translation>Bildschirmtastatur ausblenden</translation>
        </message>
        <message id="TfrmAskSecondPassword.IDS_6A">
            <source>Show virtual keyboard</source>
            <translation>Bildschirmtastatur anzeigen</translation>
        </message>
    </context>
    <context>
        <name>TfrmAuthentication</name>
        <message id="TfrmAuthentication.Caption">
            <source>Authentication Method</source>
            <translation>Authentifizierungsmethode</translation>
        </message>
        <message id="TfrmAuthentication.tsSFTP">
            <source>SFTP (per SSH2)</source>
            <translation>SFTP (per SSH2)</translation>
        </message>
        <message id="TfrmAuthentication.tsImplicit">
            <source>Implicit SSL/TLS</source>
            <translation>Implizites SSL/TLS</translation>
        </message>
        <message id="TfrmAuthentication.tsExplicit">
            <source>Explicit SSL/TLS</source>
            <translation>Explizites SSL/TLS</translation>
        </message>
        <message id="TfrmAuthentication.rgMethod">
            <source>Method</source>
            <translation>Methode</translation>
        </message>
        <message id="TfrmAuthentication.rbPassword">
            <source>Password</source>
            <translation>Passwort</translation>
        </message>
        <message id="TfrmAuthentication.rbKey">
            <source>Public/private key</source>
            <translation>Öffentlicher/privater Schlüssel</translation>
        </message>
        <message id="TfrmAuthentication.rbBoth">
            <source>Both</source>
            <translation>Beides</translation>
        </message>
        <message id="TfrmAuthentication.lblKeyFile">
            <source>Private key file name:</source>
            <translation>Dateiname des privaten Schlüssels:</translation>
        </message>
        <message id="TfrmAuthentication.lblKeyPassword">
            <source>Private key password:</source>
            <translation>Passwort des privaten Schlüssels:</translation>
        </message>
        <message id="TfrmAuthentication.grpCertificate">
            <source> Client certificate: </source>
            <translation> Client-Zertifikat: </translation>
        </message>
        <message id="TfrmAuthentication.lblCertFile">
            <source>Certificate:</source>
            <translation>Zertifikat:</translation>
        </message>
        <message id="TfrmAuthentication.lblCertKey">
            <source>Private key:</source>
            <translation>Privater Schlüssel:</translation>
        </message>
        <message id="TfrmAuthentication.Filter">
            <source>All files</source>
            <translation>Alle Dateien</translation>
        </message>
        <message id="TfrmAuthentication.btnKeyFile">
            <source>...</source>
            <translation>...</translation>
        </message>
        <message id="TfrmAuthentication.btnCertFile">
            <source>...</source>
            <translation>...</translation>
        </message>
        <message id="TfrmAuthentication.btnCertKey">
            <source>...</source>
            <translation>...</translation>
        </message>
        <message id="TfrmAuthentication.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmAuthentication.btnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>TfrmAutoCompleteMode</name>
        <message id="TfrmAutoCompleteMode.Caption">
            <source>%s - auto-complete mode</source>
            <translation>%s - Auto-Vervollständigen</translation>
        </message>
        <message id="TfrmAutoCompleteMode.Label1">
            <source>Click on the first input field of the target window to auto-complete fields, or click Cancel auto-complete mode to exit.</source>
            <translation>Klicken Sie in das erste Eingabefeld des Zielfensters, um die Felder automatisch auszufüllen, oder klicken Sie auf Abbrechen, um den Modus zu beenden.</translation>
        </message>
        <message id="TfrmAutoCompleteMode.btnCancel">
            <source>Cancel (Esc)</source>
            <translation>Abbrechen (Esc)</translation>
        </message>
        <message id="TfrmAutoCompleteMode.ID_SuggestCaption">
            <source>Norvane - suggest password mode</source>
            <translation>Norvane - Passwortvorschlag</translation>
        </message>
        <message id="TfrmAutoCompleteMode.ID_Suggest2">
            <source>Click on the browser's address bar to find a password, 
or click &quot;Cancel suggest password mode&quot; to exit.</source>
            <translation>Klicken Sie in die Adressleiste des Browsers, um ein Passwort zu finden, 
oder klicken Sie auf „Passwortvorschlag abbrechen“, um den Modus zu beenden.</translation>
        </message>
        <message id="TfrmAutoCompleteMode.ID_Suggest1">
            <source>Cancel &quot;suggest password&quot; mode</source>
            <translation>„Passwortvorschlag“ abbrechen</translation>
        </message>
    </context>
    <context>
        <name>TfrmCertificateView</name>
        <message id="TfrmCertificateView.Caption">
            <source>Certificate</source>
            <translation>Zertifikat</translation>
        </message>
        <message id="TfrmCertificateView.lblSubject">
            <source>Issued to:</source>
            <translation>Ausgestellt für:</translation>
        </message>
        <message id="TfrmCertificateView.lblIssuer">
            <source>Issued by:</source>
            <translation>Ausgestellt von:</translation>
        </message>
        <message id="TfrmCertificateView.lblValidFrom">
            <source>Valid from:</source>
            <translation>Gültig ab:</translation>
        </message>
        <message id="TfrmCertificateView.lblValidTo">
            <source>Valid to:</source>
            <translation>Gültig bis:</translation>
        </message>
        <message id="TfrmCertificateView.lblSerialNumber">
            <source>Serial number:</source>
            <translation>Seriennummer:</translation>
        </message>
        <message id="TfrmCertificateView.lblThumbprint">
            <source>Thumbprint (SHA-256):</source>
            <translation>Fingerabdruck (SHA-256):</translation>
        </message>
        <message id="TfrmCertificateView.lblChain">
            <source>Certification path:</source>
            <translation>Zertifizierungspfad:</translation>
        </message>
        <message id="TfrmCertificateView.btnClose">
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
    </context>
    <context>
        <name>TfrmChangePass</name>
        <message id="TfrmChangePass.Caption">
            <source>Change authentication settings</source>
            <translation>Authentifizierungseinstellungen ändern</translation>
        </message>
        <message id="TfrmChangePass.lblHeadline1">
            <source>Change authentication settings</source>
            <translation>Authentifizierungseinstellungen ändern</translation>
        </message>
        <message id="TfrmChangePass.lblInfo1">
            <source>Please enter the current master password and/or key file:</source>
            <translation>Bitte geben Sie das aktuelle Master-Passwort und/oder die Schlüsseldatei ein:</translation>
        </message>
        <message id="TfrmChangePass.labPassword">
            <source>Old master password:</source>
            <translation>Altes Master-Passwort:</translation>
        </message>
        <message id="TfrmChangePass.Label2">
            <source>Old key file:</source>
            <translation>Alte Schlüsseldatei:</translation>
        </message>
        <message id="TfrmChangePass.lblHeadline2">
            <source>New authentication settings</source>
            <translation>Neue Authentifizierungseinstellungen</translation>
        </message>
        <message id="TfrmChangePass.lblInfo2">
            <source>Specify how the database should be protected from now:</source>
            <translation>Legen Sie fest, wie die Datenbank ab jetzt geschützt werden soll:</translation>
        </message>
        <message id="TfrmChangePass.Label4">
            <source>Authentication by:</source>
            <translation>Authentifizierung durch:</translation>
        </message>
        <message id="TfrmChangePass.atPasswordOnly">
            <source>Master password</source>
            <translation>Master-Passwort</translation>
        </message>
        <message id="TfrmChangePass.atPasswordAndExtKey">
            <source>Master password and key file</source>
            <translation>Master-Passwort und Schlüsseldatei</translation>
        </message>
        <message id="TfrmChangePass.atExtKeyOnly">
            <source>Key file</source>
            <translation>Schlüsseldatei</translation>
        </message>
        <message id="TfrmChangePass.labNewPassword">
            <source>New master password:</source>
            <translation>Neues Master-Passwort:</translation>
        </message>
        <message id="TfrmChangePass.labRetypeNew">
            <source>Confirm master password:</source>
            <translation>Master-Passwort bestätigen:</translation>
        </message>
        <message id="TfrmChangePass.lblExtKeyFile">
            <source>New key file:</source>
            <translation>Neue Schlüsseldatei:</translation>
        </message>
        <message id="TfrmChangePass.btnExtKeyGenerate.Hint">
            <source>Generate key file</source>
            <translation>Schlüsseldatei erzeugen</translation>
        </message>
        <message id="TfrmChangePass.btnExtKeyFile.Hint">
            <source>Open key file</source>
            <translation>Schlüsseldatei öffnen</translation>
        </message>
        <message id="TfrmChangePass.btnExtKeyFileOld.Hint">
            <source>Open key file</source>
            <translation>Schlüsseldatei öffnen</translation>
        </message>
        <message id="TfrmChangePass.sbOldEye.Hint">
            <source>Show/Hide Password</source>
            <translation>Passwort anzeigen/verbergen</translation>
        </message>
        <message id="TfrmChangePass.sbNewEye.Hint">
            <source>Show/Hide Password</source>
            <translation>Passwort anzeigen/verbergen</translation>
        </message>
        <message id="TfrmChangePass.edbRetypeNewRightButton.Hint">
            <source>Generate master password</source>
            <translation>Master-Passwort erzeugen</translation>
        </message>
        <message id="TfrmChangePass.chkAdvancedEncryption">
            <source>Advanced encryption</source>
            <translation>Erweiterte Verschlüsselung</translation>
        </message>
        <message id="TfrmChangePass.lblHeadline3">
            <source>Wizard completed</source>
            <translation>Assistent abgeschlossen</translation>
        </message>
        <message id="TfrmChangePass.lblInfo3">
            <source>Enter a description of the file and a hint for the password.</source>
            <translation>Geben Sie eine Beschreibung der Datei und einen Hinweis auf das Passwort ein.</translation>
        </message>
        <message id="TfrmChangePass.labListComments">
            <source>Database description:</source>
            <translation>Beschreibung der Datenbank:</translation>
        </message>
        <message id="TfrmChangePass.Label1">
            <source>Hint:</source>
            <translation>Hinweis:</translation>
        </message>
        <message id="TfrmChangePass.lblFinish">
            <source>Click &amp;Finish to close the wizard.</source>
            <translation>Klicken Sie auf &amp;Fertig stellen, um den Assistenten zu schließen.</translation>
        </message>
        <message id="TfrmChangePass.btnBack">
            <source>&lt; &amp;Back</source>
            <translation>&lt; &amp;Zurück</translation>
        </message>
        <message id="TfrmChangePass.btnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message id="TfrmChangePass.IDS_1">
            <source>&amp;Finish</source>
            <translation>&amp;Fertig stellen</translation>
        </message>
        <message id="TfrmChangePass.IDS_2">
            <source>&amp;Next &gt;</source>
            <translation>&amp;Weiter &gt;</translation>
        </message>
        <message id="TfrmChangePass.IDS_5">
            <source>Hide virtual keyboard</source>
            <translation>Bildschirmtastatur ausblenden</translation>
        </message>
        <message id="TfrmChangePass.IDS_6">
            <source>Show virtual keyboard</source>
            <translation>Bildschirmtastatur anzeigen</translation>
        </message>
        <message id="TfrmChangePass.OpenKeyDialog.Filter">
            <source>Key files (*.nvk)|*.nvk|All Files (*.*)|*.*</source>
            <translation>Schlüsseldateien (*.nvk)|*.nvk|Alle Dateien (*.*)|*.*</translation>
        </message>
        <message id="TfrmChangePass.txtInvalExtKey">
            <source>The new key file is invalid.</source>
            <translation>Die neue Schlüsseldatei ist ungültig.</translation>
        </message>
        <message id="TfrmChangePass.txtInvalLAK">
            <source>Incorrect old master password and/or external key file.</source>
            <translation>Altes Master-Passwort und/oder externe Schlüsseldatei falsch.</translation>
        </message>
        <message id="TfrmChangePass.txtNoSignIn">
            <source>The account that protects this database is not signed in here.</source>
            <translation>Das Konto, das diese Datenbank schützt, ist hier nicht angemeldet.</translation>
        </message>
        <message id="TfrmChangePass.txtNoPassword">
            <source>Please enter a password.</source>
            <translation>Bitte geben Sie ein Passwort ein.</translation>
        </message>
        <message id="TfrmChangePass.txtLAKRetype">
            <source>The entered new passwords do not coincide.</source>
            <translation>Die eingegebenen neuen Passwörter stimmen nicht überein.</translation>
        </message>
        <message id="TfrmChangePass.txtDocumentsError">
            <source>Error saving the documents storage.</source>
            <translation>Fehler beim Speichern des Dokumentenspeichers.</translation>
        </message>
    </context>
    <context>
        <name>TfrmChangeServerPass</name>
        <message id="TfrmChangeServerPass.Caption">
            <source>Change password on server</source>
            <translation>Passwort auf dem Server ändern</translation>
        </message>
        <message id="TfrmChangeServerPass.lblOldPassword">
            <source>Old password:</source>
            <translation>Altes Passwort:</translation>
        </message>
        <message id="TfrmChangeServerPass.lblNewPassword">
            <source>New password:</source>
            <translation>Neues Passwort:</translation>
        </message>
        <message id="TfrmChangeServerPass.lblRetypeNew">
            <source>Confirm password:</source>
            <translation>Passwort bestätigen:</translation>
        </message>
        <message id="TfrmChangeServerPass.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmChangeServerPass.btnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>TfrmChangeType</name>
        <message id="TfrmChangeType.Caption">
            <source>Change entry type</source>
            <translation>Eintragstyp ändern</translation>
        </message>
        <message id="TfrmChangeType.lblTypeCaption">
            <source>Current type:</source>
            <translation>Aktueller Typ:</translation>
        </message>
        <message id="TfrmChangeType.lblNewType">
            <source>Convert to:</source>
            <translation>Umwandeln in:</translation>
        </message>
        <message id="TfrmChangeType.lblFieldNames">
            <source>Associate field names:</source>
            <translation>Feldnamen zuordnen:</translation>
        </message>
        <message id="TfrmChangeType.btnOK">
            <source>Convert</source>
            <translation>Umwandeln</translation>
        </message>
        <message id="TfrmChangeType.btnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message id="TfrmChangeType.IDS_2">
            <source>Multiple types</source>
            <translation>Mehrere Typen</translation>
        </message>
        <message id="TfrmChangeType.IDS_3a">
            <source>Error updating item on server.</source>
            <translation>Fehler beim Aktualisieren des Eintrags auf dem Server.</translation>
        </message>
        <message id="TfrmChangeType.IDS_1a">
            <source>Error locking the item.</source>
            <translation>Fehler beim Sperren des Eintrags.</translation>
        </message>
        <message id="TfrmChangeType.IDS_COL0">
            <source>Current entry</source>
            <translation>Aktueller Eintrag</translation>
        </message>
        <message id="TfrmChangeType.IDS_COL1">
            <source>New entry</source>
            <translation>Neuer Eintrag</translation>
        </message>
        <message id="TfrmChangeType.IDS_4">
            <source>These custom fields have no place in the new type: %s</source>
            <translation>Diese eigenen Felder haben im neuen Typ keinen Platz: %s</translation>
        </message>
        <message id="TfrmChangeType.IDS_5">
            <source>They stay in the entry's history. Convert anyway?</source>
            <translation>Sie bleiben im Verlauf des Eintrags erhalten. Trotzdem umwandeln?</translation>
        </message>
    </context>
    <context>
        <name>TfrmCompareDetails</name>
        <message id="TfrmCompareDetails.Caption">
            <source>Compare Passwords</source>
            <translation>Passwörter vergleichen</translation>
        </message>
        <message id="TfrmCompareDetails.lblReport">
            <source>Report on Differences:</source>
            <translation>Bericht über Unterschiede:</translation>
        </message>
        <message id="TfrmCompareDetails.CheckBox1">
            <source>Mask passwords and other sensitive data</source>
            <translation>Passwörter und andere vertrauliche Daten maskieren</translation>
        </message>
        <message id="TfrmCompareDetails.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmCompareDetails.tbCopyToClipboard">
            <source>Copy to Clipboard</source>
            <translation>In die Zwischenablage kopieren</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_COLP">
            <source>Property</source>
            <translation>Eigenschaft</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_COL1">
            <source>Item #1</source>
            <translation>Element #1</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_COL2">
            <source>Item #2</source>
            <translation>Element #2</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_0">
            <source>Entry #1 [%s]</source>
            <translation>Eintrag #1 [%s]</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_1">
            <source>Entry #2 [%s]</source>
            <translation>Eintrag #2 [%s]</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_2">
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_3">
            <source>Image</source>
            <translation>Bild</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_4">
            <source>User Name</source>
            <translation>Benutzername</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_6">
            <source>Password</source>
            <translation>Passwort</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_8">
            <source>Last modified</source>
            <translation>Zuletzt geändert</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_9">
            <source>Expires</source>
            <translation>Läuft ab</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_10">
            <source>URL (Local File)</source>
            <translation>URL (lokale Datei)</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_12">
            <source>Comments</source>
            <translation>Kommentare</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_13">
            <source>Associated URLs</source>
            <translation>Zugeordnete URLs</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_14">
            <source>Importance</source>
            <translation>Wichtigkeit</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_15">
            <source>Template</source>
            <translation>Vorlage</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_16">
            <source>Auto-Complete Method</source>
            <translation>Auto-Vervollständigen-Methode</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_17">
            <source>Command Line</source>
            <translation>Befehlszeile</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_18">
            <source>Category</source>
            <translation>Kategorie</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_19">
            <source>Custom Browser</source>
            <translation>Eigener Browser</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_20">
            <source>Custom Fields</source>
            <translation>Eigene Felder</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_21">
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_22">
            <source>Value</source>
            <translation>Wert</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_23">
            <source>Tags</source>
            <translation>Schlagwörter</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_24">
            <source>2FA Secret</source>
            <translation>2FA-Geheimnis</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_25">
            <source>Warning message</source>
            <translation>Warnmeldung</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_26">
            <source>Warning level</source>
            <translation>Warnstufe</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_27">
            <source>Verification text</source>
            <translation>Bestätigungstext</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_28">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_30">
            <source>TANs</source>
            <translation>TANs</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_31">
            <source>Number</source>
            <translation>Nummer</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_34">
            <source>Used on</source>
            <translation>Verwendet am</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_35">
            <source>Amount</source>
            <translation>Betrag</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_37">
            <source>Confirmation Code</source>
            <translation>Bestätigungscode</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_52">
            <source>Attachments</source>
            <translation>Anhänge</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_53">
            <source>File Name</source>
            <translation>Dateiname</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_54">
            <source>Path on Disk</source>
            <translation>Pfad auf dem Datenträger</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_ACM0">
            <source>Default</source>
            <translation>Standard</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_ACM1">
            <source>Clipboard (Shift+Insert)</source>
            <translation>Zwischenablage (Umschalt+Einfg)</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_ACM2">
            <source>Clipboard (Ctrl+V)</source>
            <translation>Zwischenablage (Strg+V)</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_ACM3">
            <source>Keyboard</source>
            <translation>Tastatur</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_ACM4">
            <source>Obfuscated</source>
            <translation>Verschleiert</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_ACM5">
            <source>Window messages</source>
            <translation>Fensternachrichten</translation>
        </message>
    </context>
    <context>
        <name>TfrmConfirmReason</name>
        <message id="TfrmConfirmReason.IDS_0">
            <source>Confirm deletion.</source>
            <translation>Löschen bestätigen.</translation>
        </message>
        <message id="TfrmConfirmReason.IDS_1">
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message id="TfrmConfirmReason.IDS_2">
            <source>Reason of deletion (required):</source>
            <translation>Grund des Löschens (erforderlich):</translation>
        </message>
        <message id="TfrmConfirmReason.IDS_3">
            <source>Reason of deletion (optional):</source>
            <translation>Grund des Löschens (optional):</translation>
        </message>
        <message id="TfrmConfirmReason.IDS_4">
            <source>Confirm printing entries.</source>
            <translation>Drucken der Einträge bestätigen.</translation>
        </message>
        <message id="TfrmConfirmReason.IDS_5">
            <source>Print</source>
            <translation>Drucken</translation>
        </message>
        <message id="TfrmConfirmReason.IDS_6">
            <source>Reason of printing (required):</source>
            <translation>Grund des Druckens (erforderlich):</translation>
        </message>
        <message id="TfrmConfirmReason.IDS_8">
            <source>Confirm exporting entries.</source>
            <translation>Exportieren der Einträge bestätigen.</translation>
        </message>
        <message id="TfrmConfirmReason.IDS_9">
            <source>Export</source>
            <translation>Exportieren</translation>
        </message>
        <message id="TfrmConfirmReason.IDS_10">
            <source>Reason of exporting (required):</source>
            <translation>Grund des Exportierens (erforderlich):</translation>
        </message>
        <message id="TfrmConfirmReason.bbnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>TfrmCreateInstall</name>
        <message id="TfrmCreateInstall.Caption">
            <source>Install Norvane on a removable storage device</source>
            <translation>Norvane auf einem Wechseldatenträger installieren</translation>
        </message>
        <message id="TfrmCreateInstall.lblHeadline">
            <source>Install/Upgrade Norvane on removable media</source>
            <translation>Norvane auf Wechselmedien installieren/aktualisieren</translation>
        </message>
        <message id="TfrmCreateInstall.lblIntro">
            <source>Please select a removable storage device (USB flash drive, removable drive, etc.) where you want to install/upgrade Norvane as well as the files to be copied.</source>
            <translation>Bitte wählen Sie einen Wechseldatenträger (USB-Stick, Wechselfestplatte usw.), auf dem Sie Norvane installieren/aktualisieren möchten, sowie die zu kopierenden Dateien.</translation>
        </message>
        <message id="TfrmCreateInstall.lblDisk">
            <source>&amp;Removable drive:</source>
            <translation>&amp;Wechseldatenträger:</translation>
        </message>
        <message id="TfrmCreateInstall.lblFiles">
            <source>&amp;Copy/Update databases:</source>
            <translation>Datenbanken &amp;kopieren/aktualisieren:</translation>
        </message>
        <message id="TfrmCreateInstall.colName">
            <source>Name:</source>
            <translation>Name:</translation>
        </message>
        <message id="TfrmCreateInstall.colModified">
            <source>Last modified</source>
            <translation>Zuletzt geändert</translation>
        </message>
        <message id="TfrmCreateInstall.miCheckAll">
            <source>Check all</source>
            <translation>Alle auswählen</translation>
        </message>
        <message id="TfrmCreateInstall.miUncheckAll">
            <source>Uncheck all</source>
            <translation>Auswahl aufheben</translation>
        </message>
        <message id="TfrmCreateInstall.chkIniFile">
            <source>Update Norvane configuration file on the target medium</source>
            <translation>Norvane-Konfigurationsdatei auf dem Zielmedium aktualisieren</translation>
        </message>
        <message id="TfrmCreateInstall.chkInfFile">
            <source>Update Autorun.inf to launch Norvane automatically</source>
            <translation>Autorun.inf aktualisieren, um Norvane automatisch zu starten</translation>
        </message>
        <message id="TfrmCreateInstall.lblProgressHead">
            <source>Installation progress</source>
            <translation>Installationsfortschritt</translation>
        </message>
        <message id="TfrmCreateInstall.lblWait">
            <source>Please wait...</source>
            <translation>Bitte warten...</translation>
        </message>
        <message id="TfrmCreateInstall.lblSourceCaption">
            <source>Source:</source>
            <translation>Quelle:</translation>
        </message>
        <message id="TfrmCreateInstall.lblTargetCaption">
            <source>Target:</source>
            <translation>Ziel:</translation>
        </message>
        <message id="TfrmCreateInstall.lblFileProgress">
            <source>File progress:</source>
            <translation>Dateifortschritt:</translation>
        </message>
        <message id="TfrmCreateInstall.lblTotalProgress">
            <source>Total progress</source>
            <translation>Gesamtfortschritt</translation>
        </message>
        <message id="TfrmCreateInstall.lblFinishHead">
            <source>Installation completed</source>
            <translation>Installation abgeschlossen</translation>
        </message>
        <message id="TfrmCreateInstall.lblFinishText">
            <source>Norvane has been successfully installed/upgraded.</source>
            <translation>Norvane wurde erfolgreich installiert/aktualisiert.</translation>
        </message>
        <message id="TfrmCreateInstall.lblLog">
            <source>Install log:</source>
            <translation>Installationsprotokoll:</translation>
        </message>
        <message id="TfrmCreateInstall.btBack">
            <source>&lt;&lt; &amp;Back</source>
            <translation>&lt;&lt; &amp;Zurück</translation>
        </message>
        <message id="TfrmCreateInstall.btCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message id="TfrmCreateInstall.STR_0">
            <source>Not enough space on disk %s 
Required: %d Kbytes
Available: %d Kbytes</source>
            <translation>Nicht genug Speicherplatz auf Laufwerk %s 
Benötigt: %d KB
Verfügbar: %d KB</translation>
        </message>
        <message id="TfrmCreateInstall.STR_2">
            <source>Copying: %s - %s</source>
            <translation>Kopiere: %s - %s</translation>
        </message>
        <message id="TfrmCreateInstall.STR_3">
            <source>Norvane installation in %s is up-to-date and does not require any further actions. 
Click OK to exit the wizard.</source>
            <translation>Die Norvane-Installation in %s ist auf dem neuesten Stand und erfordert keine weiteren Schritte. 
Klicken Sie auf OK, um den Assistenten zu beenden.</translation>
        </message>
        <message id="TfrmCreateInstall.STR_4">
            <source>Cannot access disk %s
Error: %s</source>
            <translation>Kein Zugriff auf Laufwerk %s
Fehler: %s</translation>
        </message>
        <message id="TfrmCreateInstall.STR_5">
            <source>Are you sure you want to exit?</source>
            <translation>Möchten Sie den Assistenten wirklich beenden?</translation>
        </message>
        <message id="TfrmCreateInstall.STR_6">
            <source>&amp;Finish</source>
            <translation>&amp;Fertig stellen</translation>
        </message>
        <message id="TfrmCreateInstall.STR_7">
            <source>&amp;Next &gt;&gt;</source>
            <translation>&amp;Weiter &gt;&gt;</translation>
        </message>
        <message id="TfrmCreateInstall.txtSuccess">
            <source>Success</source>
            <translation>Erfolgreich</translation>
        </message>
        <message id="TfrmCreateInstall.txtUSB">
            <source>USB drive</source>
            <translation>USB-Laufwerk</translation>
        </message>
        <message id="TfrmCreateInstall.txtCard">
            <source>Memory card</source>
            <translation>Speicherkarte</translation>
        </message>
        <message id="TfrmCreateInstall.txtRemovable">
            <source>Removable drive</source>
            <translation>Wechseldatenträger</translation>
        </message>
    </context>
    <context>
        <name>TfrmCreateTemplate</name>
        <message id="TfrmCreateTemplate.Caption">
            <source>Auto-complete sequence</source>
            <translation>Auto-Vervollständigen-Sequenz</translation>
        </message>
        <message id="TfrmCreateTemplate.bbnUser.Hint">
            <source>Enters user name into the target edit box</source>
            <translation>Gibt den Benutzernamen in das Zielfeld ein</translation>
        </message>
        <message id="TfrmCreateTemplate.bbnTab.Hint">
            <source>Jumps to the next input element</source>
            <translation>Springt zum nächsten Eingabeelement</translation>
        </message>
        <message id="TfrmCreateTemplate.bbnPass.Hint">
            <source>Enters password into the target edit box</source>
            <translation>Gibt das Passwort in das Zielfeld ein</translation>
        </message>
        <message id="TfrmCreateTemplate.bbnEnter.Hint">
            <source>Emulates click on the key &quot;Enter&quot;</source>
            <translation>Drückt die Taste &quot;Eingabe&quot;</translation>
        </message>
        <message id="TfrmCreateTemplate.btnSpace.Hint">
            <source>Emulates click on the key &quot;Space&quot;</source>
            <translation>Drückt die Taste &quot;Leertaste&quot;</translation>
        </message>
        <message id="TfrmCreateTemplate.btnClear.Hint">
            <source>Clears the target edit box.</source>
            <translation>Leert das Zielfeld.</translation>
        </message>
        <message id="TfrmCreateTemplate.miArrowLeft.Hint">
            <source>Emulates click on the key &quot;Left Arrow&quot;</source>
            <translation>Drückt die Taste &quot;Pfeil links&quot;</translation>
        </message>
        <message id="TfrmCreateTemplate.miArrowUp.Hint">
            <source>Emulates click on the key &quot;Up Arrow&quot;</source>
            <translation>Drückt die Taste &quot;Pfeil nach oben&quot;</translation>
        </message>
        <message id="TfrmCreateTemplate.miArrowRight.Hint">
            <source>Emulates click on the key &quot;Right Arrow&quot;</source>
            <translation>Drückt die Taste &quot;Pfeil rechts&quot;</translation>
        </message>
        <message id="TfrmCreateTemplate.miArrowDown.Hint">
            <source>Emulates click on the key &quot;Arrow Down&quot;</source>
            <translation>Drückt die Taste &quot;Pfeil nach unten&quot;</translation>
        </message>
        <message id="TfrmCreateTemplate.miHome.Hint">
            <source>Emulates click on the key &quot;Home&quot;</source>
            <translation>Drückt die Taste &quot;Pos1&quot;</translation>
        </message>
        <message id="TfrmCreateTemplate.miEnd.Hint">
            <source>Emulates click on the key &quot;End&quot;</source>
            <translation>Drückt die Taste &quot;Ende&quot;</translation>
        </message>
        <message id="TfrmCreateTemplate.miDelete.Hint">
            <source>Emulates click on the key &quot;Del&quot;</source>
            <translation>Drückt die Taste &quot;Entf&quot;</translation>
        </message>
        <message id="TfrmCreateTemplate.miBackspace.Hint">
            <source>Emulates click on the key &quot;Backspace&quot;</source>
            <translation>Drückt die Taste &quot;Rücktaste&quot;</translation>
        </message>
        <message id="TfrmCreateTemplate.miDelay100">
            <source>100 ms</source>
            <translation>100 ms</translation>
        </message>
        <message id="TfrmCreateTemplate.miDelay500">
            <source>500 ms</source>
            <translation>500 ms</translation>
        </message>
        <message id="TfrmCreateTemplate.miDelay1000">
            <source>1 sec</source>
            <translation>1 Sek.</translation>
        </message>
        <message id="TfrmCreateTemplate.miDelay5000">
            <source>5 sec</source>
            <translation>5 Sek.</translation>
        </message>
        <message id="TfrmCreateTemplate.miDelay10000">
            <source>10 sec</source>
            <translation>10 Sek.</translation>
        </message>
        <message id="TfrmCreateTemplate.miDelay30000">
            <source>30 sec</source>
            <translation>30 Sek.</translation>
        </message>
        <message id="TfrmCreateTemplate.miDelay100.Hint">
            <source>Inserts 100 ms pause in auto-complete process.</source>
            <translation>Fügt eine Pause von 100 ms in den Ablauf ein.</translation>
        </message>
        <message id="TfrmCreateTemplate.miDelay500.Hint">
            <source>Inserts 500 ms pause in auto-complete process.</source>
            <translation>Fügt eine Pause von 500 ms in den Ablauf ein.</translation>
        </message>
        <message id="TfrmCreateTemplate.miDelay1000.Hint">
            <source>Inserts 1 sec pause in auto-complete process.</source>
            <translation>Fügt eine Pause von 1 Sek. in den Ablauf ein.</translation>
        </message>
        <message id="TfrmCreateTemplate.miDelay5000.Hint">
            <source>Inserts 5 sec pause in auto-complete process.</source>
            <translation>Fügt eine Pause von 5 Sek. in den Ablauf ein.</translation>
        </message>
        <message id="TfrmCreateTemplate.miDelay10000.Hint">
            <source>Inserts 10 sec pause in auto-complete process.</source>
            <translation>Fügt eine Pause von 10 Sek. in den Ablauf ein.</translation>
        </message>
        <message id="TfrmCreateTemplate.miDelay30000.Hint">
            <source>Inserts 30 sec pause in auto-complete process.</source>
            <translation>Fügt eine Pause von 30 Sek. in den Ablauf ein.</translation>
        </message>
        <message id="TfrmCreateTemplate.btCustomField">
            <source>Custom</source>
            <translation>Benutzerdefiniert</translation>
        </message>
        <message id="TfrmCreateTemplate.btnMoveUp">
            <source>Move Up</source>
            <translation>Nach oben</translation>
        </message>
        <message id="TfrmCreateTemplate.btnMoveDown">
            <source>Move Down</source>
            <translation>Nach unten</translation>
        </message>
        <message id="TfrmCreateTemplate.btnDelete">
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message id="TfrmCreateTemplate.btnClearAll">
            <source>Clear All</source>
            <translation>Alle löschen</translation>
        </message>
        <message id="TfrmCreateTemplate.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmCreateTemplate.btnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message id="TfrmCreateTemplate.colNumber">
            <source>#</source>
            <translation>#</translation>
        </message>
        <message id="TfrmCreateTemplate.colAction">
            <source>Action</source>
            <translation>Aktion</translation>
        </message>
        <message id="TfrmCreateTemplate.colDescription">
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
        <message id="TfrmCreateTemplate.IDS_0">
            <source>Enters &quot;%s&quot; into the target edit box</source>
            <translation>Gibt &quot;%s&quot; in das Zielfeld ein</translation>
        </message>
        <message id="TfrmCreateTemplate.IDS_1">
            <source>Additional</source>
            <translation>Weitere</translation>
        </message>
    </context>
    <context>
        <name>TfrmCustomBrowser</name>
        <message id="TfrmCustomBrowser.Caption">
            <source>Custom Browser</source>
            <translation>Eigener Browser</translation>
        </message>
        <message id="TfrmCustomBrowser.lblDescription">
            <source>Description:</source>
            <translation>Beschreibung:</translation>
        </message>
        <message id="TfrmCustomBrowser.lblPath">
            <source>Path to .exe file:</source>
            <translation>Pfad zur .exe-Datei:</translation>
        </message>
        <message id="TfrmCustomBrowser.lblParameters">
            <source>Parameters:</source>
            <translation>Parameter:</translation>
        </message>
        <message id="TfrmCustomBrowser.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmCustomBrowser.btnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message id="TfrmCustomBrowser.txtExecutableFiles">
            <source>Executable file</source>
            <translation>Ausführbare Datei</translation>
        </message>
        <message id="TfrmCustomBrowser.txtAllFiles">
            <source>All files</source>
            <translation>Alle Dateien</translation>
        </message>
    </context>
    <context>
        <name>TfrmCustomBrowsers</name>
        <message id="TfrmCustomBrowsers.Caption">
            <source>Custom Web Browsers</source>
            <translation>Eigene Webbrowser</translation>
        </message>
        <message id="TfrmCustomBrowsers.acAdd">
            <source>Add</source>
            <translation>Hinzufügen</translation>
        </message>
        <message id="TfrmCustomBrowsers.acEdit">
            <source>Edit</source>
            <translation>Bearbeiten</translation>
        </message>
        <message id="TfrmCustomBrowsers.acDelete">
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message id="TfrmCustomBrowsers.acClear">
            <source>Clear all</source>
            <translation>Alle löschen</translation>
        </message>
        <message id="TfrmCustomBrowsers.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmCustomBrowsers.btnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message id="TfrmCustomBrowsers.IDS_17">
            <source>Are you sure you want to delete the selected items?</source>
            <translation>Möchten Sie die ausgewählten Einträge wirklich löschen?</translation>
        </message>
        <message id="TfrmCustomBrowsers.IDS_17A">
            <source>Are you sure you want to delete all the items?</source>
            <translation>Möchten Sie wirklich alle Einträge löschen?</translation>
        </message>
    </context>
    <context>
        <name>TfrmCustomMode</name>
        <message id="TfrmCustomMode.Caption">
            <source>Custom Mode Editor</source>
            <translation>Editor für den benutzerdefinierten Modus</translation>
        </message>
        <message id="TfrmCustomMode.tsCommands">
            <source>Available Commands</source>
            <translation>Verfügbare Befehle</translation>
        </message>
        <message id="TfrmCustomMode.lblCategories">
            <source>Categories:</source>
            <translation>Kategorien:</translation>
        </message>
        <message id="TfrmCustomMode.lblActions">
            <source>Commands:</source>
            <translation>Befehle:</translation>
        </message>
        <message id="TfrmCustomMode.colCommand">
            <source>Command</source>
            <translation>Befehl</translation>
        </message>
        <message id="TfrmCustomMode.colHotKey">
            <source>Hot Key</source>
            <translation>Tastenkürzel</translation>
        </message>
        <message id="TfrmCustomMode.colDescription">
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
        <message id="TfrmCustomMode.miCheckAll">
            <source>Check all</source>
            <translation>Alle markieren</translation>
        </message>
        <message id="TfrmCustomMode.miUncheckAll">
            <source>Uncheck all</source>
            <translation>Alle Markierungen aufheben</translation>
        </message>
        <message id="TfrmCustomMode.miInvert">
            <source>Remove check marks</source>
            <translation>Markierungen umkehren</translation>
        </message>
        <message id="TfrmCustomMode.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmCustomMode.btnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message id="TfrmCustomMode.catFile">
            <source>File</source>
            <translation>Datei</translation>
        </message>
        <message id="TfrmCustomMode.catEntry">
            <source>Entry</source>
            <translation>Eintrag</translation>
        </message>
        <message id="TfrmCustomMode.catEdit">
            <source>Edit</source>
            <translation>Bearbeiten</translation>
        </message>
        <message id="TfrmCustomMode.catFolder">
            <source>Folder</source>
            <translation>Ordner</translation>
        </message>
        <message id="TfrmCustomMode.catSearch">
            <source>Search</source>
            <translation>Suche</translation>
        </message>
        <message id="TfrmCustomMode.catTools">
            <source>Tools</source>
            <translation>Extras</translation>
        </message>
    </context>
    <context>
        <name>TfrmCustomizeTopBar</name>
        <message id="TfrmCustomizeTopBar.Caption">
            <source>Customize Top Bar</source>
            <translation>Top-Bar anpassen</translation>
        </message>
        <message id="TfrmCustomizeTopBar.lblAvailable">
            <source>Available toolbar buttons:</source>
            <translation>Verfügbare Schaltflächen:</translation>
        </message>
        <message id="TfrmCustomizeTopBar.lblCurrent">
            <source>Current toolbar buttons:</source>
            <translation>Aktuelle Schaltflächen:</translation>
        </message>
        <message id="TfrmCustomizeTopBar.btnAdd">
            <source>Add -&gt;</source>
            <translation>Hinzufügen -&gt;</translation>
        </message>
        <message id="TfrmCustomizeTopBar.btnRemove">
            <source>&lt;- Remove</source>
            <translation>&lt;- Entfernen</translation>
        </message>
        <message id="TfrmCustomizeTopBar.btnClose">
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message id="TfrmCustomizeTopBar.btnReset">
            <source>Reset</source>
            <translation>Zurücksetzen</translation>
        </message>
        <message id="TfrmCustomizeTopBar.btnMoveUp">
            <source>Move Up</source>
            <translation>Nach oben</translation>
        </message>
        <message id="TfrmCustomizeTopBar.btnMoveDown">
            <source>Move Down</source>
            <translation>Nach unten</translation>
        </message>
        <message id="TfrmCustomizeTopBar.chkTopBarUserTextButton">
            <source>User name as text button</source>
            <translation>Benutzername als Textschaltfläche</translation>
        </message>
        <message id="TfrmCustomizeTopBar.chkTopBarPasswordTextButton">
            <source>Password as text button</source>
            <translation>Passwort als Textschaltfläche</translation>
        </message>
        <message id="TfrmCustomizeTopBar.lblMaxTextLength">
            <source>Max. text length:</source>
            <translation>Max. Textlänge:</translation>
        </message>
    </context>
    <context>
        <name>TfrmDocumentEntry</name>
        <message id="TfrmDocumentEntry.Caption">
            <source>Document</source>
            <translation>Dokument</translation>
        </message>
        <message id="TfrmDocumentEntry.tsGeneral">
            <source>General</source>
            <translation>Allgemein</translation>
        </message>
        <message id="TfrmDocumentEntry.lblDescription">
            <source>Document:</source>
            <translation>Dokument:</translation>
        </message>
        <message id="TfrmDocumentEntry.lblFileOnDisk">
            <source>Original path:</source>
            <translation>Ursprünglicher Pfad:</translation>
        </message>
        <message id="TfrmDocumentEntry.btnOpenFolder.Hint">
            <source>Open the containing folder</source>
            <translation>Enthaltenden Ordner öffnen</translation>
        </message>
        <message id="TfrmDocumentEntry.btnErase">
            <source>Erase</source>
            <translation>Löschen</translation>
        </message>
        <message id="TfrmDocumentEntry.lblDefaultFolder">
            <source>Default folder:</source>
            <translation>Standardordner:</translation>
        </message>
        <message id="TfrmDocumentEntry.btnBrowseFolder.Hint">
            <source>Choose the default folder</source>
            <translation>Standardordner wählen</translation>
        </message>
        <message id="TfrmDocumentEntry.lblType">
            <source>Type:</source>
            <translation>Typ:</translation>
        </message>
        <message id="TfrmDocumentEntry.lblSize">
            <source>Size:</source>
            <translation>Größe:</translation>
        </message>
        <message id="TfrmDocumentEntry.lblModified">
            <source>Modified:</source>
            <translation>Geändert:</translation>
        </message>
        <message id="TfrmDocumentEntry.lblCategory">
            <source>Category:</source>
            <translation>Kategorie:</translation>
        </message>
        <message id="TfrmDocumentEntry.btnSelectCategory">
            <source>Select</source>
            <translation>Auswählen</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_2">
            <source>Edit Categories</source>
            <translation>Kategorien bearbeiten</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_3">
            <source>Categories</source>
            <translation>Kategorien</translation>
        </message>
        <message id="TfrmDocumentEntry.lblComments">
            <source>Comment:</source>
            <translation>Kommentar:</translation>
        </message>
        <message id="TfrmDocumentEntry.btnView">
            <source>View</source>
            <translation>Anzeigen</translation>
        </message>
        <message id="TfrmDocumentEntry.btnEdit">
            <source>Edit</source>
            <translation>Bearbeiten</translation>
        </message>
        <message id="TfrmDocumentEntry.btnImport">
            <source>Import</source>
            <translation>Importieren</translation>
        </message>
        <message id="TfrmDocumentEntry.btnExport">
            <source>Export</source>
            <translation>Exportieren</translation>
        </message>
        <message id="TfrmDocumentEntry.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmDocumentEntry.btnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_0">
            <source>Could not load the document from the database.</source>
            <translation>Das Dokument konnte nicht aus der Datenbank geladen werden.</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_4">
            <source>The document in the database has a different filename. Do you really want to replace it with the selected file?</source>
            <translation>Das Dokument in der Datenbank hat einen anderen Dateinamen. Möchten Sie es wirklich durch die gewählte Datei ersetzen?</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_5">
            <source>Replace/Overwrite</source>
            <translation>Ersetzen/Überschreiben</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_6">
            <source>Temporary</source>
            <translation>Temporär</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_7">
            <source>The file &quot;%s&quot; on disk has been modified.
Do you want to update it in the database?</source>
            <translation>Die Datei &quot;%s&quot; auf dem Datenträger wurde geändert.
Möchten Sie sie in der Datenbank aktualisieren?</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_8">
            <source>[Read-Only]</source>
            <translation>[Schreibgeschützt]</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_9">
            <source>Error opening the document.</source>
            <translation>Fehler beim Öffnen des Dokuments.</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_12">
            <source>The document size exceeds the supported limit of 256 MB.</source>
            <translation>Die Größe des Dokuments überschreitet die unterstützte Grenze von 256 MB.</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_13">
            <source>Erase irrevocably</source>
            <translation>Unwiderruflich löschen</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_14">
            <source>WARNING!</source>
            <translation>WARNUNG!</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_15">
            <source>Do you really want to delete &quot;%s&quot; from disk permanently?</source>
            <translation>Möchten Sie &quot;%s&quot; wirklich endgültig vom Datenträger löschen?</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_16">
            <source>The document has been deleted permanently.</source>
            <translation>Das Dokument wurde endgültig gelöscht.</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_17">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_61">
            <source>The document &quot;%s&quot; is to be opened from its stored folder.</source>
            <translation>Das Dokument &quot;%s&quot; soll aus seinem gespeicherten Ordner geöffnet werden.</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_61A">
            <source>Do you want to write it to &quot;%s&quot; or open the document in the private temporary folder?</source>
            <translation>Möchten Sie es nach &quot;%s&quot; schreiben oder das Dokument im privaten temporären Ordner öffnen?</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_62">
            <source>The document could not be stored; it stays unchanged in the database.</source>
            <translation>Das Dokument konnte nicht gespeichert werden; es bleibt in der Datenbank unverändert.</translation>
        </message>
        <message id="TfrmDocumentEntry.txtSize">
            <source>%f KB</source>
            <translation>%f KB</translation>
        </message>
    </context>
    <context>
        <name>TfrmEasyPwdGenerator</name>
        <message id="TfrmEasyPwdGenerator.Caption">
            <source>Master Password Generator</source>
            <translation>Master-Passwort-Generator</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.tsGenerator">
            <source>Password Generator</source>
            <translation>Passwortgenerator</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.tsLeets">
            <source>Leetspeak Conversion Table</source>
            <translation>Leetspeak-Umwandlungstabelle</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.lblInfo">
            <source>The Master Password Generator uses the initial letters of every word in a phrase to build a new string using the Leet Conversion Table.</source>
            <translation>Der Master-Passwort-Generator bildet aus den Anfangsbuchstaben aller Wörter eines Satzes mit Hilfe der Leet-Umwandlungstabelle eine neue Zeichenfolge.</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.lblPhrase">
            <source>Please enter below an easy-to-remember phrase of at least 8 words:</source>
            <translation>Bitte geben Sie unten einen leicht zu merkenden Satz aus mindestens 8 Wörtern ein:</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.lblExample">
            <source>Example: &quot;My dog Max likes to eat 2 big bones every day&quot; gives &quot;MdMlte2bbed&quot;.</source>
            <translation>Beispiel: &quot;My dog Max likes to eat 2 big bones every day&quot; ergibt &quot;MdMlte2bbed&quot;.</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.lblStyle">
            <source>Convert phrase using:</source>
            <translation>Satz umwandeln mit:</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.IDS_STYLE0">
            <source>Random case letters and leets (strongest)</source>
            <translation>Zufällige Groß-/Kleinschreibung und Leets (am stärksten)</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.IDS_STYLE1">
            <source>Original case letters and Leet 1 symbols</source>
            <translation>Ursprüngliche Schreibung und Leet-1-Zeichen</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.IDS_STYLE2">
            <source>Original case letters and Leet 2 symbols</source>
            <translation>Ursprüngliche Schreibung und Leet-2-Zeichen</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.IDS_STYLE3">
            <source>Original case letters (weakest)</source>
            <translation>Ursprüngliche Schreibung (am schwächsten)</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.btnGenerate">
            <source>Generate Password</source>
            <translation>Passwort erzeugen</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.lblTemplate">
            <source>Template used:</source>
            <translation>Verwendete Vorlage:</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.lblLegend">
            <source>Template Legend:</source>
            <translation>Vorlagenlegende:</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.lblLegendText">
            <source>O - Original, G - Uppercase letter, k - Lowercase letter, 1 - Leet 1, 2 - Leet 2</source>
            <translation>O - Original, G - Großbuchstabe, k - Kleinbuchstabe, 1 - Leet 1, 2 - Leet 2</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.lblQuality">
            <source>Password quality:</source>
            <translation>Passwortqualität:</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.btnRestore">
            <source>Restore Default Leet-1337 Table</source>
            <translation>Standard-Leet-1337-Tabelle wiederherstellen</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.btnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.IDS_0">
            <source>Letter</source>
            <translation>Buchstabe</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.IDS_1">
            <source>Leet 1</source>
            <translation>Leet 1</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.IDS_2">
            <source>Leet 2</source>
            <translation>Leet 2</translation>
        </message>
    </context>
    <context>
        <name>TfrmEditCustomField</name>
        <message id="TfrmEditCustomField.Caption">
            <source>Edit Custom Field</source>
            <translation>Benutzerdefiniertes Feld bearbeiten</translation>
        </message>
        <message id="TfrmEditCustomField.lblName">
            <source>&amp;Name:</source>
            <translation>&amp;Name:</translation>
        </message>
        <message id="TfrmEditCustomField.lblValue">
            <source>&amp;Value:</source>
            <translation>&amp;Wert:</translation>
        </message>
        <message id="TfrmEditCustomField.chkVisible">
            <source>Visible in top bar</source>
            <translation>In der oberen Leiste sichtbar</translation>
        </message>
        <message id="TfrmEditCustomField.lblInputId">
            <source>HTML Input:</source>
            <translation>HTML-Eingabe:</translation>
        </message>
        <message id="TfrmEditCustomField.edtInputId.TextHint">
            <source>Name of a corresponding HTML input element</source>
            <translation>Name eines passenden HTML-Eingabeelements</translation>
        </message>
        <message id="TfrmEditCustomField.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmEditCustomField.btnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message id="TfrmEditCustomField.IDS_5">
            <source>The &quot;=&quot; sign is not allowed for field names!</source>
            <translation>Das Zeichen &quot;=&quot; ist in Feldnamen nicht erlaubt!</translation>
        </message>
        <message id="TfrmEditCustomField.IDS_5a">
            <source>The signs &quot;&lt;&quot; and &quot;&gt;&quot; are not allowed for field names!</source>
            <translation>Die Zeichen &quot;&lt;&quot; und &quot;&gt;&quot; sind in Feldnamen nicht erlaubt!</translation>
        </message>
        <message id="TfrmEditCustomField.IDS_55">
            <source>Field &quot;%s&quot; already exists.</source>
            <translation>Das Feld &quot;%s&quot; ist bereits vorhanden.</translation>
        </message>
        <message id="TfrmEditCustomField.IDS_55a">
            <source>&quot;%s&quot; is a reserved word and cannot be used as a custom field name.</source>
            <translation>&quot;%s&quot; ist ein reserviertes Wort und kann nicht als Name eines benutzerdefinierten Feldes verwendet werden.</translation>
        </message>
    </context>
    <context>
        <name>TfrmEditWebFormData</name>
        <message id="TfrmEditWebFormData.Caption">
            <source>Edit Web Form Data</source>
            <translation>Webformulardaten bearbeiten</translation>
        </message>
        <message id="TfrmEditWebFormData.acLoginPage">
            <source>Logon page</source>
            <translation>Anmeldeseite</translation>
        </message>
        <message id="TfrmEditWebFormData.acBack">
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message id="TfrmEditWebFormData.acForward">
            <source>Forward</source>
            <translation>Vorwärts</translation>
        </message>
        <message id="TfrmEditWebFormData.acStop">
            <source>Stop</source>
            <translation>Stopp</translation>
        </message>
        <message id="TfrmEditWebFormData.acFillReal">
            <source>Fill in web form</source>
            <translation>Webformular ausfüllen</translation>
        </message>
        <message id="TfrmEditWebFormData.acFillReal.Hint">
            <source>Auto-complete</source>
            <translation>Automatisch ausfüllen</translation>
        </message>
        <message id="TfrmEditWebFormData.acUpdate">
            <source>Update web form</source>
            <translation>Webformular übernehmen</translation>
        </message>
        <message id="TfrmEditWebFormData.acNavigate">
            <source>Navigate</source>
            <translation>Öffnen</translation>
        </message>
        <message id="TfrmEditWebFormData.acCopyName">
            <source>Copy field name to Clipboard</source>
            <translation>Feldnamen in die Zwischenablage kopieren</translation>
        </message>
        <message id="TfrmEditWebFormData.acCopyValue">
            <source>Copy field value to Clipboard</source>
            <translation>Feldwert in die Zwischenablage kopieren</translation>
        </message>
        <message id="TfrmEditWebFormData.lblAddress">
            <source>Address:</source>
            <translation>Adresse:</translation>
        </message>
        <message id="TfrmEditWebFormData.lblInstruction">
            <source>Make sure the web form has been filled in correctly.  If any fields have wrong positions, please drag and drop elements onto the web form and then click &quot;Update web form&quot;.</source>
            <translation>Prüfen Sie, ob das Webformular richtig ausgefüllt wurde.  Stehen Felder an der falschen Stelle, ziehen Sie die Elemente auf das Webformular und klicken Sie dann auf &quot;Webformular übernehmen&quot;.</translation>
        </message>
        <message id="TfrmEditWebFormData.colField">
            <source>Field</source>
            <translation>Feld</translation>
        </message>
        <message id="TfrmEditWebFormData.colName">
            <source>&lt;/&gt; name</source>
            <translation>&lt;/&gt; Name</translation>
        </message>
        <message id="TfrmEditWebFormData.colType">
            <source>&lt;/&gt; type</source>
            <translation>&lt;/&gt; Typ</translation>
        </message>
        <message id="TfrmEditWebFormData.btnSave">
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message id="TfrmEditWebFormData.btnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message id="TfrmEditWebFormData.IDS_4">
            <source>Please wait...</source>
            <translation>Bitte warten...</translation>
        </message>
        <message id="TfrmEditWebFormData.txtFillHost">
            <source>Fill in the user name and password of this entry on &quot;%s&quot;?</source>
            <translation>Benutzername und Passwort dieses Eintrags auf &quot;%s&quot; eintragen?</translation>
        </message>
    </context>
    <context>
        <name>TfrmExportWizard</name>
        <message id="TfrmExportWizard.Caption">
            <source>Export wizard</source>
            <translation>Export-Assistent</translation>
        </message>
        <message id="TfrmExportWizard.lblWelcome">
            <source>Welcome to the export wizard</source>
            <translation>Willkommen beim Export-Assistenten</translation>
        </message>
        <message id="TfrmExportWizard.lblWelcomeText">
            <source>This Wizard helps you to export data to an external file.</source>
            <translation>Dieser Assistent hilft Ihnen, Daten in eine externe Datei zu exportieren.</translation>
        </message>
        <message id="TfrmExportWizard.lblFormat">
            <source>Export format:</source>
            <translation>Exportformat:</translation>
        </message>
        <message id="TfrmExportWizard.lblTarget">
            <source>Target file:</source>
            <translation>Zieldatei:</translation>
        </message>
        <message id="TfrmExportWizard.btnBrowse">
            <source>Browse...</source>
            <translation>Durchsuchen...</translation>
        </message>
        <message id="TfrmExportWizard.lblEntriesHead">
            <source>Export content</source>
            <translation>Exportinhalt</translation>
        </message>
        <message id="TfrmExportWizard.lblEntriesText">
            <source>Which password entries do you want to export?</source>
            <translation>Welche Passworteinträge möchten Sie exportieren?</translation>
        </message>
        <message id="TfrmExportWizard.rbPrintAll">
            <source>All entries in the database</source>
            <translation>Alle Einträge der Datenbank</translation>
        </message>
        <message id="TfrmExportWizard.rbCurrentView">
            <source>Entries in the active view</source>
            <translation>Einträge der aktiven Ansicht</translation>
        </message>
        <message id="TfrmExportWizard.rbPrintSelected">
            <source>Selected entries in:</source>
            <translation>Ausgewählte Einträge in:</translation>
        </message>
        <message id="TfrmExportWizard.chkRecursive">
            <source>Include sub-folders</source>
            <translation>Unterordner einbeziehen</translation>
        </message>
        <message id="TfrmExportWizard.lblCSVHead">
            <source>Export CSV file</source>
            <translation>CSV-Datei exportieren</translation>
        </message>
        <message id="TfrmExportWizard.lblCSVText">
            <source>Specify export parameters for the CSV file</source>
            <translation>Legen Sie die Exportparameter der CSV-Datei fest</translation>
        </message>
        <message id="TfrmExportWizard.lblDelimiter">
            <source>Delimiter:</source>
            <translation>Trennzeichen:</translation>
        </message>
        <message id="TfrmExportWizard.lblQuote">
            <source>Text qualifier:</source>
            <translation>Textqualifizierer:</translation>
        </message>
        <message id="TfrmExportWizard.chkFirstLine">
            <source>First line contains field names.</source>
            <translation>Erste Zeile enthält Feldnamen.</translation>
        </message>
        <message id="TfrmExportWizard.chkFormulaGuard">
            <source>Protect values that spreadsheets would run as formulas</source>
            <translation>Werte schützen, die Tabellenprogramme als Formeln ausführen würden</translation>
        </message>
        <message id="TfrmExportWizard.lblFormulaGuardNote">
            <source>Values that start with =, +, - or @ are written with an apostrophe in front, so they no longer match the stored values.</source>
            <translation>Werte, die mit =, +, - oder @ beginnen, werden mit einem vorangestellten Apostroph geschrieben und stimmen dann nicht mehr mit den gespeicherten Werten überein.</translation>
        </message>
        <message id="TfrmExportWizard.lblFields">
            <source>Ordered list of fields to export:</source>
            <translation>Geordnete Liste der zu exportierenden Felder:</translation>
        </message>
        <message id="TfrmExportWizard.btnMoveUp">
            <source>Move Up</source>
            <translation>Nach oben</translation>
        </message>
        <message id="TfrmExportWizard.btnMoveDown">
            <source>Move Down</source>
            <translation>Nach unten</translation>
        </message>
        <message id="TfrmExportWizard.lblStart2">
            <source>Click &quot;Next&quot; to start the export.</source>
            <translation>Klicken Sie auf „Weiter“, um den Export zu starten.</translation>
        </message>
        <message id="TfrmExportWizard.lblFinishHead">
            <source>Wizard completed</source>
            <translation>Assistent abgeschlossen</translation>
        </message>
        <message id="TfrmExportWizard.lblResultCaption">
            <source>Export Result:</source>
            <translation>Exportergebnis:</translation>
        </message>
        <message id="TfrmExportWizard.chkShowTheFile">
            <source>Show the exported file in the file manager</source>
            <translation>Die exportierte Datei im Dateimanager zeigen</translation>
        </message>
        <message id="TfrmExportWizard.lblFinishText">
            <source>Click Finish to close the wizard.</source>
            <translation>Klicken Sie auf Fertig stellen, um den Assistenten zu schließen.</translation>
        </message>
        <message id="TfrmExportWizard.btnBack">
            <source>&lt; &amp;Back</source>
            <translation>&lt; &amp;Zurück</translation>
        </message>
        <message id="TfrmExportWizard.btnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message id="TfrmExportWizard.IDS_0">
            <source>Are you sure you want to quit the Wizard?</source>
            <translation>Möchten Sie den Assistenten wirklich beenden?</translation>
        </message>
        <message id="TfrmExportWizard.IDS_1">
            <source>&amp;Finish</source>
            <translation>&amp;Fertig stellen</translation>
        </message>
        <message id="TfrmExportWizard.IDS_2">
            <source>&amp;Next &gt;</source>
            <translation>&amp;Weiter &gt;</translation>
        </message>
        <message id="TfrmExportWizard.IDS_30">
            <source>The file %s already exists. Do you want to overwrite it?</source>
            <translation>Die Datei %s existiert bereits. Möchten Sie sie überschreiben?</translation>
        </message>
        <message id="TfrmExportWizard.ids_continue">
            <source>Click &quot;Next&quot; to continue.</source>
            <translation>Klicken Sie auf „Weiter“, um fortzufahren.</translation>
        </message>
        <message id="TfrmExportWizard.ids_startimport">
            <source>Click &quot;Next&quot; to start the export.</source>
            <translation>Klicken Sie auf „Weiter“, um den Export zu starten.</translation>
        </message>
        <message id="TfrmExportWizard.ID_Export">
            <source>Export entries...</source>
            <translation>Einträge exportieren...</translation>
        </message>
        <message id="TfrmExportWizard.ID_ExpFilter">
            <source>XML file (*.xml);;Comma separated file (*.csv);;Text file (*.txt);;HTML file (*.html)</source>
            <translation>XML-Datei (*.xml);;Kommagetrennte Datei (*.csv);;Textdatei (*.txt);;HTML-Datei (*.html)</translation>
        </message>
        <message id="TfrmExportWizard.fmtXML">
            <source>XML Format (*.xml)</source>
            <translation>XML-Format (*.xml)</translation>
        </message>
        <message id="TfrmExportWizard.fmtCSV">
            <source>CSV Format (*.csv)</source>
            <translation>CSV-Format (*.csv)</translation>
        </message>
        <message id="TfrmExportWizard.fmtText">
            <source>Plain Text (*.txt)</source>
            <translation>Reiner Text (*.txt)</translation>
        </message>
        <message id="TfrmExportWizard.fmtHTML">
            <source>HTML (*.html)</source>
            <translation>HTML (*.html)</translation>
        </message>
        <message id="TfrmExportWizard.txtXMLCreated">
            <source>Entries successfully exported to XML format.</source>
            <translation>Einträge erfolgreich im XML-Format exportiert.</translation>
        </message>
        <message id="TfrmExportWizard.txtCSVCreated">
            <source>Entries successfully exported to CSV format.</source>
            <translation>Einträge erfolgreich im CSV-Format exportiert.</translation>
        </message>
        <message id="TfrmExportWizard.txtTextFileCreated">
            <source>Entries successfully exported.</source>
            <translation>Einträge erfolgreich exportiert.</translation>
        </message>
        <message id="TfrmExportWizard.txtHTMLCreated">
            <source>Entries successfully exported to HTML format.</source>
            <translation>Einträge erfolgreich im HTML-Format exportiert.</translation>
        </message>
        <message id="TfrmExportWizard.txtPassListName">
            <source>Database name</source>
            <translation>Datenbankname</translation>
        </message>
        <message id="TfrmExportWizard.txtPassListDescr">
            <source>Database description</source>
            <translation>Datenbankbeschreibung</translation>
        </message>
        <message id="TfrmExportWizard.txtNone">
            <source>None</source>
            <translation>Keines</translation>
        </message>
        <message id="TfrmExportWizard.txtNoFolder">
            <source>The folder &quot;%s&quot; does not exist.</source>
            <translation>Der Ordner „%s“ existiert nicht.</translation>
        </message>
        <message id="TfrmExportWizard.txtTargetIsFolder">
            <source>&quot;%s&quot; is a folder. Enter the name of a file.</source>
            <translation>„%s“ ist ein Ordner. Geben Sie den Namen einer Datei ein.</translation>
        </message>
        <message id="TfrmExportWizard.txtFolderNotWritable">
            <source>Files cannot be created in the folder &quot;%s&quot;.</source>
            <translation>Im Ordner „%s“ können keine Dateien angelegt werden.</translation>
        </message>
        <message id="TfrmExportWizard.colDescription">
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
        <message id="TfrmExportWizard.colUser">
            <source>User name</source>
            <translation>Benutzername</translation>
        </message>
        <message id="TfrmExportWizard.colURL">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmExportWizard.colType">
            <source>Type</source>
            <translation>Typ</translation>
        </message>
        <message id="TfrmExportWizard.colPath">
            <source>Path</source>
            <translation>Pfad</translation>
        </message>
        <message id="TfrmExportWizard.acCheckAll">
            <source>Check All</source>
            <translation>Alle markieren</translation>
        </message>
        <message id="TfrmExportWizard.acUncheckAll">
            <source>Uncheck All</source>
            <translation>Alle Markierungen aufheben</translation>
        </message>
        <message id="TfrmExportWizard.acInvertSelection">
            <source>Invert Selection</source>
            <translation>Auswahl umkehren</translation>
        </message>
        <message id="TfrmExportWizard.IDS_3">
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
        <message id="TfrmExportWizard.IDS_4">
            <source>Importance</source>
            <translation>Wichtigkeit</translation>
        </message>
        <message id="TfrmExportWizard.IDS_5">
            <source>Password</source>
            <translation>Passwort</translation>
        </message>
        <message id="TfrmExportWizard.IDS_6">
            <source>Last modified</source>
            <translation>Zuletzt geändert</translation>
        </message>
        <message id="TfrmExportWizard.IDS_7">
            <source>Expiry Date</source>
            <translation>Ablaufdatum</translation>
        </message>
        <message id="TfrmExportWizard.IDS_8">
            <source>User Name</source>
            <translation>Benutzername</translation>
        </message>
        <message id="TfrmExportWizard.IDS_9">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmExportWizard.IDS_10">
            <source>Comments</source>
            <translation>Kommentare</translation>
        </message>
        <message id="TfrmExportWizard.IDS_11">
            <source>Category</source>
            <translation>Kategorie</translation>
        </message>
        <message id="TfrmExportWizard.IDS_117">
            <source>Tags</source>
            <translation>Schlagwörter</translation>
        </message>
        <message id="TfrmExportWizard.IDS_118">
            <source>Author</source>
            <translation>Autor</translation>
        </message>
        <message id="TfrmExportWizard.strSHigh">
            <source>High</source>
            <translation>Hoch</translation>
        </message>
        <message id="TfrmExportWizard.strSMedium">
            <source>Medium</source>
            <translation>Mittel</translation>
        </message>
        <message id="TfrmExportWizard.strSLow">
            <source>Low</source>
            <translation>Niedrig</translation>
        </message>
        <message id="TfrmExportWizard.strSImportance">
            <source>Importance:</source>
            <translation>Wichtigkeit:</translation>
        </message>
        <message id="TfrmExportWizard.strSExpiryDate">
            <source>Expiry date:</source>
            <translation>Ablaufdatum:</translation>
        </message>
        <message id="TfrmExportWizard.strSComments">
            <source>Comments:</source>
            <translation>Kommentare:</translation>
        </message>
        <message id="TfrmExportWizard.strSCategory">
            <source>Category:</source>
            <translation>Kategorie:</translation>
        </message>
        <message id="TfrmExportWizard.strSLastModified">
            <source>Last modified:</source>
            <translation>Zuletzt geändert:</translation>
        </message>
    </context>
    <context>
        <name>TfrmExtKeyGenerator</name>
        <message id="TfrmExtKeyGenerator.Caption">
            <source>Key file generator</source>
            <translation>Schlüsseldatei-Generator</translation>
        </message>
        <message id="TfrmExtKeyGenerator.lblGenerator">
            <source>Move the mouse over this area to generate random data:</source>
            <translation>Bewegen Sie die Maus über diesen Bereich, um Zufallsdaten zu erzeugen:</translation>
        </message>
        <message id="TfrmExtKeyGenerator.lblKeyData">
            <source>Key data:</source>
            <translation>Schlüsseldaten:</translation>
        </message>
        <message id="TfrmExtKeyGenerator.lblSaveFile">
            <source>Save key in file:</source>
            <translation>Schlüssel in Datei speichern:</translation>
        </message>
        <message id="TfrmExtKeyGenerator.btnSave">
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message id="TfrmExtKeyGenerator.btnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message id="TfrmExtKeyGenerator.SaveDialog.Filter">
            <source>Key files (*.nvk)|*.nvk|All Files (*.*)|*.*</source>
            <translation>Schlüsseldateien (*.nvk)|*.nvk|Alle Dateien (*.*)|*.*</translation>
        </message>
        <message id="TfrmExtKeyGenerator.txtErrorOpeningFile">
            <source>Cannot load the key file &quot;%s&quot;.</source>
            <translation>Die Schlüsseldatei &quot;%s&quot; kann nicht geladen werden.</translation>
        </message>
        <message id="TfrmExtKeyGenerator.txtErrorSavingFile">
            <source>Cannot save the key file &quot;%s&quot;.</source>
            <translation>Die Schlüsseldatei &quot;%s&quot; kann nicht gespeichert werden.</translation>
        </message>
        <message id="TfrmExtKeyGenerator.txtError">
            <source>Error: %s</source>
            <translation>Fehler: %s</translation>
        </message>
        <message id="TfrmExtKeyGenerator.txtExistsDefault">
            <source>A file named %s already exists. Do you want to overwrite it?</source>
            <translation>Eine Datei mit dem Namen %s ist bereits vorhanden. Möchten Sie sie überschreiben?</translation>
        </message>
        <message id="TfrmExtKeyGenerator.txtFileNotFound">
            <source>The system cannot find the file specified.</source>
            <translation>Das System kann die angegebene Datei nicht finden.</translation>
        </message>
        <message id="TfrmExtKeyGenerator.txtInvalidData">
            <source>The data is invalid.</source>
            <translation>Die Daten sind unzulässig.</translation>
        </message>
    </context>
    <context>
        <name>TfrmExternalPassword</name>
        <message id="TfrmExternalPassword.Caption">
            <source>Action required</source>
            <translation>Aktion erforderlich</translation>
        </message>
        <message id="TfrmExternalPassword.Label1">
            <source>Set password for inbound connections</source>
            <translation>Passwort für eingehende Verbindungen festlegen</translation>
        </message>
        <message id="TfrmExternalPassword.lblPrevent">
            <source>For enhanced security, we recommend setting an additional password for accessing Norvane from browser extensions. </source>
            <translation>Für mehr Sicherheit empfehlen wir, ein zusätzliches Passwort für den Zugriff von Browsererweiterungen auf Norvane festzulegen. </translation>
        </message>
        <message id="TfrmExternalPassword.lblOldPassword">
            <source>Current password:</source>
            <translation>Aktuelles Passwort:</translation>
        </message>
        <message id="TfrmExternalPassword.lblNewPassword">
            <source>Enter new password:</source>
            <translation>Neues Passwort eingeben:</translation>
        </message>
        <message id="TfrmExternalPassword.lblConfirmPassword">
            <source>Confirm password:</source>
            <translation>Passwort bestätigen:</translation>
        </message>
        <message id="TfrmExternalPassword.lblUseAddOnPassword">
            <source>Protect access with a password</source>
            <translation>Zugriff mit einem Passwort schützen</translation>
        </message>
        <message id="TfrmExternalPassword.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmExternalPassword.bbnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message id="TfrmExternalPassword.IDS_0">
            <source>Please enter your current password.</source>
            <translation>Bitte geben Sie Ihr aktuelles Passwort ein.</translation>
        </message>
        <message id="TfrmExternalPassword.IDS_1">
            <source>Invalid password. Please try again.</source>
            <translation>Ungültiges Passwort. Bitte versuchen Sie es erneut.</translation>
        </message>
        <message id="TfrmExternalPassword.IDS_2">
            <source>The entered passwords do not match.</source>
            <translation>Die eingegebenen Passwörter stimmen nicht überein.</translation>
        </message>
        <message id="TfrmExternalPassword.IDS_3">
            <source>Remove password for inbound connections</source>
            <translation>Passwort für eingehende Verbindungen entfernen</translation>
        </message>
        <message id="TfrmExternalPassword.IDS_4">
            <source>Please enter your current password to proceed.</source>
            <translation>Bitte geben Sie Ihr aktuelles Passwort ein, um fortzufahren.</translation>
        </message>
        <message id="TfrmExternalPassword.IDS_5A">
            <source>Hide virtual keyboard</source>
            <translation>Bildschirmtastatur ausblenden</translation>
        </message>
        <message id="TfrmExternalPassword.IDS_6A">
            <source>Show virtual keyboard</source>
            <translation>Bildschirmtastatur anzeigen</translation>
        </message>
    </context>
    <context>
        <name>TfrmFileProps</name>
        <message id="TfrmFileProps.Caption">
            <source>%s Properties</source>
            <translation>Eigenschaften von %s</translation>
        </message>
        <message id="TfrmFileProps.tsGeneral">
            <source>General</source>
            <translation>Allgemein</translation>
        </message>
        <message id="TfrmFileProps.tsContent">
            <source>Content</source>
            <translation>Inhalt</translation>
        </message>
        <message id="TfrmFileProps.tsAdvanced">
            <source>Advanced</source>
            <translation>Erweitert</translation>
        </message>
        <message id="TfrmFileProps.tsNotes">
            <source>Notes</source>
            <translation>Notizen</translation>
        </message>
        <message id="TfrmFileProps.tsBackup">
            <source>Backup</source>
            <translation>Sicherung</translation>
        </message>
        <message id="TfrmFileProps.tsEntries">
            <source>Entries</source>
            <translation>Einträge</translation>
        </message>
        <message id="TfrmFileProps.imgIcon.Hint">
            <source>Change icon</source>
            <translation>Symbol ändern</translation>
        </message>
        <message id="TfrmFileProps.lblPathCaption">
            <source>Location:</source>
            <translation>Speicherort:</translation>
        </message>
        <message id="TfrmFileProps.lblSizeCaption">
            <source>Size:</source>
            <translation>Größe:</translation>
        </message>
        <message id="TfrmFileProps.lblModifiedCaption">
            <source>Last modified:</source>
            <translation>Zuletzt geändert:</translation>
        </message>
        <message id="TfrmFileProps.lblAuthCaption">
            <source>Authentication:</source>
            <translation>Authentifizierung:</translation>
        </message>
        <message id="TfrmFileProps.atPasswordOnly">
            <source>Master password</source>
            <translation>Master-Passwort</translation>
        </message>
        <message id="TfrmFileProps.atPasswordAndExtKey">
            <source>Master password and key file</source>
            <translation>Master-Passwort und Schlüsseldatei</translation>
        </message>
        <message id="TfrmFileProps.atExtKeyOnly">
            <source>Key file</source>
            <translation>Schlüsseldatei</translation>
        </message>
        <message id="TfrmFileProps.btnChangeAuth">
            <source>Change</source>
            <translation>Ändern</translation>
        </message>
        <message id="TfrmFileProps.chkCompressed">
            <source>Use compression to reduce the Database size</source>
            <translation>Komprimierung verwenden, um die Datenbank zu verkleinern</translation>
        </message>
        <message id="TfrmFileProps.lblContainsCaption">
            <source>Contains:</source>
            <translation>Enthält:</translation>
        </message>
        <message id="TfrmFileProps.grpObjects">
            <source> Database objects: </source>
            <translation> Datenbankobjekte: </translation>
        </message>
        <message id="TfrmFileProps.lblCustomIconsCaption">
            <source>Custom icons:</source>
            <translation>Eigene Symbole:</translation>
        </message>
        <message id="TfrmFileProps.btnEditIcons">
            <source>Delete icons</source>
            <translation>Symbole löschen</translation>
        </message>
        <message id="TfrmFileProps.btnRebuildIcons">
            <source>Update icons</source>
            <translation>Symbole aktualisieren</translation>
        </message>
        <message id="TfrmFileProps.lblAttachmentsCaption">
            <source>Attachments:</source>
            <translation>Anhänge:</translation>
        </message>
        <message id="TfrmFileProps.btnEditAttachments">
            <source>Delete attachments</source>
            <translation>Anhänge löschen</translation>
        </message>
        <message id="TfrmFileProps.lblIgnoredCaption">
            <source>Ignored URLs:</source>
            <translation>Ignorierte URLs:</translation>
        </message>
        <message id="TfrmFileProps.btnIgnored">
            <source>Edit URLs</source>
            <translation>URLs bearbeiten</translation>
        </message>
        <message id="TfrmFileProps.grpHistory">
            <source> History: </source>
            <translation> Verlauf: </translation>
        </message>
        <message id="TfrmFileProps.chkKeepHistory">
            <source>Keep history of password changes</source>
            <translation>Verlauf der Passwortänderungen behalten</translation>
        </message>
        <message id="TfrmFileProps.lblMaxHistory">
            <source>Max. number of changes in history:</source>
            <translation>Max. Anzahl der Änderungen im Verlauf:</translation>
        </message>
        <message id="TfrmFileProps.btnClearHistory">
            <source>Delete history</source>
            <translation>Verlauf löschen</translation>
        </message>
        <message id="TfrmFileProps.grpRecycle">
            <source> Recycle Bin: </source>
            <translation> Papierkorb: </translation>
        </message>
        <message id="TfrmFileProps.rbRecycleDelete">
            <source>Delete entries immediately</source>
            <translation>Einträge sofort löschen</translation>
        </message>
        <message id="TfrmFileProps.rbRecycleKeep">
            <source>Move entries to the Recycle Bin</source>
            <translation>Einträge in den Papierkorb verschieben</translation>
        </message>
        <message id="TfrmFileProps.lblRecycleKeepNumber">
            <source>Max. number of objects in the Recycle Bin:</source>
            <translation>Max. Anzahl der Objekte im Papierkorb:</translation>
        </message>
        <message id="TfrmFileProps.btnEmptyRecycleBin">
            <source>Empty Recycle Bin</source>
            <translation>Papierkorb leeren</translation>
        </message>
        <message id="TfrmFileProps.grpPolicy">
            <source> Passwords policy: </source>
            <translation> Passwortrichtlinie: </translation>
        </message>
        <message id="TfrmFileProps.chkPolicyForce">
            <source>Force new/edited passwords to comply with the following policies: </source>
            <translation>Neue/geänderte Passwörter müssen diese Richtlinien erfüllen: </translation>
        </message>
        <message id="TfrmFileProps.lblMustInclude">
            <source>Password must include:</source>
            <translation>Passwort muss enthalten:</translation>
        </message>
        <message id="TfrmFileProps.chkboxLowercase">
            <source>Lowercase</source>
            <translation>Kleinbuchstaben</translation>
        </message>
        <message id="TfrmFileProps.ChkBoxUppercase">
            <source>Uppercase</source>
            <translation>Großbuchstaben</translation>
        </message>
        <message id="TfrmFileProps.chkBoxNumbers">
            <source>Numbers</source>
            <translation>Ziffern</translation>
        </message>
        <message id="TfrmFileProps.chkBoxSpecialChr">
            <source>Special</source>
            <translation>Sonderzeichen</translation>
        </message>
        <message id="TfrmFileProps.rbAllSymbolGroups">
            <source>All selected character types</source>
            <translation>Alle ausgewählten Zeichentypen</translation>
        </message>
        <message id="TfrmFileProps.rbAtLeastSymbols">
            <source>At least </source>
            <translation>Mindestens </translation>
        </message>
        <message id="TfrmFileProps.lblOfSelected">
            <source>of the selected character types</source>
            <translation>der ausgewählten Zeichentypen</translation>
        </message>
        <message id="TfrmFileProps.lblMinLength">
            <source>Minimum length:</source>
            <translation>Mindestlänge:</translation>
        </message>
        <message id="TfrmFileProps.lblCharacters">
            <source>characters</source>
            <translation>Zeichen</translation>
        </message>
        <message id="TfrmFileProps.chkDictionary">
            <source>Check password resistance to dictionary attacks</source>
            <translation>Passwort auf Widerstand gegen Wörterbuchangriffe prüfen</translation>
        </message>
        <message id="TfrmFileProps.ckbViewAsText">
            <source>Passwords hidden by default</source>
            <translation>Passwörter standardmäßig verborgen</translation>
        </message>
        <message id="TfrmFileProps.lblComment">
            <source>Comment:</source>
            <translation>Kommentar:</translation>
        </message>
        <message id="TfrmFileProps.lblHint">
            <source>Hint:</source>
            <translation>Hinweis:</translation>
        </message>
        <message id="TfrmFileProps.grpEntries">
            <source> Supported entry types:</source>
            <translation> Unterstützte Eintragstypen:</translation>
        </message>
        <message id="TfrmFileProps.grpBackupLocations">
            <source> Remote backup locations: </source>
            <translation> Orte der Sicherungskopien: </translation>
        </message>
        <message id="TfrmFileProps.rbFTP">
            <source>Server:</source>
            <translation>Server:</translation>
        </message>
        <message id="TfrmFileProps.btnManageServers">
            <source>Manage Servers</source>
            <translation>Server verwalten</translation>
        </message>
        <message id="TfrmFileProps.rbLocal">
            <source>Local System:</source>
            <translation>Lokales System:</translation>
        </message>
        <message id="TfrmFileProps.edtUSBFileRightButton.Hint">
            <source>Browse for a folder</source>
            <translation>Ordner auswählen</translation>
        </message>
        <message id="TfrmFileProps.grpBackupSettings">
            <source> Remote backup settings: </source>
            <translation> Einstellungen der Sicherungskopien: </translation>
        </message>
        <message id="TfrmFileProps.chkCreateAuto">
            <source>Create automatic backup every:</source>
            <translation>Automatische Sicherungskopie alle:</translation>
        </message>
        <message id="TfrmFileProps.lblInterval">
            <source>days</source>
            <translation>Tage</translation>
        </message>
        <message id="TfrmFileProps.btnCreate">
            <source>Create Backup</source>
            <translation>Sicherungskopie erstellen</translation>
        </message>
        <message id="TfrmFileProps.IDS_10">
            <source>Error creating remote backup:</source>
            <translation>Fehler beim Erstellen der Sicherungskopie:</translation>
        </message>
        <message id="TfrmFileProps.IDS_11">
            <source>Backup &quot;%s&quot; successfully created.</source>
            <translation>Sicherungskopie &quot;%s&quot; wurde erstellt.</translation>
        </message>
        <message id="TfrmFileProps.Button1">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmFileProps.Button2">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message id="TfrmFileProps.IDS_0">
            <source>%d folders, %d passwords [%d expired]</source>
            <translation>%d Ordner, %d Passwörter [%d abgelaufen]</translation>
        </message>
        <message id="TfrmFileProps.IDS_2">
            <source>Are you sure you want to delete all the history changes?</source>
            <translation>Möchten Sie wirklich den gesamten Änderungsverlauf löschen?</translation>
        </message>
        <message id="TfrmFileProps.IDS_3">
            <source>Are you sure you want to delete all the attachments?</source>
            <translation>Möchten Sie wirklich alle Anhänge löschen?</translation>
        </message>
        <message id="TfrmFileProps.IDS_4">
            <source>At least one symbol type must be selected!</source>
            <translation>Mindestens ein Zeichentyp muss ausgewählt sein!</translation>
        </message>
        <message id="TfrmFileProps.IDS_5">
            <source>Are you sure you want to delete all the custom icons?</source>
            <translation>Möchten Sie wirklich alle eigenen Symbole löschen?</translation>
        </message>
        <message id="TfrmFileProps.IDS_6">
            <source>%d (%d KB)</source>
            <translation>%d (%d KB)</translation>
        </message>
        <message id="TfrmFileProps.IDS_7">
            <source>Ignored Websites</source>
            <translation>Ignorierte Websites</translation>
        </message>
        <message id="TfrmFileProps.IDS_8">
            <source>The browser add-ons are not used with the following sites:</source>
            <translation>Die Browser-Add-ons werden auf diesen Websites nicht verwendet:</translation>
        </message>
        <message id="TfrmFileProps.IDS_9">
            <source>(Hint: You may use the wildcard * in the URLs.)</source>
            <translation>(Tipp: Sie können den Platzhalter * in den URLs verwenden.)</translation>
        </message>
        <message id="TfrmFileProps.IDS_17">
            <source>Not available</source>
            <translation>Nicht verfügbar</translation>
        </message>
        <message id="TfrmFileProps.txtSizeKB">
            <source>%f KB</source>
            <translation>%f KB</translation>
        </message>
        <message id="TfrmFileProps.txtReadOnly">
            <source>[Read Only]</source>
            <translation>[Schreibgeschützt]</translation>
        </message>
        <message id="TfrmFileProps.txtNoBackupTarget">
            <source>No backup location is set for this database.</source>
            <translation>Für diese Datenbank ist kein Sicherungsort festgelegt.</translation>
        </message>
        <message id="TfrmFileProps.txtPlainFtpBackup">
            <source>Warning: the backup was sent over FTP without encryption.</source>
            <translation>Warnung: Die Sicherung wurde unverschlüsselt per FTP übertragen.</translation>
        </message>
    </context>
    <context>
        <name>TfrmGlobalFields</name>
        <message id="TfrmGlobalFields.Caption">
            <source>Global fields</source>
            <translation>Globale Felder</translation>
        </message>
        <message id="TfrmGlobalFields.acAdd">
            <source>Add</source>
            <translation>Hinzufügen</translation>
        </message>
        <message id="TfrmGlobalFields.acEDit">
            <source>Edit</source>
            <translation>Bearbeiten</translation>
        </message>
        <message id="TfrmGlobalFields.acDelete">
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message id="TfrmGlobalFields.acUp">
            <source>Up</source>
            <translation>Nach oben</translation>
        </message>
        <message id="TfrmGlobalFields.acUp.Hint">
            <source>Move up</source>
            <translation>Nach oben</translation>
        </message>
        <message id="TfrmGlobalFields.acDown">
            <source>Down</source>
            <translation>Nach unten</translation>
        </message>
        <message id="TfrmGlobalFields.acDown.Hint">
            <source>Move down</source>
            <translation>Nach unten</translation>
        </message>
        <message id="TfrmGlobalFields.acHide">
            <source>Hide</source>
            <translation>Verbergen</translation>
        </message>
        <message id="TfrmGlobalFields.bbnOk">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmGlobalFields.bbnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message id="TfrmGlobalFields.colName">
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message id="TfrmGlobalFields.colValue">
            <source>Value</source>
            <translation>Wert</translation>
        </message>
        <message id="TfrmGlobalFields.IDS_4">
            <source>This will delete the selected custom field (%s). Continue?</source>
            <translation>Das ausgewählte benutzerdefinierte Feld (%s) wird gelöscht. Fortfahren?</translation>
        </message>
        <message id="TfrmGlobalFields.IDS_8">
            <source>New field</source>
            <translation>Neues Feld</translation>
        </message>
    </context>
    <context>
        <name>TfrmGrantAccess</name>
        <message id="TfrmGrantAccess.Caption">
            <source>Grant access</source>
            <translation>Zugriff gewähren</translation>
        </message>
        <message id="TfrmGrantAccess.lblHeading">
            <source>Grant access to another user of Norvane Enterprise Server.</source>
            <translation>Einem anderen Benutzer von Norvane Enterprise Server Zugriff gewähren.</translation>
        </message>
        <message id="TfrmGrantAccess.lblInfo">
            <source>Select a user you want to authorize for the entry, specifying the time limit and access level.</source>
            <translation>Wählen Sie den Benutzer, den Sie für den Eintrag berechtigen möchten, und legen Sie Zeitraum und Zugriffsstufe fest.</translation>
        </message>
        <message id="TfrmGrantAccess.colAccount">
            <source>Account</source>
            <translation>Konto</translation>
        </message>
        <message id="TfrmGrantAccess.colName">
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message id="TfrmGrantAccess.colEmail">
            <source>Email</source>
            <translation>E-Mail</translation>
        </message>
        <message id="TfrmGrantAccess.colFullName">
            <source>Full name</source>
            <translation>Vollständiger Name</translation>
        </message>
        <message id="TfrmGrantAccess.chkValidFrom">
            <source>Valid from:</source>
            <translation>Gültig ab:</translation>
        </message>
        <message id="TfrmGrantAccess.chkValidTo">
            <source>Valid to:</source>
            <translation>Gültig bis:</translation>
        </message>
        <message id="TfrmGrantAccess.chkUse">
            <source>Use</source>
            <translation>Verwenden</translation>
        </message>
        <message id="TfrmGrantAccess.chkRead">
            <source>Read</source>
            <translation>Lesen</translation>
        </message>
        <message id="TfrmGrantAccess.chkModify">
            <source>Modify</source>
            <translation>Ändern</translation>
        </message>
        <message id="TfrmGrantAccess.chkDelete">
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message id="TfrmGrantAccess.lblSealHeading">
            <source>Sealed access</source>
            <translation>Versiegelter Zugriff</translation>
        </message>
        <message id="TfrmGrantAccess.lblSealInfo">
            <source>You can optionally seal the entry. To access a sealed entry for the first time, the user will have to get approval from one of the specified persons.</source>
            <translation>Sie können den Eintrag versiegeln. Für den ersten Zugriff auf einen versiegelten Eintrag braucht der Benutzer die Freigabe einer der angegebenen Personen.</translation>
        </message>
        <message id="TfrmGrantAccess.chkSeal">
            <source>Seal access to the object</source>
            <translation>Zugriff auf das Objekt versiegeln</translation>
        </message>
        <message id="TfrmGrantAccess.grpApprovers">
            <source> Approval required from one of these users:</source>
            <translation> Freigabe durch einen dieser Benutzer nötig:</translation>
        </message>
        <message id="TfrmGrantAccess.btnAdd">
            <source>Add </source>
            <translation>Hinzufügen </translation>
        </message>
        <message id="TfrmGrantAccess.btnDelete">
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message id="TfrmGrantAccess.btnBack">
            <source>&lt; &amp;Back</source>
            <translation>&lt; &amp;Zurück</translation>
        </message>
        <message id="TfrmGrantAccess.bbnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message id="TfrmGrantAccess.IDS_0">
            <source>%s has no Email address defined and will not receive notification. Do you really want to add the user?</source>
            <translation>%s hat keine E-Mail-Adresse und erhält keine Benachrichtigung. Möchten Sie den Benutzer wirklich hinzufügen?</translation>
        </message>
        <message id="TfrmGrantAccess.IDS_3">
            <source>&amp;Next &gt;</source>
            <translation>&amp;Weiter &gt;</translation>
        </message>
        <message id="TfrmGrantAccess.IDS_4">
            <source>&amp;Finish</source>
            <translation>&amp;Fertig stellen</translation>
        </message>
    </context>
    <context>
        <name>TfrmGroupProps</name>
        <message id="TfrmGroupProps.Caption">
            <source>%s Properties</source>
            <translation>Eigenschaften von %s</translation>
        </message>
        <message id="TfrmGroupProps.lblName">
            <source>Name:</source>
            <translation>Name:</translation>
        </message>
        <message id="TfrmGroupProps.lblLocationCaption">
            <source>Location:</source>
            <translation>Ort:</translation>
        </message>
        <message id="TfrmGroupProps.lblContainsCaption">
            <source>Contains:</source>
            <translation>Enthält:</translation>
        </message>
        <message id="TfrmGroupProps.lblCategory">
            <source>Category:</source>
            <translation>Kategorie:</translation>
        </message>
        <message id="TfrmGroupProps.lblComments">
            <source>Comments:</source>
            <translation>Kommentare:</translation>
        </message>
        <message id="TfrmGroupProps.btnChangeIcon">
            <source>Change icon</source>
            <translation>Symbol ändern</translation>
        </message>
        <message id="TfrmGroupProps.btnDefIcon">
            <source>Reset icon</source>
            <translation>Symbol zurücksetzen</translation>
        </message>
        <message id="TfrmGroupProps.btnSelCat">
            <source>Select</source>
            <translation>Auswählen</translation>
        </message>
        <message id="TfrmGroupProps.bbnOk">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmGroupProps.bbnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message id="TfrmGroupProps.IDS_0">
            <source>%d folders, %d passwords [%d expired]</source>
            <translation>%d Ordner, %d Passwörter [%d abgelaufen]</translation>
        </message>
        <message id="TfrmGroupProps.IDS_1">
            <source>The following parameter is being changed:
  Category
Would you like to apply the change to all sub-items?</source>
            <translation>Der folgende Parameter wird geändert:
  Kategorie
Möchten Sie die Änderung auf alle Unterelemente anwenden?</translation>
        </message>
        <message id="TfrmGroupProps.IDS_2">
            <source>Edit categories</source>
            <translation>Kategorien bearbeiten</translation>
        </message>
        <message id="TfrmGroupProps.IDS_3">
            <source>Categories</source>
            <translation>Kategorien</translation>
        </message>
        <message id="TfrmGroupProps.IDS_3a">
            <source>Error updating item on server.</source>
            <translation>Fehler beim Aktualisieren des Elements auf dem Server.</translation>
        </message>
    </context>
    <context>
        <name>TfrmHTMLReport</name>
        <message id="TfrmHTMLReport.Caption">
            <source>Print Entries</source>
            <translation>Einträge drucken</translation>
        </message>
        <message id="TfrmHTMLReport.IDS_5">
            <source>Attachment:</source>
            <translation>Anhang:</translation>
        </message>
        <message id="TfrmHTMLReport.IDS_6">
            <source>Page %d of %d</source>
            <translation>Seite %d von %d</translation>
        </message>
        <message id="TfrmHTMLReport.strSUsername">
            <source>User name</source>
            <translation>Benutzername</translation>
        </message>
        <message id="TfrmHTMLReport.strSPassword">
            <source>Password</source>
            <translation>Passwort</translation>
        </message>
        <message id="TfrmHTMLReport.strSLastModified">
            <source>Last modified:</source>
            <translation>Zuletzt geändert:</translation>
        </message>
        <message id="TfrmHTMLReport.strSExpiryDate">
            <source>Expiry date:</source>
            <translation>Ablaufdatum:</translation>
        </message>
        <message id="TfrmHTMLReport.strSImportance">
            <source>Importance:</source>
            <translation>Wichtigkeit:</translation>
        </message>
        <message id="TfrmHTMLReport.strSComments">
            <source>Comments:</source>
            <translation>Kommentare:</translation>
        </message>
        <message id="TfrmHTMLReport.strSCategory">
            <source>Category:</source>
            <translation>Kategorie:</translation>
        </message>
        <message id="TfrmHTMLReport.strSTags">
            <source>Tags:</source>
            <translation>Tags:</translation>
        </message>
        <message id="TfrmHTMLReport.strSAuthor">
            <source>Author:</source>
            <translation>Autor:</translation>
        </message>
        <message id="TfrmHTMLReport.txtUnableToWrite">
            <source>Unable to write to %s</source>
            <translation>In %s kann nicht geschrieben werden</translation>
        </message>
        <message id="TfrmHTMLReport.txtNoPrinter">
            <source>No printer driver is currently installed.</source>
            <translation>Es ist zurzeit kein Druckertreiber installiert.</translation>
        </message>
        <message id="TfrmHTMLReport.txtPrinterFailed">
            <source>The printer could not print the pages.</source>
            <translation>Der Drucker konnte die Seiten nicht drucken.</translation>
        </message>
        <message id="TfrmHTMLReport.txtPdfFiles">
            <source>PDF files (*.pdf)</source>
            <translation>PDF-Dateien (*.pdf)</translation>
        </message>
        <message id="TfrmHTMLReport.grpEntries">
            <source>Print entries</source>
            <translation>Einträge drucken</translation>
        </message>
        <message id="TfrmHTMLReport.grpFields">
            <source>Print fields</source>
            <translation>Felder drucken</translation>
        </message>
        <message id="TfrmHTMLReport.rbPrintAll">
            <source>All passwords</source>
            <translation>Alle Passwörter</translation>
        </message>
        <message id="TfrmHTMLReport.rbPrintSelected">
            <source>Selected passwords:</source>
            <translation>Ausgewählte Passwörter:</translation>
        </message>
        <message id="TfrmHTMLReport.chkRecursive">
            <source>Include sub-folders</source>
            <translation>Unterordner einbeziehen</translation>
        </message>
        <message id="TfrmHTMLReport.colName">
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message id="TfrmHTMLReport.lblSortColumn">
            <source>Ordered by:</source>
            <translation>Sortiert nach:</translation>
        </message>
        <message id="TfrmHTMLReport.lblSortOrder">
            <source>Direction:</source>
            <translation>Richtung:</translation>
        </message>
        <message id="TfrmHTMLReport.sort0">
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
        <message id="TfrmHTMLReport.sort1">
            <source>Importance</source>
            <translation>Wichtigkeit</translation>
        </message>
        <message id="TfrmHTMLReport.sort2">
            <source>Password</source>
            <translation>Passwort</translation>
        </message>
        <message id="TfrmHTMLReport.sort3">
            <source>Modification Date</source>
            <translation>Änderungsdatum</translation>
        </message>
        <message id="TfrmHTMLReport.sort4">
            <source>Expiration Date</source>
            <translation>Ablaufdatum</translation>
        </message>
        <message id="TfrmHTMLReport.sort5">
            <source>User Name</source>
            <translation>Benutzername</translation>
        </message>
        <message id="TfrmHTMLReport.sort6">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmHTMLReport.sort7">
            <source>Comment</source>
            <translation>Kommentar</translation>
        </message>
        <message id="TfrmHTMLReport.sort8">
            <source>Category</source>
            <translation>Kategorie</translation>
        </message>
        <message id="TfrmHTMLReport.txtAscending">
            <source>ascending</source>
            <translation>aufsteigend</translation>
        </message>
        <message id="TfrmHTMLReport.txtDescending">
            <source>descending</source>
            <translation>absteigend</translation>
        </message>
        <message id="TfrmHTMLReport.tbCheckAll">
            <source>Check All</source>
            <translation>Alle markieren</translation>
        </message>
        <message id="TfrmHTMLReport.tbUncheckAll">
            <source>Uncheck All</source>
            <translation>Alle Markierungen aufheben</translation>
        </message>
        <message id="TfrmHTMLReport.TBXItem3">
            <source>Invert Selection</source>
            <translation>Auswahl umkehren</translation>
        </message>
        <message id="TfrmHTMLReport.tbxIcons">
            <source>Icons</source>
            <translation>Symbole</translation>
        </message>
        <message id="TfrmHTMLReport.tbxSmallIcons">
            <source>Small Icons</source>
            <translation>Kleine Symbole</translation>
        </message>
        <message id="TfrmHTMLReport.tbxList">
            <source>List</source>
            <translation>Liste</translation>
        </message>
        <message id="TfrmHTMLReport.tbxDetails">
            <source>Details</source>
            <translation>Details</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxDescription">
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxImportance">
            <source>Importance</source>
            <translation>Wichtigkeit</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxPass">
            <source>Password</source>
            <translation>Passwort</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxCreation">
            <source>Last modified</source>
            <translation>Zuletzt geändert</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxExpiry">
            <source>Expiry date</source>
            <translation>Ablaufdatum</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxUser">
            <source>User name</source>
            <translation>Benutzername</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxUrl">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxComment">
            <source>Comment</source>
            <translation>Kommentar</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxCategory">
            <source>Category</source>
            <translation>Kategorie</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxCustomFields">
            <source>Custom Fields</source>
            <translation>Benutzerdefinierte Felder</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxTANs">
            <source>TANs</source>
            <translation>TANs</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxAttachments">
            <source>Attachments</source>
            <translation>Anhänge</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxType">
            <source>Type</source>
            <translation>Typ</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxLastAccessed">
            <source>Last accessed</source>
            <translation>Letzter Zugriff</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxTags">
            <source>Tags</source>
            <translation>Tags</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxAuthor">
            <source>Author</source>
            <translation>Autor</translation>
        </message>
        <message id="TfrmHTMLReport.grpGeneral">
            <source>General</source>
            <translation>Allgemein</translation>
        </message>
        <message id="TfrmHTMLReport.lblTitle">
            <source>Title:</source>
            <translation>Titel:</translation>
        </message>
        <message id="TfrmHTMLReport.rbPortrait">
            <source>Portrait orientation</source>
            <translation>Hochformat</translation>
        </message>
        <message id="TfrmHTMLReport.rbLandscape">
            <source>Landscape orientation</source>
            <translation>Querformat</translation>
        </message>
        <message id="TfrmHTMLReport.grpMargins">
            <source>Margins (mm)</source>
            <translation>Ränder (mm)</translation>
        </message>
        <message id="TfrmHTMLReport.lblLeft">
            <source>Left:</source>
            <translation>Links:</translation>
        </message>
        <message id="TfrmHTMLReport.lblTop">
            <source>Top:</source>
            <translation>Oben:</translation>
        </message>
        <message id="TfrmHTMLReport.lblRight">
            <source>Right:</source>
            <translation>Rechts:</translation>
        </message>
        <message id="TfrmHTMLReport.lblBottom">
            <source>Bottom:</source>
            <translation>Unten:</translation>
        </message>
        <message id="TfrmHTMLReport.grpFonts">
            <source>Fonts</source>
            <translation>Schriftarten</translation>
        </message>
        <message id="TfrmHTMLReport.lblTitleFont">
            <source>Title:</source>
            <translation>Titel:</translation>
        </message>
        <message id="TfrmHTMLReport.lblGroupsFont">
            <source>Folders:</source>
            <translation>Ordner:</translation>
        </message>
        <message id="TfrmHTMLReport.lblEntriesFont">
            <source>Entries:</source>
            <translation>Einträge:</translation>
        </message>
        <message id="TfrmHTMLReport.txtClickFont">
            <source>Click here to change the font.</source>
            <translation>Hier klicken, um die Schriftart zu ändern.</translation>
        </message>
        <message id="TfrmHTMLReport.btnPrint">
            <source>Print</source>
            <translation>Drucken</translation>
        </message>
        <message id="TfrmHTMLReport.btnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message id="TfrmHTMLReport.acFirst">
            <source>First</source>
            <translation>Erste</translation>
        </message>
        <message id="TfrmHTMLReport.acFirst.Hint">
            <source>First page</source>
            <translation>Erste Seite</translation>
        </message>
        <message id="TfrmHTMLReport.acPrevious">
            <source>Previous page</source>
            <translation>Vorherige Seite</translation>
        </message>
        <message id="TfrmHTMLReport.acPrevious.Hint">
            <source>Previous page</source>
            <translation>Vorherige Seite</translation>
        </message>
        <message id="TfrmHTMLReport.acNext">
            <source>Next</source>
            <translation>Nächste</translation>
        </message>
        <message id="TfrmHTMLReport.acNext.Hint">
            <source>Next page</source>
            <translation>Nächste Seite</translation>
        </message>
        <message id="TfrmHTMLReport.acLast">
            <source>Last</source>
            <translation>Letzte</translation>
        </message>
        <message id="TfrmHTMLReport.acLast.Hint">
            <source>Last page</source>
            <translation>Letzte Seite</translation>
        </message>
        <message id="TfrmHTMLReport.acZoomOut">
            <source>Zoom Out</source>
            <translation>Verkleinern</translation>
        </message>
        <message id="TfrmHTMLReport.acZoomIn">
            <source>Zoom In</source>
            <translation>Vergrößern</translation>
        </message>
        <message id="TfrmHTMLReport.tbZoom.Hint">
            <source>Zoom</source>
            <translation>Zoom</translation>
        </message>
        <message id="TfrmHTMLReport.txtPageFit">
            <source>Page Fit</source>
            <translation>Ganze Seite</translation>
        </message>
        <message id="TfrmHTMLReport.txtPageWidth">
            <source>Page Width</source>
            <translation>Seitenbreite</translation>
        </message>
        <message id="TfrmHTMLReport.acExport">
            <source>Export to PDF</source>
            <translation>Als PDF exportieren</translation>
        </message>
        <message id="TfrmHTMLReport.acViewContent">
            <source>Content</source>
            <translation>Inhalt</translation>
        </message>
        <message id="TfrmHTMLReport.acViewLayout">
            <source>Layout</source>
            <translation>Layout</translation>
        </message>
    </context>
    <context>
        <name>TfrmIgnoreSites</name>
        <message id="TfrmIgnoreSites.Caption">
            <source>Edit List</source>
            <translation>Liste bearbeiten</translation>
        </message>
        <message id="TfrmIgnoreSites.acAdd">
            <source>Add</source>
            <translation>Hinzufügen</translation>
        </message>
        <message id="TfrmIgnoreSites.acReplace">
            <source>Replace</source>
            <translation>Ersetzen</translation>
        </message>
        <message id="TfrmIgnoreSites.acDelete">
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message id="TfrmIgnoreSites.acClear">
            <source>Clear</source>
            <translation>Leeren</translation>
        </message>
        <message id="TfrmIgnoreSites.acLoadFromFile">
            <source>Load from file</source>
            <translation>Aus Datei laden</translation>
        </message>
        <message id="TfrmIgnoreSites.acSaveToFile">
            <source>Save to file</source>
            <translation>In Datei speichern</translation>
        </message>
        <message id="TfrmIgnoreSites.btnOk">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmIgnoreSites.bbnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message id="TfrmIgnoreSites.IDS_Filter">
            <source>Text Files (*.txt *.dat);;Any Files (*)</source>
            <translation>Textdateien (*.txt *.dat);;Alle Dateien (*)</translation>
        </message>
    </context>
    <context>
        <name>TfrmImageLstEditor</name>
        <message id="TfrmImageLstEditor.Caption">
            <source>Select icon</source>
            <translation>Symbol auswählen</translation>
        </message>
        <message id="TfrmImageLstEditor.TabSheetXP1">
            <source>Standard</source>
            <translation>Standard</translation>
        </message>
        <message id="TfrmImageLstEditor.TabSheetXP2">
            <source>Custom</source>
            <translation>Benutzerdefiniert</translation>
        </message>
        <message id="TfrmImageLstEditor.btnAdd">
            <source>Import</source>
            <translation>Importieren</translation>
        </message>
        <message id="TfrmImageLstEditor.btnExport">
            <source>Export</source>
            <translation>Exportieren</translation>
        </message>
        <message id="TfrmImageLstEditor.btnDelete">
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message id="TfrmImageLstEditor.btnClear">
            <source>Clear</source>
            <translation>Leeren</translation>
        </message>
        <message id="TfrmImageLstEditor.Label1">
            <source>View Size:</source>
            <translation>Ansichtsgröße:</translation>
        </message>
        <message id="TfrmImageLstEditor.IDS_Large">
            <source>Large</source>
            <translation>Groß</translation>
        </message>
        <message id="TfrmImageLstEditor.IDS_Small">
            <source>Small</source>
            <translation>Klein</translation>
        </message>
        <message id="TfrmImageLstEditor.bbnOk">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmImageLstEditor.bbnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message id="TfrmImageLstEditor.mifromFiles">
            <source>from Files</source>
            <translation>aus Dateien</translation>
        </message>
        <message id="TfrmImageLstEditor.fromLibrary1">
            <source>from Cache</source>
            <translation>aus dem Zwischenspeicher</translation>
        </message>
        <message id="TfrmImageLstEditor.fromURL1">
            <source>from URL</source>
            <translation>von URL</translation>
        </message>
        <message id="TfrmImageLstEditor.fromFile1">
            <source>Icons</source>
            <translation>Symbole</translation>
        </message>
        <message id="TfrmImageLstEditor.miExportall">
            <source>Export all</source>
            <translation>Alle exportieren</translation>
        </message>
        <message id="TfrmImageLstEditor.miExportselected">
            <source>Export selected</source>
            <translation>Auswahl exportieren</translation>
        </message>
        <message id="TfrmImageLstEditor.IDS_3">
            <source>Error updating image on server.</source>
            <translation>Fehler beim Aktualisieren des Bildes auf dem Server.</translation>
        </message>
        <message id="TfrmImageLstEditor.IDS_7">
            <source>Are you sure you want to delete the selected icon?</source>
            <translation>Möchten Sie das ausgewählte Symbol wirklich löschen?</translation>
        </message>
        <message id="TfrmImageLstEditor.IDS_8">
            <source>Are you sure you want to delete all custom icons?</source>
            <translation>Möchten Sie wirklich alle benutzerdefinierten Symbole löschen?</translation>
        </message>
        <message id="TfrmImageLstEditor.IDS_10">
            <source>Error downloading URL.</source>
            <translation>Fehler beim Herunterladen der URL.</translation>
        </message>
        <message id="TfrmImageLstEditor.IDS_13">
            <source>Retrieve Icon</source>
            <translation>Symbol abrufen</translation>
        </message>
        <message id="TfrmImageLstEditor.IDS_14">
            <source>Enter URL:</source>
            <translation>URL eingeben:</translation>
        </message>
    </context>
    <context>
        <name>TfrmImportWizard</name>
        <message id="TfrmImportWizard.Caption">
            <source>Import wizard</source>
            <translation>Import-Assistent</translation>
        </message>
        <message id="TfrmImportWizard.lblWelcome">
            <source>Welcome to the import wizard.</source>
            <translation>Willkommen beim Import-Assistenten.</translation>
        </message>
        <message id="TfrmImportWizard.lblWelcomeText">
            <source>This Wizard helps you to import data from an external file.</source>
            <translation>Dieser Assistent hilft Ihnen, Daten aus einer externen Datei zu importieren.</translation>
        </message>
        <message id="TfrmImportWizard.lblFormat">
            <source>Import format:</source>
            <translation>Importformat:</translation>
        </message>
        <message id="TfrmImportWizard.lblSource">
            <source>Source file:</source>
            <translation>Quelldatei:</translation>
        </message>
        <message id="TfrmImportWizard.btnBrowse">
            <source>Browse...</source>
            <translation>Durchsuchen...</translation>
        </message>
        <message id="TfrmImportWizard.lblGroup">
            <source>Target folder:</source>
            <translation>Zielordner:</translation>
        </message>
        <message id="TfrmImportWizard.chkSkipDuplicates">
            <source>Skip duplicates</source>
            <translation>Duplikate überspringen</translation>
        </message>
        <message id="TfrmImportWizard.lblCSVHead">
            <source>Import CSV file</source>
            <translation>CSV-Datei importieren</translation>
        </message>
        <message id="TfrmImportWizard.lblCSVText">
            <source>Specify import parameters for the selected CSV file</source>
            <translation>Legen Sie die Importparameter der gewählten CSV-Datei fest</translation>
        </message>
        <message id="TfrmImportWizard.lblDelimiter">
            <source>Delimiter:</source>
            <translation>Trennzeichen:</translation>
        </message>
        <message id="TfrmImportWizard.lblQuote">
            <source>Text qualifier:</source>
            <translation>Textqualifizierer:</translation>
        </message>
        <message id="TfrmImportWizard.lblAvailable">
            <source>Available Fields:</source>
            <translation>Verfügbare Felder:</translation>
        </message>
        <message id="TfrmImportWizard.lblAssign">
            <source>Assign target and source fields:</source>
            <translation>Ziel- und Quellfelder zuordnen:</translation>
        </message>
        <message id="TfrmImportWizard.colSource">
            <source>Source Field:</source>
            <translation>Quellfeld:</translation>
        </message>
        <message id="TfrmImportWizard.colTarget">
            <source>Target Field:</source>
            <translation>Zielfeld:</translation>
        </message>
        <message id="TfrmImportWizard.chkFirstLine">
            <source>First line contains field names.</source>
            <translation>Erste Zeile enthält Feldnamen.</translation>
        </message>
        <message id="TfrmImportWizard.btnClearAssign">
            <source>Clear assignments</source>
            <translation>Zuordnungen löschen</translation>
        </message>
        <message id="TfrmImportWizard.lblFinishHead">
            <source>Wizard completed</source>
            <translation>Assistent abgeschlossen</translation>
        </message>
        <message id="TfrmImportWizard.lblResultCaption">
            <source>Import Result:</source>
            <translation>Importergebnis:</translation>
        </message>
        <message id="TfrmImportWizard.lblCountCaption">
            <source>Processed entries:</source>
            <translation>Verarbeitete Einträge:</translation>
        </message>
        <message id="TfrmImportWizard.lblInsert">
            <source>Click &quot;Finish&quot; to insert the imported passwords into the current database.</source>
            <translation>Klicken Sie auf „Fertig stellen“, um die importierten Passwörter in die aktuelle Datenbank einzufügen.</translation>
        </message>
        <message id="TfrmImportWizard.btnBack">
            <source>&lt; &amp;Back</source>
            <translation>&lt; &amp;Zurück</translation>
        </message>
        <message id="TfrmImportWizard.btnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message id="TfrmImportWizard.IDS_0">
            <source>Do you want to quit the Wizard?</source>
            <translation>Möchten Sie den Assistenten beenden?</translation>
        </message>
        <message id="TfrmImportWizard.IDS_1">
            <source>Finish</source>
            <translation>Fertig stellen</translation>
        </message>
        <message id="TfrmImportWizard.IDS_2">
            <source>Next &gt;</source>
            <translation>Weiter &gt;</translation>
        </message>
        <message id="TfrmImportWizard.ids_continue">
            <source>Click Next to continue.</source>
            <translation>Klicken Sie auf Weiter, um fortzufahren.</translation>
        </message>
        <message id="TfrmImportWizard.ids_startimport">
            <source>Click Next to start the import.</source>
            <translation>Klicken Sie auf Weiter, um den Import zu starten.</translation>
        </message>
        <message id="TfrmImportWizard.ID_Import">
            <source>Import passwords...</source>
            <translation>Passwörter importieren...</translation>
        </message>
        <message id="TfrmImportWizard.txtImported">
            <source>Passwords successfully imported!</source>
            <translation>Passwörter erfolgreich importiert!</translation>
        </message>
        <message id="TfrmImportWizard.IDS_410">
            <source>Not all passwords imported!</source>
            <translation>Nicht alle Passwörter wurden importiert!</translation>
        </message>
        <message id="TfrmImportWizard.txtImportError">
            <source>Import Error</source>
            <translation>Importfehler</translation>
        </message>
        <message id="TfrmImportWizard.txtFailedHead">
            <source>Import failed</source>
            <translation>Import fehlgeschlagen</translation>
        </message>
        <message id="TfrmImportWizard.txtNothingImported">
            <source>Nothing was imported. Go back to choose another file or format, or close the wizard.</source>
            <translation>Es wurde nichts importiert. Gehen Sie zurück, um eine andere Datei oder ein anderes Format zu wählen, oder schließen Sie den Assistenten.</translation>
        </message>
        <message id="TfrmImportWizard.txtClose">
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message id="TfrmImportWizard.IDS_15">
            <source>Error importing passwords on server.</source>
            <translation>Fehler beim Importieren der Passwörter auf dem Server.</translation>
        </message>
        <message id="TfrmImportWizard.txtWhereLine">
            <source>(line %d)</source>
            <translation>(Zeile %d)</translation>
        </message>
        <message id="TfrmImportWizard.txtWhereElement">
            <source>(element %s)</source>
            <translation>(Element %s)</translation>
        </message>
        <message id="TfrmImportWizard.txtReading">
            <source>Reading the source file...</source>
            <translation>Die Quelldatei wird gelesen...</translation>
        </message>
        <message id="TfrmImportWizard.txtNoInsertRight">
            <source>You may not add entries to the folder &quot;%s&quot;.</source>
            <translation>Sie dürfen dem Ordner „%s“ keine Einträge hinzufügen.</translation>
        </message>
        <message id="TfrmImportWizard.txtCannotRead">
            <source>The file %s cannot be read.</source>
            <translation>Die Datei %s kann nicht gelesen werden.</translation>
        </message>
        <message id="TfrmImportWizard.IDS_3">
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
        <message id="TfrmImportWizard.IDS_4">
            <source>Importance</source>
            <translation>Wichtigkeit</translation>
        </message>
        <message id="TfrmImportWizard.IDS_5">
            <source>Password</source>
            <translation>Passwort</translation>
        </message>
        <message id="TfrmImportWizard.IDS_6">
            <source>Last modified</source>
            <translation>Zuletzt geändert</translation>
        </message>
        <message id="TfrmImportWizard.IDS_7">
            <source>Expiry Date</source>
            <translation>Ablaufdatum</translation>
        </message>
        <message id="TfrmImportWizard.IDS_8">
            <source>User Name</source>
            <translation>Benutzername</translation>
        </message>
        <message id="TfrmImportWizard.IDS_9">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmImportWizard.IDS_10">
            <source>Comments</source>
            <translation>Kommentare</translation>
        </message>
        <message id="TfrmImportWizard.IDS_11">
            <source>Category</source>
            <translation>Kategorie</translation>
        </message>
        <message id="TfrmImportWizard.IDS_13">
            <source>High</source>
            <translation>Hoch</translation>
        </message>
        <message id="TfrmImportWizard.IDS_14">
            <source>Low</source>
            <translation>Niedrig</translation>
        </message>
    </context>
    <context>
        <name>TfrmInternetDlg</name>
        <message id="TfrmInternetDlg.IDS_20">
            <source>Uploading file. Please wait...</source>
            <translation>Datei wird hochgeladen. Bitte warten...</translation>
        </message>
        <message id="TfrmInternetDlg.IDS_21">
            <source>Downloading file. Please wait...</source>
            <translation>Datei wird heruntergeladen. Bitte warten...</translation>
        </message>
        <message id="TfrmInternetDlg.txtListError">
            <source>Error listing directory on server.</source>
            <translation>Fehler beim Auflisten des Ordners auf dem Server.</translation>
        </message>
        <message id="TfrmInternetDlg.txtHostKeyChanged">
            <source>Host fingerprint has changed! Do you still want to connect?</source>
            <translation>Der Fingerabdruck des Servers hat sich geändert! Möchten Sie trotzdem eine Verbindung herstellen?</translation>
        </message>
        <message id="TfrmInternetDlg.txtInternet1">
            <source>The database on the server was downloaded by IP %s. The log file indicates that it was NOT downloaded by your computer!</source>
            <translation>Die Datenbank auf dem Server wurde von IP %s heruntergeladen. Laut Protokolldatei wurde sie NICHT von Ihrem Computer heruntergeladen!</translation>
        </message>
        <message id="TfrmInternetDlg.txtInternet2">
            <source>The database on the server was downloaded by IP %s. The log file indicates that it was NOT downloaded by your computer! Are you sure you want to upload the file?</source>
            <translation>Die Datenbank auf dem Server wurde von IP %s heruntergeladen. Laut Protokolldatei wurde sie NICHT von Ihrem Computer heruntergeladen! Möchten Sie die Datei wirklich hochladen?</translation>
        </message>
        <message id="TfrmInternetDlg.txtInternet3">
            <source>NOTE: Please make sure NOT to share &quot;Internet files&quot; with multiple users. It was not designed as multi-user environment. If you do share a database with multiple users, your changes may be lost when another user overwrites the file.</source>
            <translation>HINWEIS: Bitte teilen Sie &quot;Internetdateien&quot; NICHT mit mehreren Benutzern. Sie sind nicht für den Mehrbenutzerbetrieb gedacht. Wenn Sie eine Datenbank mit mehreren Benutzern teilen, können Ihre Änderungen verloren gehen, wenn ein anderer Benutzer die Datei überschreibt.</translation>
        </message>
        <message id="TfrmInternetDlg.txtOpenReadOnly">
            <source>Open read-only</source>
            <translation>Schreibgeschützt öffnen</translation>
        </message>
        <message id="TfrmInternetDlg.txtTakeOver">
            <source>Open and take over</source>
            <translation>Öffnen und übernehmen</translation>
        </message>
    </context>
    <context>
        <name>TfrmInternetProfile</name>
        <message id="TfrmInternetProfile.Caption">
            <source>Internet server profile</source>
            <translation>Internetserver-Profil</translation>
        </message>
        <message id="TfrmInternetProfile.lblService">
            <source>Service:</source>
            <translation>Dienst:</translation>
        </message>
        <message id="TfrmInternetProfile.lblProtocol">
            <source>Protocol:</source>
            <translation>Protokoll:</translation>
        </message>
        <message id="TfrmInternetProfile.lblHost">
            <source>Address:</source>
            <translation>Adresse:</translation>
        </message>
        <message id="TfrmInternetProfile.lblPort">
            <source>Port:</source>
            <translation>Port:</translation>
        </message>
        <message id="TfrmInternetProfile.lblPath">
            <source>Path:</source>
            <translation>Pfad:</translation>
        </message>
        <message id="TfrmInternetProfile.lblUserName">
            <source>Username:</source>
            <translation>Benutzername:</translation>
        </message>
        <message id="TfrmInternetProfile.lblPassword">
            <source>Password:</source>
            <translation>Passwort:</translation>
        </message>
        <message id="TfrmInternetProfile.chkPassive">
            <source>Passive</source>
            <translation>Passiv</translation>
        </message>
        <message id="TfrmInternetProfile.btnAdvanced">
            <source>Advanced...</source>
            <translation>Erweitert...</translation>
        </message>
        <message id="TfrmInternetProfile.edtHost.Hint">
            <source>for ex.: ftp.myserver.com</source>
            <translation>z. B.: ftp.meinserver.de</translation>
        </message>
        <message id="TfrmInternetProfile.edtPath.Hint">
            <source>for ex.: /Norvane/</source>
            <translation>z. B.: /Norvane/</translation>
        </message>
        <message id="TfrmInternetProfile.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmInternetProfile.btnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>TfrmMultipleObjects</name>
        <message id="TfrmMultipleObjects.Caption">
            <source>Multiple Objects Properties</source>
            <translation>Eigenschaften mehrerer Objekte</translation>
        </message>
        <message id="TfrmMultipleObjects.tsGeneral">
            <source>General</source>
            <translation>Allgemein</translation>
        </message>
        <message id="TfrmMultipleObjects.lblTypeCaption">
            <source>Type:</source>
            <translation>Typ:</translation>
        </message>
        <message id="TfrmMultipleObjects.lblLocationCaption">
            <source>Location:</source>
            <translation>Ort:</translation>
        </message>
        <message id="TfrmMultipleObjects.lblCategory">
            <source>Category:</source>
            <translation>Kategorie:</translation>
        </message>
        <message id="TfrmMultipleObjects.btnSelCat">
            <source>Select...</source>
            <translation>Auswählen...</translation>
        </message>
        <message id="TfrmMultipleObjects.lblImportance">
            <source>Importance:</source>
            <translation>Wichtigkeit:</translation>
        </message>
        <message id="TfrmMultipleObjects.lblComment">
            <source>Comment:</source>
            <translation>Kommentar:</translation>
        </message>
        <message id="TfrmMultipleObjects.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmMultipleObjects.btnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message id="TfrmMultipleObjects.IDS_High">
            <source>High</source>
            <translation>Hoch</translation>
        </message>
        <message id="TfrmMultipleObjects.IDS_Medium">
            <source>Medium</source>
            <translation>Mittel</translation>
        </message>
        <message id="TfrmMultipleObjects.IDS_Low">
            <source>Low</source>
            <translation>Niedrig</translation>
        </message>
        <message id="TfrmMultipleObjects.IDS_1a">
            <source>Error locking the item.</source>
            <translation>Fehler beim Sperren des Eintrags.</translation>
        </message>
        <message id="TfrmMultipleObjects.IDS_3a">
            <source>Error updating item on server.</source>
            <translation>Fehler beim Aktualisieren des Eintrags auf dem Server.</translation>
        </message>
        <message id="TfrmMultipleObjects.IDS_5">
            <source>%d objects</source>
            <translation>%d Objekte</translation>
        </message>
        <message id="TfrmMultipleObjects.IDS_6">
            <source>All of the type %s</source>
            <translation>Alle vom Typ %s</translation>
        </message>
        <message id="TfrmMultipleObjects.strSMultipleTypes">
            <source>Multiple types</source>
            <translation>Mehrere Typen</translation>
        </message>
        <message id="TfrmMultipleObjects.strSMultipleCategories">
            <source>Multiple categories</source>
            <translation>Mehrere Kategorien</translation>
        </message>
        <message id="TfrmMultipleObjects.strSMultipleImportances">
            <source>Multiple importances</source>
            <translation>Mehrere Wichtigkeiten</translation>
        </message>
        <message id="TfrmMultipleObjects.strSMultipleComments">
            <source>Multiple comments</source>
            <translation>Mehrere Kommentare</translation>
        </message>
        <message id="TfrmMultipleObjects.IDS_2">
            <source>Edit Categories</source>
            <translation>Kategorien bearbeiten</translation>
        </message>
        <message id="TfrmMultipleObjects.IDS_3">
            <source>Categories</source>
            <translation>Kategorien</translation>
        </message>
    </context>
    <context>
        <name>TfrmNewFile</name>
        <message id="TfrmNewFile.Caption">
            <source>New Database</source>
            <translation>Neue Datenbank</translation>
        </message>
        <message id="TfrmNewFile.lblInstruction">
            <source>Specify settings for the new database.</source>
            <translation>Legen Sie die Einstellungen der neuen Datenbank fest.</translation>
        </message>
        <message id="TfrmNewFile.lblListName">
            <source>Database name:</source>
            <translation>Datenbankname:</translation>
        </message>
        <message id="TfrmNewFile.lblAuthenticationType">
            <source>Authentication by:</source>
            <translation>Authentifizierung durch:</translation>
        </message>
        <message id="TfrmNewFile.atPasswordOnly">
            <source>Master password</source>
            <translation>Master-Passwort</translation>
        </message>
        <message id="TfrmNewFile.atPasswordAndExtKey">
            <source>Master password and key file</source>
            <translation>Master-Passwort und Schlüsseldatei</translation>
        </message>
        <message id="TfrmNewFile.atExtKeyOnly">
            <source>Key file</source>
            <translation>Schlüsseldatei</translation>
        </message>
        <message id="TfrmNewFile.lblEnterPassword">
            <source>Master password:</source>
            <translation>Master-Passwort:</translation>
        </message>
        <message id="TfrmNewFile.sbnEnterPassword.Hint">
            <source>Show/Hide Password</source>
            <translation>Passwort anzeigen/verbergen</translation>
        </message>
        <message id="TfrmNewFile.btnEasyPassword.Hint">
            <source>Generate master password</source>
            <translation>Master-Passwort erzeugen</translation>
        </message>
        <message id="TfrmNewFile.lblRetypePassword">
            <source>Re-enter master password:</source>
            <translation>Master-Passwort wiederholen:</translation>
        </message>
        <message id="TfrmNewFile.lblExtKeyFile">
            <source>Key file:</source>
            <translation>Schlüsseldatei:</translation>
        </message>
        <message id="TfrmNewFile.btnExtKeyFile.Hint">
            <source>Open key file</source>
            <translation>Schlüsseldatei öffnen</translation>
        </message>
        <message id="TfrmNewFile.btnExtKeyGenerate.Hint">
            <source>Generate key file</source>
            <translation>Schlüsseldatei erzeugen</translation>
        </message>
        <message id="TfrmNewFile.OpenKeyDialog.Filter">
            <source>Key files (*.nvk)|*.nvk|All files (*.*)|*.*</source>
            <translation>Schlüsseldateien (*.nvk)|*.nvk|Alle Dateien (*.*)|*.*</translation>
        </message>
        <message id="TfrmNewFile.lblComments">
            <source>Comment:</source>
            <translation>Kommentar:</translation>
        </message>
        <message id="TfrmNewFile.lblHint">
            <source>Hint for master password:</source>
            <translation>Hinweis zum Master-Passwort:</translation>
        </message>
        <message id="TfrmNewFile.chkAdvancedEncryption">
            <source>Advanced encryption</source>
            <translation>Erweiterte Verschlüsselung</translation>
        </message>
        <message id="TfrmNewFile.IDS_5">
            <source>Hide virtual keyboard</source>
            <translation>Bildschirmtastatur ausblenden</translation>
        </message>
        <message id="TfrmNewFile.IDS_6">
            <source>Show virtual keyboard</source>
            <translation>Bildschirmtastatur einblenden</translation>
        </message>
        <message id="TfrmNewFile.bbnOk">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmNewFile.bbnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message id="TfrmNewFile.ids_Warning">
            <source>Warning!</source>
            <translation>Warnung!</translation>
        </message>
        <message id="TfrmNewFile.txtNoNameFile">
            <source>Please enter a file name.</source>
            <translation>Bitte geben Sie einen Dateinamen ein.</translation>
        </message>
        <message id="TfrmNewFile.txtNoPassword">
            <source>Please enter a password.</source>
            <translation>Bitte geben Sie ein Passwort ein.</translation>
        </message>
        <message id="TfrmNewFile.txtLAKNotRetyped">
            <source>The passwords do not match.</source>
            <translation>Die Passwörter stimmen nicht überein.</translation>
        </message>
        <message id="TfrmNewFile.txtReplaceList">
            <source>A database with the same name already exists. Do you want to overwrite it?</source>
            <translation>Eine Datenbank mit demselben Namen existiert bereits. Möchten Sie sie überschreiben?</translation>
        </message>
        <message id="TfrmNewFile.IDS_280">
            <source>General</source>
            <translation>Allgemein</translation>
        </message>
        <message id="TfrmNewFile.IDS_853">
            <source>Windows</source>
            <translation>Windows</translation>
        </message>
        <message id="TfrmNewFile.IDS_854">
            <source>Private</source>
            <translation>Privat</translation>
        </message>
        <message id="TfrmNewFile.IDS_855">
            <source>Internet</source>
            <translation>Internet</translation>
        </message>
        <message id="TfrmNewFile.IDS_856">
            <source>Home Banking</source>
            <translation>Onlinebanking</translation>
        </message>
    </context>
    <context>
        <name>TfrmNewModPasswd</name>
        <message id="TfrmNewModPasswd.Caption">
            <source>Norvane</source>
            <translation>Norvane</translation>
        </message>
        <message id="TfrmNewModPasswd.txtModPassword">
            <source>Properties of %s</source>
            <translation>Eigenschaften von %s</translation>
        </message>
        <message id="TfrmNewModPasswd.txtReadOnly">
            <source>[Read Only]</source>
            <translation>[Schreibgeschützt]</translation>
        </message>
        <message id="TfrmNewModPasswd.txtNewPassword">
            <source>New entry</source>
            <translation>Neuer Eintrag</translation>
        </message>
        <message id="TfrmNewModPasswd.ids_Warning">
            <source>Warning</source>
            <translation>Warnung</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_0">
            <source>Please enter description for the entry.</source>
            <translation>Bitte geben Sie eine Beschreibung für den Eintrag ein.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_111">
            <source>Please enter a text.</source>
            <translation>Bitte geben Sie einen Text ein.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_82">
            <source>Another entry with the same URL and user name already exists in the database. 
Do you really want to create the new entry?</source>
            <translation>Ein anderer Eintrag mit derselben URL und demselben Benutzernamen ist bereits in der Datenbank vorhanden. 
Möchten Sie den neuen Eintrag wirklich anlegen?</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_107">
            <source>Could not create the entry on server. Please refresh the view or reconnect to server.</source>
            <translation>Der Eintrag konnte auf dem Server nicht angelegt werden. Bitte aktualisieren Sie die Ansicht oder verbinden Sie sich erneut mit dem Server.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_102">
            <source>The entry has been modified. Are you sure you want to discard the changes?</source>
            <translation>Der Eintrag wurde geändert. Möchten Sie die Änderungen wirklich verwerfen?</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_1a">
            <source>Error locking the item.</source>
            <translation>Fehler beim Sperren des Eintrags.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_22">
            <source>&lt;Default Browser&gt;</source>
            <translation>&lt;Standardbrowser&gt;</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_5A">
            <source>Hide virtual keyboard</source>
            <translation>Bildschirmtastatur ausblenden</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_6A">
            <source>Show virtual keyboard</source>
            <translation>Bildschirmtastatur anzeigen</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_86">
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_87">
            <source>User</source>
            <translation>Benutzer</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_88">
            <source>Password</source>
            <translation>Passwort</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_89">
            <source>Default URL/File</source>
            <translation>Standard-URL/Datei</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_105">
            <source>Computer:</source>
            <translation>Computer:</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_117">
            <source>Command line</source>
            <translation>Befehlszeile</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_95">
            <source>Expires</source>
            <translation>Läuft ab</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_96">
            <source>Comments</source>
            <translation>Kommentare</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_103">
            <source>Expires on</source>
            <translation>Läuft ab am</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_90">
            <source>Category</source>
            <translation>Kategorie</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_108">
            <source>Content</source>
            <translation>Inhalt</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_109">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_134">
            <source>Key file</source>
            <translation>Schlüsseldatei</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_135">
            <source>Key password</source>
            <translation>Schlüsselpasswort</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_11">
            <source>Never</source>
            <translation>Nie</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_85">
            <source>Extend</source>
            <translation>Verlängern</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_116">
            <source>Change icon</source>
            <translation>Symbol ändern</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_118">
            <source>Generate</source>
            <translation>Generieren</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_119">
            <source>Open in browser</source>
            <translation>Im Browser öffnen</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_39">
            <source>%d differences</source>
            <translation>%d Unterschiede</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_123">
            <source>N/A</source>
            <translation>k. A.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_100">
            <source>%d characters</source>
            <translation>%d Zeichen</translation>
        </message>
        <message id="TfrmNewModPasswd.strSCategory">
            <source>Category:</source>
            <translation>Kategorie:</translation>
        </message>
        <message id="TfrmNewModPasswd.strSImportance">
            <source>Importance:</source>
            <translation>Wichtigkeit:</translation>
        </message>
        <message id="TfrmNewModPasswd.strSHigh">
            <source>High</source>
            <translation>Hoch</translation>
        </message>
        <message id="TfrmNewModPasswd.strSMedium">
            <source>Medium</source>
            <translation>Mittel</translation>
        </message>
        <message id="TfrmNewModPasswd.strSLow">
            <source>Low</source>
            <translation>Niedrig</translation>
        </message>
        <message id="TfrmNewModPasswd.strSUsername">
            <source>User name</source>
            <translation>Benutzername</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_Day1">
            <source>1 day</source>
            <translation>1 Tag</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_Day5">
            <source>5 days</source>
            <translation>5 Tage</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_Week1">
            <source>1 week</source>
            <translation>1 Woche</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_Week2">
            <source>2 weeks</source>
            <translation>2 Wochen</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_Month1">
            <source>1 month</source>
            <translation>1 Monat</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_Month3">
            <source>3 months</source>
            <translation>3 Monate</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_Month6">
            <source>6 months</source>
            <translation>6 Monate</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_Year1">
            <source>1 year</source>
            <translation>1 Jahr</translation>
        </message>
        <message id="TfrmNewModPasswd.tsGeneral">
            <source>General</source>
            <translation>Allgemein</translation>
        </message>
        <message id="TfrmNewModPasswd.tsAdditional">
            <source>Additional</source>
            <translation>Zusätzlich</translation>
        </message>
        <message id="TfrmNewModPasswd.tsURLs">
            <source>URLs</source>
            <translation>URLs</translation>
        </message>
        <message id="TfrmNewModPasswd.tsFields">
            <source>Custom fields</source>
            <translation>Benutzerdefinierte Felder</translation>
        </message>
        <message id="TfrmNewModPasswd.tsTANs">
            <source>TANs</source>
            <translation>TANs</translation>
        </message>
        <message id="TfrmNewModPasswd.tsAttachments">
            <source>Attachments</source>
            <translation>Anhänge</translation>
        </message>
        <message id="TfrmNewModPasswd.tsEncryptedFile">
            <source>Files</source>
            <translation>Dateien</translation>
        </message>
        <message id="TfrmNewModPasswd.tsHistory">
            <source>History</source>
            <translation>Verlauf</translation>
        </message>
        <message id="TfrmNewModPasswd.tsConditional">
            <source>Conditional access</source>
            <translation>Bedingter Zugriff</translation>
        </message>
        <message id="TfrmNewModPasswd.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmNewModPasswd.btnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message id="TfrmNewModPasswd.lblVKbd">
            <source>Show virtual keyboard</source>
            <translation>Bildschirmtastatur anzeigen</translation>
        </message>
        <message id="TfrmNewModPasswd.chkSecondEye">
            <source>Use a second password</source>
            <translation>Ein zweites Passwort verwenden</translation>
        </message>
        <message id="TfrmNewModPasswd.btnSecondEye">
            <source>Change second password</source>
            <translation>Zweites Passwort ändern</translation>
        </message>
        <message id="TfrmNewModPasswd.lblParamStr">
            <source>Command line parameters:</source>
            <translation>Befehlszeilenparameter:</translation>
        </message>
        <message id="TfrmNewModPasswd.ckbAutoComplete">
            <source>Auto-complete sequence:</source>
            <translation>Auto-Vervollständigen-Sequenz:</translation>
        </message>
        <message id="TfrmNewModPasswd.btnCompose">
            <source>Compose</source>
            <translation>Zusammenstellen</translation>
        </message>
        <message id="TfrmNewModPasswd.lblACM">
            <source>Auto-complete method:</source>
            <translation>Auto-Vervollständigen-Methode:</translation>
        </message>
        <message id="TfrmNewModPasswd.Label4">
            <source>Browser:</source>
            <translation>Browser:</translation>
        </message>
        <message id="TfrmNewModPasswd.chkDoAddon">
            <source>Use entry with browser add-ons</source>
            <translation>Eintrag mit Browser-Add-ons verwenden</translation>
        </message>
        <message id="TfrmNewModPasswd.chkSafeMode">
            <source>Protected sign-on in the embedded browser</source>
            <translation>Geschützte Anmeldung im eingebetteten Browser</translation>
        </message>
        <message id="TfrmNewModPasswd.chkMarkAsSafe">
            <source>No password policies for this entry</source>
            <translation>Keine Passwortrichtlinien für diesen Eintrag</translation>
        </message>
        <message id="TfrmNewModPasswd.btnWebFormData">
            <source>Web form data...</source>
            <translation>Webformulardaten...</translation>
        </message>
        <message id="TfrmNewModPasswd.lblSecret">
            <source>2FA Secret:</source>
            <translation>2FA-Geheimnis:</translation>
        </message>
        <message id="TfrmNewModPasswd.lblTOTP">
            <source>TOTP:</source>
            <translation>TOTP:</translation>
        </message>
        <message id="TfrmNewModPasswd.ACM0">
            <source>Use global settings</source>
            <translation>Globale Einstellungen verwenden</translation>
        </message>
        <message id="TfrmNewModPasswd.ACM1">
            <source>Clipboard I - Paste with Shift+Ins</source>
            <translation>Zwischenablage I - Einfügen mit Umsch+Einfg</translation>
        </message>
        <message id="TfrmNewModPasswd.ACM2">
            <source>Clipboard II - Paste with Ctrl+V</source>
            <translation>Zwischenablage II - Einfügen mit Strg+V</translation>
        </message>
        <message id="TfrmNewModPasswd.ACM3">
            <source>Keyboard input simulation</source>
            <translation>Simulation von Tastatureingaben</translation>
        </message>
        <message id="TfrmNewModPasswd.ACM4">
            <source>Multi-Channel Obfuscation</source>
            <translation>Mehrkanal-Verschleierung</translation>
        </message>
        <message id="TfrmNewModPasswd.ACM5">
            <source>Windows Messaging I</source>
            <translation>Windows Messaging I</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_112">
            <source>Warning: old key will be replaced!</source>
            <translation>Warnung: Der alte Schlüssel wird ersetzt!</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_113">
            <source>Enter a new key for 2-Factor Authentication:</source>
            <translation>Geben Sie einen neuen Schlüssel für die Zwei-Faktor-Authentifizierung ein:</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_97">
            <source>Remove</source>
            <translation>Entfernen</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_98">
            <source>Remove Second Password</source>
            <translation>Zweites Passwort entfernen</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_99">
            <source>The Second Password is used to prevent uncontrolled access to sensitive information of this Entry. If you remove your Second Password, this Entry will be accessible in normal mode.</source>
            <translation>Das zweite Passwort schützt die vertraulichen Daten dieses Eintrags vor unkontrolliertem Zugriff. Wenn Sie es entfernen, ist dieser Eintrag im normalen Modus zugänglich.</translation>
        </message>
        <message id="TfrmNewModPasswd.lblAssociatedURLs">
            <source>Associate the entry with following URLs and Templates:</source>
            <translation>Den Eintrag mit folgenden URLs und Vorlagen verknüpfen:</translation>
        </message>
        <message id="TfrmNewModPasswd.acAddURL">
            <source>Add</source>
            <translation>Hinzufügen</translation>
        </message>
        <message id="TfrmNewModPasswd.acDeleteURL">
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message id="TfrmNewModPasswd.acClearURLs">
            <source>Clear</source>
            <translation>Leeren</translation>
        </message>
        <message id="TfrmNewModPasswd.colName">
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message id="TfrmNewModPasswd.colValue">
            <source>Value</source>
            <translation>Wert</translation>
        </message>
        <message id="TfrmNewModPasswd.acAddField">
            <source>Add field</source>
            <translation>Feld hinzufügen</translation>
        </message>
        <message id="TfrmNewModPasswd.acEDitField">
            <source>Edit field</source>
            <translation>Feld bearbeiten</translation>
        </message>
        <message id="TfrmNewModPasswd.acDeleteField">
            <source>Delete field</source>
            <translation>Feld löschen</translation>
        </message>
        <message id="TfrmNewModPasswd.acFieldUp">
            <source>Move up</source>
            <translation>Nach oben</translation>
        </message>
        <message id="TfrmNewModPasswd.acFieldDown">
            <source>Move down</source>
            <translation>Nach unten</translation>
        </message>
        <message id="TfrmNewModPasswd.btnMask">
            <source>Mask values</source>
            <translation>Werte maskieren</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_8">
            <source>New field</source>
            <translation>Neues Feld</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_4">
            <source>This will delete the selected custom field (%s). Continue?</source>
            <translation>Das ausgewählte benutzerdefinierte Feld (%s) wird gelöscht. Fortfahren?</translation>
        </message>
        <message id="TfrmNewModPasswd.colNo">
            <source>No:</source>
            <translation>Nr.:</translation>
        </message>
        <message id="TfrmNewModPasswd.colUsedOn">
            <source>Used On</source>
            <translation>Verwendet am</translation>
        </message>
        <message id="TfrmNewModPasswd.colAmount">
            <source>Amount</source>
            <translation>Betrag</translation>
        </message>
        <message id="TfrmNewModPasswd.colCCode">
            <source>Confirmation Code</source>
            <translation>Bestätigungscode</translation>
        </message>
        <message id="TfrmNewModPasswd.colComment">
            <source>Comment</source>
            <translation>Kommentar</translation>
        </message>
        <message id="TfrmNewModPasswd.acAddTAN">
            <source>Add TAN</source>
            <translation>TAN hinzufügen</translation>
        </message>
        <message id="TfrmNewModPasswd.acEditTAN">
            <source>Edit TAN</source>
            <translation>TAN bearbeiten</translation>
        </message>
        <message id="TfrmNewModPasswd.acDeleteTAN">
            <source>Delete TAN</source>
            <translation>TAN löschen</translation>
        </message>
        <message id="TfrmNewModPasswd.acMarkAsUsed">
            <source>Mark TAN as used</source>
            <translation>TAN als verwendet markieren</translation>
        </message>
        <message id="TfrmNewModPasswd.acMarkAsUnused">
            <source>Mark TAN as unused</source>
            <translation>TAN als unverwendet markieren</translation>
        </message>
        <message id="TfrmNewModPasswd.acImportTANs">
            <source>Import TANs</source>
            <translation>TANs importieren</translation>
        </message>
        <message id="TfrmNewModPasswd.acExportTANs">
            <source>Export TANs</source>
            <translation>TANs exportieren</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_17">
            <source>Are you sure you want to delete the selected TAN(s)</source>
            <translation>Möchten Sie die ausgewählten TANs wirklich löschen</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_40">
            <source>List too long</source>
            <translation>Liste zu lang</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_41">
            <source>Line too long</source>
            <translation>Zeile zu lang</translation>
        </message>
        <message id="TfrmNewModPasswd.FilterCSV">
            <source>CSV files (*.csv)</source>
            <translation>CSV-Dateien (*.csv)</translation>
        </message>
        <message id="TfrmNewModPasswd.FilterTXT">
            <source>TAN lists (*.txt)</source>
            <translation>TAN-Listen (*.txt)</translation>
        </message>
        <message id="TfrmNewModPasswd.FilterXML">
            <source>XML files (*.xml)</source>
            <translation>XML-Dateien (*.xml)</translation>
        </message>
        <message id="TfrmNewModPasswd.FilterAll">
            <source>All files (*)</source>
            <translation>Alle Dateien (*)</translation>
        </message>
        <message id="TfrmNewModPasswd.colPath">
            <source>Path on Disk</source>
            <translation>Pfad auf dem Datenträger</translation>
        </message>
        <message id="TfrmNewModPasswd.colModified">
            <source>Last modified</source>
            <translation>Zuletzt geändert</translation>
        </message>
        <message id="TfrmNewModPasswd.colSize">
            <source>Size</source>
            <translation>Größe</translation>
        </message>
        <message id="TfrmNewModPasswd.acAddEntry">
            <source>Add attachment</source>
            <translation>Anhang hinzufügen</translation>
        </message>
        <message id="TfrmNewModPasswd.acDeleteEntry">
            <source>Delete attachment</source>
            <translation>Anhang löschen</translation>
        </message>
        <message id="TfrmNewModPasswd.acEraseFile">
            <source>Delete from Disk</source>
            <translation>Vom Datenträger löschen</translation>
        </message>
        <message id="TfrmNewModPasswd.acSaveToFile">
            <source>Extract to Disk</source>
            <translation>Auf Datenträger extrahieren</translation>
        </message>
        <message id="TfrmNewModPasswd.acOpenEntry">
            <source>Open with default program</source>
            <translation>Mit Standardprogramm öffnen</translation>
        </message>
        <message id="TfrmNewModPasswd.acOpenInternal">
            <source>Open with Internal Viewer</source>
            <translation>Mit internem Betrachter öffnen</translation>
        </message>
        <message id="TfrmNewModPasswd.acEncFileAdd">
            <source>Add file</source>
            <translation>Datei hinzufügen</translation>
        </message>
        <message id="TfrmNewModPasswd.acEncFileDelete">
            <source>Delete file</source>
            <translation>Datei entfernen</translation>
        </message>
        <message id="TfrmNewModPasswd.acEncFileDecrypt">
            <source>Decrypt file</source>
            <translation>Datei entschlüsseln</translation>
        </message>
        <message id="TfrmNewModPasswd.FilterEncrypted">
            <source>Encrypted Files (*.pwde *.pwdz)</source>
            <translation>Verschlüsselte Dateien (*.pwde *.pwdz)</translation>
        </message>
        <message id="TfrmNewModPasswd.FilterSelfDecrypting">
            <source>Self-Decrypting Files (*.exe)</source>
            <translation>Selbstentschlüsselnde Dateien (*.exe)</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_9">
            <source>Attachments not supported on the Server anymore!Please replace them with the new entry type &quot;Document&quot;.</source>
            <translation>Anhänge werden auf dem Server nicht mehr unterstützt! Bitte ersetzen Sie sie durch den neuen Eintragstyp &quot;Dokument&quot;.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_23">
            <source>Attachments are deprecated and cannot exceed 250 KB in size. Please use instead of attachments the new entry type &quot;Document&quot;.</source>
            <translation>Anhänge sind veraltet und dürfen höchstens 250 KB groß sein. Bitte verwenden Sie statt Anhängen den neuen Eintragstyp &quot;Dokument&quot;.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_16">
            <source>Error loading attachment.</source>
            <translation>Fehler beim Laden des Anhangs.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_18">
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_19">
            <source>Do not delete</source>
            <translation>Nicht löschen</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_21">
            <source>Are you sure you want to delete the selected entry?</source>
            <translation>Möchten Sie den ausgewählten Eintrag wirklich löschen?</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_24">
            <source>Attachment &quot;%s&quot; will be deleted.</source>
            <translation>Der Anhang &quot;%s&quot; wird gelöscht.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_25">
            <source>Are you sure you want to delete the selected entries?</source>
            <translation>Möchten Sie die ausgewählten Einträge wirklich löschen?</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_26">
            <source>%d attachments will be deleted.</source>
            <translation>%d Anhänge werden gelöscht.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_29">
            <source>Are you sure you want to delete the selected file(s) from disk?</source>
            <translation>Möchten Sie die ausgewählten Dateien wirklich vom Datenträger löschen?</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_30">
            <source>File &quot;%s&quot; will be deleted.</source>
            <translation>Die Datei &quot;%s&quot; wird gelöscht.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_31">
            <source>%d files will be deleted.</source>
            <translation>%d Dateien werden gelöscht.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_32">
            <source>Erase from disk securely</source>
            <translation>Sicher vom Datenträger löschen</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_33">
            <source>Error deleting file from disk.</source>
            <translation>Fehler beim Löschen der Datei vom Datenträger.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_34">
            <source>%d files have been deleted from disk.</source>
            <translation>%d Dateien wurden vom Datenträger gelöscht.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_80">
            <source>Note: This attachment is too big.Please use the new type &quot;Document&quot; to store this file.</source>
            <translation>Hinweis: Dieser Anhang ist zu groß. Bitte verwenden Sie den neuen Typ &quot;Dokument&quot;, um diese Datei zu speichern.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_SelectFolder">
            <source>Select folder to save attachments to:</source>
            <translation>Ordner zum Speichern der Anhänge wählen:</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_35">
            <source>Do you want to replace the existing file &quot;%s&quot;?</source>
            <translation>Möchten Sie die vorhandene Datei &quot;%s&quot; ersetzen?</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_36">
            <source>Error saving attachment.</source>
            <translation>Fehler beim Speichern des Anhangs.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_37">
            <source>%d attachments have been saved on disk.</source>
            <translation>%d Anhänge wurden auf dem Datenträger gespeichert.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_48a">
            <source>Note that the extracted file(s) will remain on the disk in unprotected form!</source>
            <translation>Beachten Sie, dass die extrahierten Dateien ungeschützt auf dem Datenträger verbleiben!</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_38">
            <source>Open containing folder</source>
            <translation>Enthaltenden Ordner öffnen</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_54">
            <source>Error opening the attached file.</source>
            <translation>Fehler beim Öffnen der angehängten Datei.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_58">
            <source>Replace</source>
            <translation>Ersetzen</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_59">
            <source>Temporary</source>
            <translation>Temporär</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_61">
            <source>File &quot;%s&quot; exists in the original location.</source>
            <translation>Die Datei &quot;%s&quot; ist am ursprünglichen Ort vorhanden.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_61A">
            <source>Do you want to replace the existing file or open the attachment in a temporary folder?</source>
            <translation>Möchten Sie die vorhandene Datei ersetzen oder den Anhang in einem temporären Ordner öffnen?</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_10a">
            <source>Could not find an icon to download.</source>
            <translation>Es wurde kein Symbol zum Herunterladen gefunden.</translation>
        </message>
        <message id="TfrmNewModPasswd.colVersion">
            <source>Version</source>
            <translation>Version</translation>
        </message>
        <message id="TfrmNewModPasswd.colChanges">
            <source>Changes</source>
            <translation>Änderungen</translation>
        </message>
        <message id="TfrmNewModPasswd.colAuthor">
            <source>Author</source>
            <translation>Autor</translation>
        </message>
        <message id="TfrmNewModPasswd.lblKeepHistory">
            <source>History:</source>
            <translation>Verlauf:</translation>
        </message>
        <message id="TfrmNewModPasswd.KeepHistory0">
            <source>Do not keep history</source>
            <translation>Keinen Verlauf führen</translation>
        </message>
        <message id="TfrmNewModPasswd.KeepHistory1">
            <source>Keep changes history</source>
            <translation>Änderungsverlauf führen</translation>
        </message>
        <message id="TfrmNewModPasswd.KeepHistory2">
            <source>Use global settings</source>
            <translation>Globale Einstellungen verwenden</translation>
        </message>
        <message id="TfrmNewModPasswd.acDeleteVersion">
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message id="TfrmNewModPasswd.acRestoreVersion">
            <source>Restore</source>
            <translation>Wiederherstellen</translation>
        </message>
        <message id="TfrmNewModPasswd.acCompare">
            <source>View Differences</source>
            <translation>Unterschiede anzeigen</translation>
        </message>
        <message id="TfrmNewModPasswd.txtWanttoDelete">
            <source>Do you want to delete the selected item(s)?</source>
            <translation>Möchten Sie die ausgewählten Elemente löschen?</translation>
        </message>
        <message id="TfrmNewModPasswd.acSelectIcon">
            <source>Select Icon...</source>
            <translation>Symbol auswählen...</translation>
        </message>
        <message id="TfrmNewModPasswd.acLoadIconURL">
            <source>Load from URL</source>
            <translation>Von URL laden</translation>
        </message>
        <message id="TfrmNewModPasswd.acResetIcon">
            <source>Reset Icon</source>
            <translation>Symbol zurücksetzen</translation>
        </message>
        <message id="TfrmNewModPasswd.chkShowWarning">
            <source>Show the warning message on access</source>
            <translation>Warnmeldung beim Zugriff anzeigen</translation>
        </message>
        <message id="TfrmNewModPasswd.lblWarningLevel">
            <source>Warning level:</source>
            <translation>Warnstufe:</translation>
        </message>
        <message id="TfrmNewModPasswd.rbWarningLevel1">
            <source>Informational (popup notification )</source>
            <translation>Informativ (Popup-Benachrichtigung )</translation>
        </message>
        <message id="TfrmNewModPasswd.rbWarningLevel3">
            <source>Major (modal message box)</source>
            <translation>Wichtig (modales Meldungsfenster)</translation>
        </message>
        <message id="TfrmNewModPasswd.rbWarningLevel4">
            <source>Critical (modal dialog box with the verification text):</source>
            <translation>Kritisch (modales Dialogfeld mit dem Bestätigungstext):</translation>
        </message>
        <message id="TfrmNewModPasswd.chkServerRqrd">
            <source>Allow access only while connected to the server</source>
            <translation>Zugriff nur bei Verbindung mit dem Server erlauben</translation>
        </message>
    </context>
    <context>
        <name>TfrmOldPasswords</name>
        <message id="TfrmOldPasswords.Caption">
            <source>Clean-Up Passwords</source>
            <translation>Passwörter bereinigen</translation>
        </message>
        <message id="TfrmOldPasswords.lblInfo">
            <source>Set the desired filter options to find required entries. Then select the corresponding entries and select the desired actions.</source>
            <translation>Stellen Sie die gewünschten Filteroptionen ein, um die gesuchten Einträge zu finden. Markieren Sie dann die entsprechenden Einträge und wählen Sie die gewünschten Aktionen.</translation>
        </message>
        <message id="TfrmOldPasswords.chkShowExpired">
            <source>Show entries expired before:</source>
            <translation>Einträge anzeigen, abgelaufen vor:</translation>
        </message>
        <message id="TfrmOldPasswords.chkShowNeverUsed">
            <source>Never used entries</source>
            <translation>Nie benutzte Einträge</translation>
        </message>
        <message id="TfrmOldPasswords.chkAttachments">
            <source>With attachments, bigger than (KB):</source>
            <translation>Mit Anhängen, größer als (KB):</translation>
        </message>
        <message id="TfrmOldPasswords.chkWithHistory">
            <source>With History</source>
            <translation>Mit Verlauf</translation>
        </message>
        <message id="TfrmOldPasswords.chkShowNotUsed">
            <source>Entries not used after:</source>
            <translation>Einträge nicht benutzt nach:</translation>
        </message>
        <message id="TfrmOldPasswords.chkWithIcon">
            <source>With custom icon</source>
            <translation>Mit eigenem Symbol</translation>
        </message>
        <message id="TfrmOldPasswords.rbAND">
            <source>AND</source>
            <translation>UND</translation>
        </message>
        <message id="TfrmOldPasswords.rbOR">
            <source>OR</source>
            <translation>ODER</translation>
        </message>
        <message id="TfrmOldPasswords.chkAll">
            <source>All</source>
            <translation>Alle</translation>
        </message>
        <message id="TfrmOldPasswords.acModify">
            <source>Edit</source>
            <translation>Bearbeiten</translation>
        </message>
        <message id="TfrmOldPasswords.acModify.Hint">
            <source>Modifies the selected password</source>
            <translation>Ändert das ausgewählte Passwort</translation>
        </message>
        <message id="TfrmOldPasswords.acDelete">
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message id="TfrmOldPasswords.acDelete.Hint">
            <source>Deletes selected item(s) from the list</source>
            <translation>Löscht die ausgewählten Einträge aus der Liste</translation>
        </message>
        <message id="TfrmOldPasswords.acDeleteAttach">
            <source>Delete Attachments</source>
            <translation>Anhänge löschen</translation>
        </message>
        <message id="TfrmOldPasswords.acDeleteAttach.Hint">
            <source>Deletes file attachments from the selected entry</source>
            <translation>Löscht die Dateianhänge des ausgewählten Eintrags</translation>
        </message>
        <message id="TfrmOldPasswords.acDeleteHistory">
            <source>Delete History</source>
            <translation>Verlauf löschen</translation>
        </message>
        <message id="TfrmOldPasswords.acDeleteHistory.Hint">
            <source>Clear history of the selected entries</source>
            <translation>Verlauf der ausgewählten Einträge löschen</translation>
        </message>
        <message id="TfrmOldPasswords.acResetIcon">
            <source>Reset Icon</source>
            <translation>Symbol zurücksetzen</translation>
        </message>
        <message id="TfrmOldPasswords.acResetIcon.Hint">
            <source>Resets icon to default for the selected entries</source>
            <translation>Setzt das Symbol der ausgewählten Einträge auf den Standard zurück</translation>
        </message>
        <message id="TfrmOldPasswords.acOpenURL">
            <source>Open URL</source>
            <translation>URL öffnen</translation>
        </message>
        <message id="TfrmOldPasswords.acOpenURL.Hint">
            <source>Opens associated URL or file</source>
            <translation>Öffnet die zugeordnete URL oder Datei</translation>
        </message>
        <message id="TfrmOldPasswords.acExport">
            <source>Export</source>
            <translation>Exportieren</translation>
        </message>
        <message id="TfrmOldPasswords.acClose">
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_COL0">
            <source>!</source>
            <translation>!</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_COL1">
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_COL2">
            <source>Modified</source>
            <translation>Geändert</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_COL3">
            <source>Expires on</source>
            <translation>Gültig bis</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_COL4">
            <source>User name</source>
            <translation>Benutzername</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_COL5">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_COL6">
            <source>Path</source>
            <translation>Pfad</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_COL7">
            <source>Last accessed</source>
            <translation>Letzter Zugriff</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_COL8">
            <source>Frequency of use</source>
            <translation>Nutzungshäufigkeit</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_COL9">
            <source>Attachments</source>
            <translation>Anhänge</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_1a">
            <source>Error locking the item.</source>
            <translation>Fehler beim Sperren des Eintrags.</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_2">
            <source>Are you sure you want to delete all file attachments from the selected entries?</source>
            <translation>Möchten Sie wirklich alle Dateianhänge der ausgewählten Einträge löschen?</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_3">
            <source>Are you sure you want to delete changes history for the selected entries?</source>
            <translation>Möchten Sie wirklich den Änderungsverlauf der ausgewählten Einträge löschen?</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_3a">
            <source>Error updating item on server.</source>
            <translation>Fehler beim Aktualisieren des Eintrags auf dem Server.</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_4">
            <source>Are you sure you want to reset icon for the selected entries?</source>
            <translation>Möchten Sie wirklich das Symbol der ausgewählten Einträge zurücksetzen?</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_7">
            <source>Matching entries: %d of total %d</source>
            <translation>Passende Einträge: %d von insgesamt %d</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_8">
            <source>No matching entries found</source>
            <translation>Keine passenden Einträge gefunden</translation>
        </message>
        <message id="TfrmOldPasswords.txtWanttoDelete">
            <source>Do you want to delete the selected item(s)?</source>
            <translation>Möchten Sie die ausgewählten Elemente löschen?</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_CouldNotDeleteObjects">
            <source>Could not delete one or more objects. Error:</source>
            <translation>Ein oder mehrere Objekte konnten nicht gelöscht werden. Fehler:</translation>
        </message>
    </context>
    <context>
        <name>TfrmOpenPasswordFile</name>
        <message id="TfrmOpenPasswordFile.IDS_46">
            <source>Norvane has been successfully authorized!</source>
            <translation>Norvane wurde erfolgreich autorisiert!</translation>
        </message>
        <message id="TfrmOpenPasswordFile.IDS_49">
            <source>You can close this browser window and return to %s.</source>
            <translation>Sie können dieses Browserfenster schließen und zu %s zurückkehren.</translation>
        </message>
        <message id="TfrmOpenPasswordFile.IDS_52">
            <source>Failed to get access to the cloud storage.</source>
            <translation>Der Zugriff auf den Cloud-Speicher ist fehlgeschlagen.</translation>
        </message>
        <message id="TfrmOpenPasswordFile.IDS_23">
            <source>Please check your credentials and try again.</source>
            <translation>Bitte überprüfen Sie Ihre Anmeldedaten und versuchen Sie es erneut.</translation>
        </message>
        <message id="TfrmOpenPasswordFile.IDS_109">
            <source>Please use your default browser in order to authorize access of Norvane to the cloud storage.</source>
            <translation>Bitte verwenden Sie Ihren Standardbrowser, um Norvane den Zugriff auf den Cloud-Speicher zu erlauben.</translation>
        </message>
        <message id="TfrmOpenPasswordFile.txtCloudDownload">
            <source>Downloading file. Please wait...</source>
            <translation>Datei wird heruntergeladen. Bitte warten...</translation>
        </message>
        <message id="TfrmOpenPasswordFile.txtCloudUpload">
            <source>Uploading file. Please wait...</source>
            <translation>Datei wird hochgeladen. Bitte warten...</translation>
        </message>
        <message id="TfrmOpenPasswordFile.txtNoApplication">
            <source>No application registration is set for this cloud storage.</source>
            <translation>Für diesen Cloud-Speicher ist keine Anwendungsregistrierung eingestellt.</translation>
        </message>
        <message id="TfrmOpenPasswordFile.IDS_58">
            <source>Database Manager</source>
            <translation>Datenbank-Manager</translation>
        </message>
        <message id="TfrmOpenPasswordFile.tsLocal">
            <source>Local System</source>
            <translation>Lokales System</translation>
        </message>
        <message id="TfrmOpenPasswordFile.tsUSB">
            <source>USB Storage Device</source>
            <translation>USB-Speichergerät</translation>
        </message>
        <message id="TfrmOpenPasswordFile.tsInternet">
            <source>Internet server</source>
            <translation>Internetserver</translation>
        </message>
        <message id="TfrmOpenPasswordFile.tsPWDServer">
            <source>Enterprise Server</source>
            <translation>Enterprise Server</translation>
        </message>
        <message id="TfrmOpenPasswordFile.tsDropbox">
            <source>Dropbox</source>
            <translation>Dropbox</translation>
        </message>
        <message id="TfrmOpenPasswordFile.tsGoogleDrive">
            <source>Google Drive</source>
            <translation>Google Drive</translation>
        </message>
        <message id="TfrmOpenPasswordFile.tsOneDrive">
            <source>OneDrive</source>
            <translation>OneDrive</translation>
        </message>
        <message id="TfrmOpenPasswordFile.tsBoxNet">
            <source>Box</source>
            <translation>Box</translation>
        </message>
        <message id="TfrmOpenPasswordFile.tsHiDrive">
            <source>HiDrive</source>
            <translation>HiDrive</translation>
        </message>
        <message id="TfrmOpenPasswordFile.tsMRU">
            <source>Recent Files</source>
            <translation>Zuletzt verwendet</translation>
        </message>
        <message id="TfrmOpenPasswordFile.tsBackups">
            <source>Backups</source>
            <translation>Sicherungen</translation>
        </message>
        <message id="TfrmOpenPasswordFile.btnLocal">
            <source>Local System</source>
            <translation>Lokales System</translation>
        </message>
        <message id="TfrmOpenPasswordFile.btnUSB">
            <source>USB Storage Device</source>
            <translation>USB-Speichergerät</translation>
        </message>
        <message id="TfrmOpenPasswordFile.btnInternet">
            <source>Internet Server</source>
            <translation>Internetserver</translation>
        </message>
        <message id="TfrmOpenPasswordFile.btnServer">
            <source>Enterprise Server</source>
            <translation>Enterprise Server</translation>
        </message>
        <message id="TfrmOpenPasswordFile.btnDropbox">
            <source>Dropbox</source>
            <translation>Dropbox</translation>
        </message>
        <message id="TfrmOpenPasswordFile.btnGoogleDrive">
            <source>Google Drive</source>
            <translation>Google Drive</translation>
        </message>
        <message id="TfrmOpenPasswordFile.btnOneDrive">
            <source>OneDrive</source>
            <translation>OneDrive</translation>
        </message>
        <message id="TfrmOpenPasswordFile.btnBox">
            <source>Box</source>
            <translation>Box</translation>
        </message>
        <message id="TfrmOpenPasswordFile.btnHiDrive">
            <source>HiDrive</source>
            <translation>HiDrive</translation>
        </message>
        <message id="TfrmOpenPasswordFile.SpeedButton9">
            <source>Recent Files</source>
            <translation>Zuletzt verwendet</translation>
        </message>
        <message id="TfrmOpenPasswordFile.SpeedButton10">
            <source>Backups</source>
            <translation>Sicherungen</translation>
        </message>
        <message id="TfrmOpenPasswordFile.colName">
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message id="TfrmOpenPasswordFile.colModified">
            <source>Last modified</source>
            <translation>Zuletzt geändert</translation>
        </message>
        <message id="TfrmOpenPasswordFile.colSize">
            <source>Size</source>
            <translation>Größe</translation>
        </message>
        <message id="TfrmOpenPasswordFile.colRights">
            <source>Rights</source>
            <translation>Rechte</translation>
        </message>
        <message id="TfrmOpenPasswordFile.colComments">
            <source>Comments</source>
            <translation>Kommentare</translation>
        </message>
        <message id="TfrmOpenPasswordFile.colLocation">
            <source>Location</source>
            <translation>Ort</translation>
        </message>
        <message id="TfrmOpenPasswordFile.lblFile">
            <source>File Name:</source>
            <translation>Dateiname:</translation>
        </message>
        <message id="TfrmOpenPasswordFile.btnBrowseLocal">
            <source>Browse...</source>
            <translation>Durchsuchen...</translation>
        </message>
        <message id="TfrmOpenPasswordFile.btnOK">
            <source>Open</source>
            <translation>Öffnen</translation>
        </message>
        <message id="TfrmOpenPasswordFile.btnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message id="TfrmOpenPasswordFile.Filter0">
            <source>Norvane Databases (*.pswe)</source>
            <translation>Norvane-Datenbanken (*.pswe)</translation>
        </message>
        <message id="TfrmOpenPasswordFile.Filter1">
            <source>All Norvane Databases (*.pswe, *.pswd)</source>
            <translation>Alle Norvane-Datenbanken (*.pswe, *.pswd)</translation>
        </message>
        <message id="TfrmOpenPasswordFile.Filter2">
            <source>Old Norvane Files (*.pswx, *.psw8, *.psw7, *.psw6, *.psw)</source>
            <translation>Alte Norvane-Dateien (*.pswx, *.psw8, *.psw7, *.psw6, *.psw)</translation>
        </message>
        <message id="TfrmOpenPasswordFile.Filter3">
            <source>Backups (*.bckd, *.bck, *.bckx)</source>
            <translation>Sicherungen (*.bckd, *.bck, *.bckx)</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acFileNew">
            <source>New</source>
            <translation>Neu</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acFileNew.Hint">
            <source>New database</source>
            <translation>Neue Datenbank</translation>
        </message>
        <message id="TfrmOpenPasswordFile.txtNewNeedsServer">
            <source>Choose an internet server (or add one) to create a new database on it.</source>
            <translation>Wählen Sie einen Internet-Server (oder fügen Sie einen hinzu), um darauf eine neue Datenbank anzulegen.</translation>
        </message>
        <message id="TfrmOpenPasswordFile.txtNewReadOnlyServer">
            <source>New databases cannot be created on this server: it can only be read.</source>
            <translation>Auf diesem Server können keine neuen Datenbanken angelegt werden: Er kann nur gelesen werden.</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acFileDelete">
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acFileRefresh">
            <source>Refresh</source>
            <translation>Aktualisieren</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acManageServers">
            <source>Manage servers</source>
            <translation>Server verwalten</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acServerLogin">
            <source>Sign in</source>
            <translation>Anmelden</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acServerLogoff">
            <source>Sign out</source>
            <translation>Abmelden</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acServerModify">
            <source>Change password</source>
            <translation>Kennwort ändern</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acRemove">
            <source>Remove</source>
            <translation>Entfernen</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acRemove.Hint">
            <source>Removes the entry from MRU list</source>
            <translation>Entfernt den Eintrag aus der Liste der zuletzt verwendeten Dateien</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acRemoveInvalid">
            <source>Remove invalid</source>
            <translation>Ungültige entfernen</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acRemoveInvalid.Hint">
            <source>Removes invalid file names from MRU list</source>
            <translation>Entfernt ungültige Dateinamen aus der Liste der zuletzt verwendeten Dateien</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acBack.Hint">
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acForward.Hint">
            <source>Forward</source>
            <translation>Vorwärts</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acUp.Hint">
            <source>Level up</source>
            <translation>Eine Ebene höher</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acBackUSB.Hint">
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acForwardUSB.Hint">
            <source>Forward</source>
            <translation>Vorwärts</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acUpUSB.Hint">
            <source>Level up</source>
            <translation>Eine Ebene höher</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acServerCertificate.Hint">
            <source>View Certificate</source>
            <translation>Zertifikat anzeigen</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acSignInSSO">
            <source>Integrated Windows Authentication</source>
            <translation>Integrierte Windows-Authentifizierung</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acSignInCredentials">
            <source>Sign in with username and password</source>
            <translation>Mit Benutzername und Passwort anmelden</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acSignInAzure">
            <source>Azure AD Authentication</source>
            <translation>Azure AD-Authentifizierung</translation>
        </message>
        <message id="TfrmOpenPasswordFile.chkOffline">
            <source>Offline Mode:</source>
            <translation>Offline-Modus:</translation>
        </message>
        <message id="TfrmOpenPasswordFile.txtOffline">
            <source>[Offline]</source>
            <translation>[Offline]</translation>
        </message>
        <message id="TfrmOpenPasswordFile.txtNotAvailable">
            <source>N/A</source>
            <translation>k. A.</translation>
        </message>
        <message id="TfrmOpenPasswordFile.ID_NOUSB">
            <source>No removable storage device found!</source>
            <translation>Kein Wechseldatenträger gefunden!</translation>
        </message>
        <message id="TfrmOpenPasswordFile.STR_7">
            <source>Delete the selected database?</source>
            <translation>Die ausgewählte Datenbank löschen?</translation>
        </message>
        <message id="TfrmOpenPasswordFile.IDS_CannotDelete">
            <source>The database is currently opened in Norvane. Close the file and try again.</source>
            <translation>Die Datenbank ist gerade in Norvane geöffnet. Schließen Sie die Datei und versuchen Sie es erneut.</translation>
        </message>
        <message id="TfrmOpenPasswordFile.IDS_5">
            <source>Unable to receive the database from server. Error: %s</source>
            <translation>Die Datenbank konnte nicht vom Server empfangen werden. Fehler: %s</translation>
        </message>
        <message id="TfrmOpenPasswordFile.IDS_13">
            <source>No assigned databases found.</source>
            <translation>Keine zugewiesenen Datenbanken gefunden.</translation>
        </message>
        <message id="TfrmOpenPasswordFile.IDS_14">
            <source>Please contact your Norvane Server administrator.</source>
            <translation>Bitte wenden Sie sich an Ihren Norvane-Server-Administrator.</translation>
        </message>
        <message id="TfrmOpenPasswordFile.txtTitle">
            <source>Norvane 16</source>
            <translation>Norvane 16</translation>
        </message>
    </context>
    <context>
        <name>TfrmOptions</name>
        <message id="TfrmOptions.Caption">
            <source>Options</source>
            <translation>Optionen</translation>
        </message>
        <message id="TfrmOptions.btnGeneral">
            <source>General</source>
            <translation>Allgemein</translation>
        </message>
        <message id="TfrmOptions.btnActions">
            <source>Actions</source>
            <translation>Aktionen</translation>
        </message>
        <message id="TfrmOptions.btnHotkeys">
            <source>Hotkeys</source>
            <translation>Tastenkürzel</translation>
        </message>
        <message id="TfrmOptions.btnTopBar">
            <source>Top Bar</source>
            <translation>Top-Leiste</translation>
        </message>
        <message id="TfrmOptions.btnPasswords">
            <source>Passwords</source>
            <translation>Passwörter</translation>
        </message>
        <message id="TfrmOptions.btnSave">
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message id="TfrmOptions.btnClipboard">
            <source>Clipboard</source>
            <translation>Zwischenablage</translation>
        </message>
        <message id="TfrmOptions.btnLayout">
            <source>Layout</source>
            <translation>Layout</translation>
        </message>
        <message id="TfrmOptions.btnNetwork">
            <source>Network</source>
            <translation>Netzwerk</translation>
        </message>
        <message id="TfrmOptions.btnBrowsers">
            <source>Browsers</source>
            <translation>Browser</translation>
        </message>
        <message id="TfrmOptions.btnWarnings">
            <source>Warnings</source>
            <translation>Warnungen</translation>
        </message>
        <message id="TfrmOptions.btnRestoreDefault">
            <source>Restore default settings</source>
            <translation>Standardeinstellungen wiederherstellen</translation>
        </message>
        <message id="TfrmOptions.OkBitBtn">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmOptions.CancelBitBtn">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message id="TfrmOptions.acHelp">
            <source>Help</source>
            <translation>Hilfe</translation>
        </message>
        <message id="TfrmOptions.IDS_0">
            <source> - Beginner Mode</source>
            <translation> - Einsteigermodus</translation>
        </message>
        <message id="TfrmOptions.gbPosition">
            <source>Position:</source>
            <translation>Position:</translation>
        </message>
        <message id="TfrmOptions.gbAppearance">
            <source>Appearance:</source>
            <translation>Darstellung:</translation>
        </message>
        <message id="TfrmOptions.rbFloating">
            <source>Floating</source>
            <translation>Schwebend</translation>
        </message>
        <message id="TfrmOptions.rbTopEdge">
            <source>Top screen edge</source>
            <translation>Oberer Bildschirmrand</translation>
        </message>
        <message id="TfrmOptions.rbBottomEdge">
            <source>Bottom screen edge</source>
            <translation>Unterer Bildschirmrand</translation>
        </message>
        <message id="TfrmOptions.chkAlwaysTopLeft">
            <source>Always top left</source>
            <translation>Immer oben links</translation>
        </message>
        <message id="TfrmOptions.chkAlwaysOnTop">
            <source>Always on top</source>
            <translation>Immer im Vordergrund</translation>
        </message>
        <message id="TfrmOptions.chkAutoHide">
            <source>Auto hide</source>
            <translation>Automatisch ausblenden</translation>
        </message>
        <message id="TfrmOptions.labTopBarMonitor">
            <source>Monitor:</source>
            <translation>Bildschirm:</translation>
        </message>
        <message id="TfrmOptions.STR_8">
            <source>Monitor #%d</source>
            <translation>Bildschirm Nr. %d</translation>
        </message>
        <message id="TfrmOptions.chkShowBarCaptions">
            <source>Show bar captions</source>
            <translation>Beschriftungen der Leiste anzeigen</translation>
        </message>
        <message id="TfrmOptions.rbDefaultColor">
            <source>Use theme colors</source>
            <translation>Farben des Designs verwenden</translation>
        </message>
        <message id="TfrmOptions.rbCustomColor">
            <source>Custom colors:</source>
            <translation>Eigene Farben:</translation>
        </message>
        <message id="TfrmOptions.lblColorBox1">
            <source>Background color:</source>
            <translation>Hintergrundfarbe:</translation>
        </message>
        <message id="TfrmOptions.lblColorBox2">
            <source>Font color:</source>
            <translation>Schriftfarbe:</translation>
        </message>
        <message id="TfrmOptions.chkShowFileSelector">
            <source>Show server database selector</source>
            <translation>Auswahl der Server-Datenbank anzeigen</translation>
        </message>
        <message id="TfrmOptions.chkLargeTopbarButtons">
            <source>Large icons</source>
            <translation>Große Symbole</translation>
        </message>
        <message id="TfrmOptions.chkSmallTopbarButtons">
            <source>Small icons</source>
            <translation>Kleine Symbole</translation>
        </message>
        <message id="TfrmOptions.lblDropDownHeight">
            <source>Length of drop-down lists: </source>
            <translation>Länge der Auswahllisten: </translation>
        </message>
        <message id="TfrmOptions.lblTransparency">
            <source>Transparency of bar:</source>
            <translation>Transparenz der Leiste:</translation>
        </message>
        <message id="TfrmOptions.lblTransparencyMax">
            <source>max</source>
            <translation>max.</translation>
        </message>
        <message id="TfrmOptions.lblFolderWidth">
            <source>Width of Folder field:</source>
            <translation>Breite des Ordnerfelds:</translation>
        </message>
        <message id="TfrmOptions.lblPasswordWidth">
            <source>Width of Password field:</source>
            <translation>Breite des Passwortfelds:</translation>
        </message>
        <message id="TfrmOptions.lblSearchWidth">
            <source>Width of Search field:</source>
            <translation>Breite des Suchfelds:</translation>
        </message>
        <message id="TfrmOptions.chkShowSearchBox">
            <source>Show search box</source>
            <translation>Suchfeld anzeigen</translation>
        </message>
        <message id="TfrmOptions.btnCustomize">
            <source>Customize Top Bar</source>
            <translation>Top-Leiste anpassen</translation>
        </message>
        <message id="TfrmOptions.gbDisplay">
            <source>Display:</source>
            <translation>Anzeige:</translation>
        </message>
        <message id="TfrmOptions.gbExpired">
            <source>Expired entries: </source>
            <translation>Abgelaufene Einträge: </translation>
        </message>
        <message id="TfrmOptions.gbFont">
            <source>Entries font:</source>
            <translation>Schriftart der Einträge:</translation>
        </message>
        <message id="TfrmOptions.chkHideExpiredList">
            <source>Hide expired entries from the lists</source>
            <translation>Abgelaufene Einträge in den Listen ausblenden</translation>
        </message>
        <message id="TfrmOptions.chkHideExpiredSearch">
            <source>Hide expired entries from the search results</source>
            <translation>Abgelaufene Einträge in den Suchergebnissen ausblenden</translation>
        </message>
        <message id="TfrmOptions.lblGlobalFontName">
            <source>Font name:</source>
            <translation>Schriftart:</translation>
        </message>
        <message id="TfrmOptions.STR_7">
            <source>Others can see your passwords when you open the main window!</source>
            <translation>Andere können Ihre Passwörter sehen, wenn Sie das Hauptfenster öffnen!</translation>
        </message>
        <message id="TfrmOptions.gbServer">
            <source>Enterprise Server:</source>
            <translation>Enterprise Server:</translation>
        </message>
        <message id="TfrmOptions.gbSSL">
            <source>SSL/TLS Settings</source>
            <translation>SSL/TLS-Einstellungen</translation>
        </message>
        <message id="TfrmOptions.chkReconnectAuto">
            <source>Automatically reconnect on network errors</source>
            <translation>Bei Netzwerkfehlern automatisch neu verbinden</translation>
        </message>
        <message id="TfrmOptions.lblReconnectIntreval">
            <source>Reconnect interval (sec):</source>
            <translation>Intervall für neue Verbindung (Sek.):</translation>
        </message>
        <message id="TfrmOptions.lblReconnectAttempts">
            <source>Reconnect attempts:</source>
            <translation>Verbindungsversuche:</translation>
        </message>
        <message id="TfrmOptions.lblServerIPV">
            <source>Internet Protocol version:</source>
            <translation>Internetprotokoll-Version:</translation>
        </message>
        <message id="TfrmOptions.IDS_IPV0">
            <source>Auto</source>
            <translation>Automatisch</translation>
        </message>
        <message id="TfrmOptions.IDS_IPV1">
            <source>IPv4</source>
            <translation>IPv4</translation>
        </message>
        <message id="TfrmOptions.IDS_IPV2">
            <source>IPv6</source>
            <translation>IPv6</translation>
        </message>
        <message id="TfrmOptions.lblSignInMode">
            <source>Default authentication mode:</source>
            <translation>Standard-Anmeldemodus:</translation>
        </message>
        <message id="TfrmOptions.IDS_SignIn0">
            <source>Integrated Windows Authentication (SSO)</source>
            <translation>Integrierte Windows-Authentifizierung (SSO)</translation>
        </message>
        <message id="TfrmOptions.IDS_SignIn1">
            <source>Sign in with user name and password</source>
            <translation>Anmeldung mit Benutzername und Passwort</translation>
        </message>
        <message id="TfrmOptions.IDS_SignIn2">
            <source>Azure AD Authentication</source>
            <translation>Azure AD-Authentifizierung</translation>
        </message>
        <message id="TfrmOptions.chkUseSSL">
            <source>Use SSL/TLS connection to Norvane Enterprise Server</source>
            <translation>SSL/TLS-Verbindung zum Norvane Enterprise Server verwenden</translation>
        </message>
        <message id="TfrmOptions.chkSSLVerifyPeer">
            <source>Verify Server Certificate</source>
            <translation>Serverzertifikat prüfen</translation>
        </message>
        <message id="TfrmOptions.gbBrowsers">
            <source>Internet browsers:</source>
            <translation>Internet-Browser:</translation>
        </message>
        <message id="TfrmOptions.gbAddOns">
            <source>Browser add-ons:</source>
            <translation>Browser-Add-ons:</translation>
        </message>
        <message id="TfrmOptions.gbAddOnsOnline">
            <source>Add-ons online:</source>
            <translation>Add-ons online:</translation>
        </message>
        <message id="TfrmOptions.lblBrowser1">
            <source>Default browser (F5):</source>
            <translation>Standardbrowser (F5):</translation>
        </message>
        <message id="TfrmOptions.btnSelectPrimaryBrowser">
            <source>Custom browsers...</source>
            <translation>Eigene Browser...</translation>
        </message>
        <message id="TfrmOptions.chkAddonFill">
            <source>Auto-fill web forms using add-ons</source>
            <translation>Webformulare mit Add-ons automatisch ausfüllen</translation>
        </message>
        <message id="TfrmOptions.chkAddonSuggest">
            <source>Add new passwords from web browsers</source>
            <translation>Neue Passwörter aus Webbrowsern hinzufügen</translation>
        </message>
        <message id="TfrmOptions.chkAddonSelectTopbar">
            <source>Automatically select passwords in top bar</source>
            <translation>Passwörter in der Top-Leiste automatisch auswählen</translation>
        </message>
        <message id="TfrmOptions.chkWarnSimilarPasswords">
            <source>Warn about identical entries for different URLs</source>
            <translation>Vor gleichen Einträgen für verschiedene URLs warnen</translation>
        </message>
        <message id="TfrmOptions.lblWebSocketPort">
            <source>WebSockets port:</source>
            <translation>WebSockets-Port:</translation>
        </message>
        <message id="TfrmOptions.chkUseAddOnPassword">
            <source>Protect access with a password</source>
            <translation>Zugriff mit einem Passwort schützen</translation>
        </message>
        <message id="TfrmOptions.btnChnageAddOnPassword">
            <source>Change password</source>
            <translation>Passwort ändern</translation>
        </message>
        <message id="TfrmOptions.btnResetAddOnPassword">
            <source>Reset password</source>
            <translation>Passwort zurücksetzen</translation>
        </message>
        <message id="TfrmOptions.IDS_717">
            <source>Are you sure you want to reset the password for incoming connections?</source>
            <translation>Möchten Sie das Passwort für eingehende Verbindungen wirklich zurücksetzen?</translation>
        </message>
        <message id="TfrmOptions.lblFirefox">
            <source>Mozilla Firefox - Norvane Extension</source>
            <translation>Mozilla Firefox - Norvane-Erweiterung</translation>
        </message>
        <message id="TfrmOptions.lblChrome">
            <source>Google Chrome - Norvane Extension</source>
            <translation>Google Chrome - Norvane-Erweiterung</translation>
        </message>
        <message id="TfrmOptions.lblEdge">
            <source>Microsoft Edge - Norvane Extension</source>
            <translation>Microsoft Edge - Norvane-Erweiterung</translation>
        </message>
        <message id="TfrmOptions.gbWarnings">
            <source>Select warnings to be displayed:</source>
            <translation>Anzuzeigende Warnungen auswählen:</translation>
        </message>
        <message id="TfrmOptions.btnCheckAll">
            <source>Check All</source>
            <translation>Alle auswählen</translation>
        </message>
        <message id="TfrmOptions.btnUncheckAll">
            <source>Uncheck All</source>
            <translation>Alle abwählen</translation>
        </message>
        <message id="TfrmOptions.gbProgramStart">
            <source>Program Start:</source>
            <translation>Programmstart:</translation>
        </message>
        <message id="TfrmOptions.gbUserInterface">
            <source>User interface:</source>
            <translation>Benutzeroberfläche:</translation>
        </message>
        <message id="TfrmOptions.gbUpdate">
            <source> Update settings: </source>
            <translation> Update-Einstellungen: </translation>
        </message>
        <message id="TfrmOptions.lblStartState">
            <source>Start mode:</source>
            <translation>Startmodus:</translation>
        </message>
        <message id="TfrmOptions.ckbStartLocked">
            <source>Start in locked mode</source>
            <translation>Im gesperrten Modus starten</translation>
        </message>
        <message id="TfrmOptions.ckbLaunchStartup">
            <source>Launch application at session start</source>
            <translation>Programm beim Sitzungsstart starten</translation>
        </message>
        <message id="TfrmOptions.chkStartDelay">
            <source>Delay start for:</source>
            <translation>Start verzögern um:</translation>
        </message>
        <message id="TfrmOptions.lblStartDelayFormat">
            <source>%d seconds</source>
            <translation>%d Sekunden</translation>
        </message>
        <message id="TfrmOptions.chkUseLastFileAtStart">
            <source>Open last used database at program start</source>
            <translation>Zuletzt verwendete Datenbank beim Programmstart öffnen</translation>
        </message>
        <message id="TfrmOptions.chkStoreMRU">
            <source>Store lists of used databases and key files</source>
            <translation>Listen der verwendeten Datenbanken und Schlüsseldateien speichern</translation>
        </message>
        <message id="TfrmOptions.lblLanguage">
            <source>Language:</source>
            <translation>Sprache:</translation>
        </message>
        <message id="TfrmOptions.lblTheme">
            <source>Theme:</source>
            <translation>Design:</translation>
        </message>
        <message id="TfrmOptions.lblColorIcons">
            <source>Icons:</source>
            <translation>Symbole:</translation>
        </message>
        <message id="TfrmOptions.lblUpdateMode">
            <source>Automatic updates:</source>
            <translation>Automatische Updates:</translation>
        </message>
        <message id="TfrmOptions.lblUpdateInterval">
            <source>Interval (days):</source>
            <translation>Intervall (Tage):</translation>
        </message>
        <message id="TfrmOptions.IDS_StartState0">
            <source>Normal window</source>
            <translation>Normales Fenster</translation>
        </message>
        <message id="TfrmOptions.IDS_StartState1">
            <source>Minimized</source>
            <translation>Minimiert</translation>
        </message>
        <message id="TfrmOptions.IDS_StartState2">
            <source>Top bar</source>
            <translation>Top-Leiste</translation>
        </message>
        <message id="TfrmOptions.IDS_StartState3">
            <source>Remember last state</source>
            <translation>Letzten Zustand merken</translation>
        </message>
        <message id="TfrmOptions.IDS_Icons0">
            <source>Monochrome</source>
            <translation>Einfarbig</translation>
        </message>
        <message id="TfrmOptions.IDS_Icons1">
            <source>Colored</source>
            <translation>Farbig</translation>
        </message>
        <message id="TfrmOptions.IDS_Update0">
            <source>Download updates and prompt to install</source>
            <translation>Updates herunterladen und Installation anbieten</translation>
        </message>
        <message id="TfrmOptions.IDS_Update1">
            <source>Notify when updates are available</source>
            <translation>Benachrichtigen, wenn Updates verfügbar sind</translation>
        </message>
        <message id="TfrmOptions.IDS_Update2">
            <source>Do not check for updates automatically</source>
            <translation>Nicht automatisch nach Updates suchen</translation>
        </message>
        <message id="TfrmOptions.gbAutoComplete">
            <source>Auto-complete:</source>
            <translation>Auto-Vervollständigen:</translation>
        </message>
        <message id="TfrmOptions.gbDblClick">
            <source>Double-click actions:</source>
            <translation>Doppelklick-Aktionen:</translation>
        </message>
        <message id="TfrmOptions.gbMinimize">
            <source>Minimize program:</source>
            <translation>Programm minimieren:</translation>
        </message>
        <message id="TfrmOptions.gbLock">
            <source>Close database and lock program: </source>
            <translation>Datenbank schließen und Programm sperren: </translation>
        </message>
        <message id="TfrmOptions.gbIncrementalSearch">
            <source>Incremental search:</source>
            <translation>Inkrementelle Suche:</translation>
        </message>
        <message id="TfrmOptions.ckbOpenWeb">
            <source>Open the password's URL first</source>
            <translation>Zuerst die URL des Passworts öffnen</translation>
        </message>
        <message id="TfrmOptions.lblAutoCompletePos">
            <source>Window position:</source>
            <translation>Fensterposition:</translation>
        </message>
        <message id="TfrmOptions.IDS_Pos0">
            <source>Bottom left</source>
            <translation>Unten links</translation>
        </message>
        <message id="TfrmOptions.IDS_Pos1">
            <source>Bottom right</source>
            <translation>Unten rechts</translation>
        </message>
        <message id="TfrmOptions.IDS_Pos2">
            <source>Top right</source>
            <translation>Oben rechts</translation>
        </message>
        <message id="TfrmOptions.IDS_Pos3">
            <source>Top left</source>
            <translation>Oben links</translation>
        </message>
        <message id="TfrmOptions.ID_DELAY">
            <source>Auto-complete delay: %d msec</source>
            <translation>Verzögerung beim Auto-Vervollständigen: %d ms</translation>
        </message>
        <message id="TfrmOptions.lblDblClickAction1">
            <source>Action #1:</source>
            <translation>Aktion Nr. 1:</translation>
        </message>
        <message id="TfrmOptions.lblDblClickAction2">
            <source>Action #2:</source>
            <translation>Aktion Nr. 2:</translation>
        </message>
        <message id="TfrmOptions.IDS_Action0">
            <source>&lt;No Action&gt;</source>
            <translation>&lt;Keine Aktion&gt;</translation>
        </message>
        <message id="TfrmOptions.IDS_Action1">
            <source>Modify password</source>
            <translation>Passwort bearbeiten</translation>
        </message>
        <message id="TfrmOptions.IDS_Action2">
            <source>Start auto-complete</source>
            <translation>Auto-Vervollständigen starten</translation>
        </message>
        <message id="TfrmOptions.IDS_Action3">
            <source>Open associated URL/file</source>
            <translation>Zugehörige URL/Datei öffnen</translation>
        </message>
        <message id="TfrmOptions.IDS_Action4">
            <source>Switch to top bar</source>
            <translation>Zur Top-Leiste wechseln</translation>
        </message>
        <message id="TfrmOptions.IDS_Action5">
            <source>Copy user name</source>
            <translation>Benutzernamen kopieren</translation>
        </message>
        <message id="TfrmOptions.IDS_Action6">
            <source>Copy password</source>
            <translation>Passwort kopieren</translation>
        </message>
        <message id="TfrmOptions.IDS_Action7">
            <source>Copy URL</source>
            <translation>URL kopieren</translation>
        </message>
        <message id="TfrmOptions.CheckBoxAutoMinimize">
            <source>Automatically minimize when the program is inactive for:</source>
            <translation>Automatisch minimieren, wenn das Programm inaktiv ist seit:</translation>
        </message>
        <message id="TfrmOptions.ckbCloseAsMinimize">
            <source>Minimize when the Close button is clicked</source>
            <translation>Beim Klick auf Schließen minimieren</translation>
        </message>
        <message id="TfrmOptions.chkMinimizeToTray">
            <source>Minimize to System Tray</source>
            <translation>In den Infobereich minimieren</translation>
        </message>
        <message id="TfrmOptions.CheckBoxIdleMinimize">
            <source>When the computer is idle for:</source>
            <translation>Wenn der Computer untätig ist seit:</translation>
        </message>
        <message id="TfrmOptions.chkSessionChangeMinimize">
            <source>When the current user (session) changes</source>
            <translation>Wenn der aktuelle Benutzer (Sitzung) wechselt</translation>
        </message>
        <message id="TfrmOptions.chkSuspendMinimize">
            <source>When the computer enters standby/hibernate mode</source>
            <translation>Wenn der Computer in den Standby/Ruhezustand wechselt</translation>
        </message>
        <message id="TfrmOptions.CheckBoxAMLock">
            <source>When the program is auto-minimized</source>
            <translation>Wenn das Programm automatisch minimiert wird</translation>
        </message>
        <message id="TfrmOptions.ckbAutoLockOnMinimize">
            <source>Always when the program is minimized</source>
            <translation>Immer, wenn das Programm minimiert wird</translation>
        </message>
        <message id="TfrmOptions.chkDepthLimitedSearch">
            <source>Use depth-limited search in folder view (levels):</source>
            <translation>Tiefenbegrenzte Suche in der Ordneransicht (Ebenen):</translation>
        </message>
        <message id="TfrmOptions.gbHotkeys">
            <source>System-wide hotkeys:</source>
            <translation>Systemweite Tastenkürzel:</translation>
        </message>
        <message id="TfrmOptions.lblGlobalHotKey">
            <source>Restore/Minimize:</source>
            <translation>Wiederherstellen/Minimieren:</translation>
        </message>
        <message id="TfrmOptions.lblGlobalTopbar">
            <source>Top bar/Minimize:</source>
            <translation>Top-Leiste/Minimieren:</translation>
        </message>
        <message id="TfrmOptions.lblGlobalUser">
            <source>Insert user name:</source>
            <translation>Benutzernamen einfügen:</translation>
        </message>
        <message id="TfrmOptions.lblGlobalPass">
            <source>Insert password:</source>
            <translation>Passwort einfügen:</translation>
        </message>
        <message id="TfrmOptions.lblGlobalAuto">
            <source>Auto completion:</source>
            <translation>Auto-Vervollständigen:</translation>
        </message>
        <message id="TfrmOptions.IDS_HotKeyHint">
            <source>To change the hot key, press a combination of keystrokes</source>
            <translation>Drücken Sie eine Tastenkombination, um das Tastenkürzel zu ändern</translation>
        </message>
        <message id="TfrmOptions.IDS_Clear">
            <source>Clear</source>
            <translation>Löschen</translation>
        </message>
        <message id="TfrmOptions.gbEditing">
            <source>Editing:</source>
            <translation>Bearbeiten:</translation>
        </message>
        <message id="TfrmOptions.gbAnalyzer">
            <source>Password Analyzer:</source>
            <translation>Passwort-Analyse:</translation>
        </message>
        <message id="TfrmOptions.chkCheckExpired">
            <source>Show warning for expired entries</source>
            <translation>Warnung für abgelaufene Einträge anzeigen</translation>
        </message>
        <message id="TfrmOptions.lblDaysToWarn">
            <source>Days to warn before expiration:</source>
            <translation>Tage der Warnung vor Ablauf:</translation>
        </message>
        <message id="TfrmOptions.lblExpiration">
            <source>Default expiration period for entries:</source>
            <translation>Standard-Ablaufzeitraum für Einträge:</translation>
        </message>
        <message id="TfrmOptions.IDS_Expiry0">
            <source>&lt;Never&gt;</source>
            <translation>&lt;Nie&gt;</translation>
        </message>
        <message id="TfrmOptions.IDS_Expiry1">
            <source>1 Day</source>
            <translation>1 Tag</translation>
        </message>
        <message id="TfrmOptions.IDS_Expiry2">
            <source>5 Days</source>
            <translation>5 Tage</translation>
        </message>
        <message id="TfrmOptions.IDS_Expiry3">
            <source>1 Week</source>
            <translation>1 Woche</translation>
        </message>
        <message id="TfrmOptions.IDS_Expiry4">
            <source>2 Weeks</source>
            <translation>2 Wochen</translation>
        </message>
        <message id="TfrmOptions.IDS_Expiry5">
            <source>1 Month</source>
            <translation>1 Monat</translation>
        </message>
        <message id="TfrmOptions.IDS_Expiry6">
            <source>3 Months</source>
            <translation>3 Monate</translation>
        </message>
        <message id="TfrmOptions.IDS_Expiry7">
            <source>6 Months</source>
            <translation>6 Monate</translation>
        </message>
        <message id="TfrmOptions.IDS_Expiry8">
            <source>1 Year</source>
            <translation>1 Jahr</translation>
        </message>
        <message id="TfrmOptions.lblAutoComplete">
            <source>Default auto-complete method:</source>
            <translation>Standardmethode für Auto-Vervollständigen:</translation>
        </message>
        <message id="TfrmOptions.IDS_ACM0">
            <source>Clipboard I - Paste with Shift+Ins</source>
            <translation>Zwischenablage I - Einfügen mit Umschalt+Einfg</translation>
        </message>
        <message id="TfrmOptions.IDS_ACM1">
            <source>Clipboard II - Paste with Ctrl+V</source>
            <translation>Zwischenablage II - Einfügen mit Strg+V</translation>
        </message>
        <message id="TfrmOptions.IDS_ACM2">
            <source>Keyboard input simulation</source>
            <translation>Simulation von Tastatureingaben</translation>
        </message>
        <message id="TfrmOptions.IDS_ACM3">
            <source>Multi-Channel Obfuscation</source>
            <translation>Mehrkanal-Verschleierung</translation>
        </message>
        <message id="TfrmOptions.IDS_ACM4">
            <source>Windows Messaging I</source>
            <translation>Fensternachrichten I</translation>
        </message>
        <message id="TfrmOptions.lblDefaultSequence">
            <source>Default auto-complete sequence:</source>
            <translation>Standardsequenz für Auto-Vervollständigen:</translation>
        </message>
        <message id="TfrmOptions.btnCompose">
            <source>...</source>
            <translation>...</translation>
        </message>
        <message id="TfrmOptions.rbDefaultSpeed">
            <source>Default </source>
            <translation>Standard </translation>
        </message>
        <message id="TfrmOptions.rbCustomSpeed">
            <source>Custom</source>
            <translation>Benutzerdefiniert</translation>
        </message>
        <message id="TfrmOptions.lblNumberOfCPU">
            <source>Number of workstations:</source>
            <translation>Anzahl der Arbeitsstationen:</translation>
        </message>
        <message id="TfrmOptions.lblCalcPerSec">
            <source>Calculations per Second:</source>
            <translation>Berechnungen pro Sekunde:</translation>
        </message>
        <message id="TfrmOptions.lblPC_Speed">
            <source>Estimated calculations per seconds:</source>
            <translation>Geschätzte Berechnungen pro Sekunde:</translation>
        </message>
        <message id="TfrmOptions.gbDirectories">
            <source>Working directories:</source>
            <translation>Arbeitsverzeichnisse:</translation>
        </message>
        <message id="TfrmOptions.gbRemote">
            <source>Remote databases / Databases from Enterprise Server:</source>
            <translation>Entfernte Datenbanken / Datenbanken vom Enterprise Server:</translation>
        </message>
        <message id="TfrmOptions.gbSaveBackup">
            <source>Save and backup</source>
            <translation>Speichern und Sicherung</translation>
        </message>
        <message id="TfrmOptions.lblPasswordsDir">
            <source>Databases:</source>
            <translation>Datenbanken:</translation>
        </message>
        <message id="TfrmOptions.lblBackupDir">
            <source>Backups:</source>
            <translation>Sicherungen:</translation>
        </message>
        <message id="TfrmOptions.chkAutoDeleteISFile">
            <source>Remote database: Automatically delete local copy when closing</source>
            <translation>Entfernte Datenbank: Lokale Kopie beim Schließen automatisch löschen</translation>
        </message>
        <message id="TfrmOptions.chkStoreServerFile">
            <source>Database from Enterprise Server: Save local copy</source>
            <translation>Datenbank vom Enterprise Server: Lokale Kopie speichern</translation>
        </message>
        <message id="TfrmOptions.chkAutoSyncServerFiles">
            <source>Auto synchronize all offline server files on connect</source>
            <translation>Alle Offline-Serverdateien beim Verbinden automatisch abgleichen</translation>
        </message>
        <message id="TfrmOptions.chkAutoSave">
            <source>Auto save database on every change</source>
            <translation>Datenbank bei jeder Änderung automatisch speichern</translation>
        </message>
        <message id="TfrmOptions.chkBackupOpen">
            <source>Create a backup copy on database opening</source>
            <translation>Sicherungskopie beim Öffnen der Datenbank erstellen</translation>
        </message>
        <message id="TfrmOptions.chkBackupOnSave">
            <source>Create a backup copy on database saving</source>
            <translation>Sicherungskopie beim Speichern der Datenbank erstellen</translation>
        </message>
        <message id="TfrmOptions.lblNumberOfBackups">
            <source>Number of stored backup copies:</source>
            <translation>Anzahl gespeicherter Sicherungskopien:</translation>
        </message>
        <message id="TfrmOptions.gbClipboard">
            <source>Clipboard:</source>
            <translation>Zwischenablage:</translation>
        </message>
        <message id="TfrmOptions.chkDelFromClip">
            <source>Delete password from clipboard after:</source>
            <translation>Passwort aus der Zwischenablage löschen nach:</translation>
        </message>
        <message id="TfrmOptions.chkActivateCMA">
            <source>Hide clipboard changes from external viewers</source>
            <translation>Änderungen der Zwischenablage vor externen Betrachtern verbergen</translation>
        </message>
    </context>
    <context>
        <name>TfrmPartialPassword</name>
        <message id="TfrmPartialPassword.Caption">
            <source>Partial Password Builder</source>
            <translation>Teilpasswort-Generator</translation>
        </message>
        <message id="TfrmPartialPassword.lblMainInstruction">
            <source>Select the required characters and then click Copy to Clipboard or drag the Partial Password to the target.</source>
            <translation>Wählen Sie die verlangten Zeichen aus und klicken Sie dann auf „In die Zwischenablage kopieren“, oder ziehen Sie das Teilpasswort auf das Ziel.</translation>
        </message>
        <message id="TfrmPartialPassword.lblPosition">
            <source>Position:</source>
            <translation>Position:</translation>
        </message>
        <message id="TfrmPartialPassword.lblSelect">
            <source>Select:</source>
            <translation>Auswahl:</translation>
        </message>
        <message id="TfrmPartialPassword.lblPassword">
            <source>Password:</source>
            <translation>Passwort:</translation>
        </message>
        <message id="TfrmPartialPassword.Label4">
            <source>Partial Password:</source>
            <translation>Teilpasswort:</translation>
        </message>
        <message id="TfrmPartialPassword.chkHide">
            <source>Hide Password</source>
            <translation>Passwort verbergen</translation>
        </message>
        <message id="TfrmPartialPassword.chkTopMost">
            <source>Always on Top</source>
            <translation>Immer im Vordergrund</translation>
        </message>
        <message id="TfrmPartialPassword.btnOK">
            <source>Copy to Clipboard</source>
            <translation>In die Zwischenablage kopieren</translation>
        </message>
        <message id="TfrmPartialPassword.btnClose">
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
    </context>
    <context>
        <name>TfrmPassMain</name>
        <message id="TfrmPassMain.IDS_181">
            <source>User name</source>
            <translation>Benutzername</translation>
        </message>
        <message id="TfrmPassMain.IDS_43">
            <source>WebSocket server on port %d could not start. Error:</source>
            <translation>Der WebSocket-Server auf Port %d konnte nicht starten. Fehler:</translation>
        </message>
        <message id="TfrmPassMain.IDS_277">
            <source>An incoming connection from %s was blocked.</source>
            <translation>Eine eingehende Verbindung von %s wurde blockiert.</translation>
        </message>
        <message id="TfrmPassMain.IDS_733">
            <source>Error creating item on server.</source>
            <translation>Fehler beim Anlegen des Eintrags auf dem Server.</translation>
        </message>
        <message id="TfrmPassMain.IDS_166">
            <source>Error locking item on server.</source>
            <translation>Fehler beim Sperren des Eintrags auf dem Server.</translation>
        </message>
        <message id="TfrmPassMain.IDS_167">
            <source>Error updating item on server.</source>
            <translation>Fehler beim Aktualisieren des Eintrags auf dem Server.</translation>
        </message>
        <message id="TfrmPassMain.IDS_49">
            <source>Do not show this warning again.</source>
            <translation>Diese Warnung nicht mehr anzeigen.</translation>
        </message>
        <message id="TfrmPassMain.IDS_749">
            <source>Shortcut to %s</source>
            <translation>Verknüpfung mit %s</translation>
        </message>
        <message id="TfrmPassMain.IDS_751">
            <source>Open &quot;%s&quot; with %s.</source>
            <translation>&quot;%s&quot; mit %s öffnen.</translation>
        </message>
        <message id="TfrmPassMain.txtDesktopFiles">
            <source>Desktop entries (*.desktop)</source>
            <translation>Desktop-Einträge (*.desktop)</translation>
        </message>
        <message id="TfrmPassMain.IDS_886">
            <source>Edit Categories</source>
            <translation>Kategorien bearbeiten</translation>
        </message>
        <message id="TfrmPassMain.txtCategoriesRefused">
            <source>The server refused these category changes:</source>
            <translation>Der Server hat diese Änderungen der Kategorien abgelehnt:</translation>
        </message>
        <message id="TfrmPassMain.IDS_923">
            <source>Recycle Bin</source>
            <translation>Papierkorb</translation>
        </message>
        <message id="TfrmPassMain.IDS_742">
            <source>Favorites</source>
            <translation>Favoriten</translation>
        </message>
        <message id="TfrmPassMain.IDS_SearchResults">
            <source>Search Results</source>
            <translation>Suchergebnisse</translation>
        </message>
        <message id="TfrmPassMain.IDS_39">
            <source>Types</source>
            <translation>Typen</translation>
        </message>
        <message id="TfrmPassMain.IDS_887">
            <source>Categories</source>
            <translation>Kategorien</translation>
        </message>
        <message id="TfrmPassMain.IDS_ABOUT">
            <source>About %s</source>
            <translation>Über %s</translation>
        </message>
        <message id="TfrmPassMain.IDS_HILFE">
            <source>help.chm</source>
            <translation>hilfe.chm</translation>
        </message>
        <message id="TfrmPassMain.tbMain1">
            <source>New</source>
            <translation>Neu</translation>
        </message>
        <message id="TfrmPassMain.strSAttachment">
            <source>Attachment</source>
            <translation>Anhang</translation>
        </message>
        <message id="TfrmPassMain.strSAttachments">
            <source>Attachments</source>
            <translation>Anhänge</translation>
        </message>
        <message id="TfrmPassMain.strSErrorOpening">
            <source>Error opening &quot;%s&quot;:%s</source>
            <translation>Fehler beim Öffnen von &quot;%s&quot;:%s</translation>
        </message>
        <message id="TfrmPassMain.strSHigh">
            <source>High</source>
            <translation>Hoch</translation>
        </message>
        <message id="TfrmPassMain.strSMedium">
            <source>Medium</source>
            <translation>Mittel</translation>
        </message>
        <message id="TfrmPassMain.strSLow">
            <source>Low</source>
            <translation>Niedrig</translation>
        </message>
        <message id="TfrmPassMain.strSExpired">
            <source>Expired</source>
            <translation>Abgelaufen</translation>
        </message>
        <message id="TfrmPassMain.strSDescription">
            <source>Description:</source>
            <translation>Beschreibung:</translation>
        </message>
        <message id="TfrmPassMain.strSMyPasswords">
            <source>My Passwords</source>
            <translation>Meine Passwörter</translation>
        </message>
        <message id="TfrmPassMain.IDS_CouldNotDeleteObjects">
            <source>Could not delete one or more objects. Error:</source>
            <translation>Ein oder mehrere Objekte konnten nicht gelöscht werden. Fehler:</translation>
        </message>
        <message id="TfrmPassMain.IDS_93">
            <source>This generates new passwords for the selected entries. Are you sure you want to continue?</source>
            <translation>Dadurch werden neue Passwörter für die ausgewählten Einträge erzeugt. Möchten Sie wirklich fortfahren?</translation>
        </message>
        <message id="TfrmPassMain.IDS_1a">
            <source>Error locking the item.</source>
            <translation>Fehler beim Sperren des Elements.</translation>
        </message>
        <message id="TfrmPassMain.IDS_72">
            <source>The &quot;Document&quot; entry type requires the PSWE format (version 10.5 or higher).</source>
            <translation>Der Eintragstyp &quot;Dokument&quot; erfordert das PSWE-Format (Version 10.5 oder höher).</translation>
        </message>
        <message id="TfrmPassMain.IDS_72b">
            <source>Do you want to convert your file to PSWE database?</source>
            <translation>Möchten Sie Ihre Datei in eine PSWE-Datenbank umwandeln?</translation>
        </message>
        <message id="TfrmPassMain.IDS_72A">
            <source>The database &quot;%s&quot; has been successfully converted.</source>
            <translation>Die Datenbank &quot;%s&quot; wurde erfolgreich umgewandelt.</translation>
        </message>
        <message id="TfrmPassMain.IDS_91">
            <source>Revoke access rights</source>
            <translation>Zugriffsrechte entziehen</translation>
        </message>
        <message id="TfrmPassMain.IDS_92">
            <source>Are you sure you want to stop access of other Norvane Server users to the selected entries?</source>
            <translation>Möchten Sie anderen Benutzern des Norvane Servers den Zugriff auf die ausgewählten Einträge wirklich entziehen?</translation>
        </message>
        <message id="TfrmPassMain.txtAccessRevoked">
            <source>The access rights of the selected entries were revoked.</source>
            <translation>Die Zugriffsrechte der ausgewählten Einträge wurden entzogen.</translation>
        </message>
        <message id="TfrmPassMain.IDS_GP">
            <source>Total: %d Folders; %d Entries</source>
            <translation>Gesamt: %d Ordner; %d Einträge</translation>
        </message>
        <message id="TfrmPassMain.txtSelected">
            <source>%d item(s) selected</source>
            <translation>%d Element(e) ausgewählt</translation>
        </message>
        <message id="TfrmPassMain.IDS_NewGroup">
            <source>New Folder</source>
            <translation>Neuer Ordner</translation>
        </message>
        <message id="TfrmPassMain.txtDoYouDelete">
            <source>Do you want to delete the selected folder?</source>
            <translation>Möchten Sie den ausgewählten Ordner löschen?</translation>
        </message>
        <message id="TfrmPassMain.txtDoYouDelete2">
            <source>The folder &quot;%s&quot; is not empty and contains %d subitems. Are you sure you want to delete it?</source>
            <translation>Der Ordner &quot;%s&quot; ist nicht leer und enthält %d Elemente. Möchten Sie ihn wirklich löschen?</translation>
        </message>
        <message id="TfrmPassMain.IDS_926">
            <source>Are you sure you want to delete permanently these %d items?</source>
            <translation>Möchten Sie diese %d Elemente wirklich endgültig löschen?</translation>
        </message>
        <message id="TfrmPassMain.txtDoYouMove">
            <source>The folder &quot;%s&quot; is not empty and contains %d subitems. Are you sure you want to move it?</source>
            <translation>Der Ordner &quot;%s&quot; ist nicht leer und enthält %d Elemente. Möchten Sie ihn wirklich verschieben?</translation>
        </message>
        <message id="TfrmPassMain.txtDoYouMove2">
            <source>The folders are not empty and contain %d subitems. Are you sure you want to move them?</source>
            <translation>Die Ordner sind nicht leer und enthalten %d Elemente. Möchten Sie sie wirklich verschieben?</translation>
        </message>
        <message id="TfrmPassMain.IDS_NoX11">
            <source>Typing into other windows and the global hotkeys need an X11 session. They are not available in this session.</source>
            <translation>Das Eingeben in andere Fenster und die globalen Tastenkürzel benötigen eine X11-Sitzung. In dieser Sitzung stehen sie nicht zur Verfügung.</translation>
        </message>
        <message id="TfrmPassMain.IDS_OpenWith">
            <source>Open URL with %s</source>
            <translation>URL mit %s öffnen</translation>
        </message>
        <message id="TfrmPassMain.AddOns1">
            <source>Add-Ons</source>
            <translation>Add-ons</translation>
        </message>
        <message id="TfrmPassMain.miFirefox">
            <source>Mozilla Firefox</source>
            <translation>Mozilla Firefox</translation>
        </message>
        <message id="TfrmPassMain.miChrome">
            <source>Google Chrome</source>
            <translation>Google Chrome</translation>
        </message>
        <message id="TfrmPassMain.miEdge">
            <source>Microsoft Edge</source>
            <translation>Microsoft Edge</translation>
        </message>
        <message id="TfrmPassMain.IDS_PWDServerSignedIn">
            <source> - [%s] - %s</source>
            <translation> - [%s] - %s</translation>
        </message>
        <message id="TfrmPassMain.IDS_Disconnected">
            <source> - Disconnected</source>
            <translation> - Getrennt</translation>
        </message>
        <message id="TfrmPassMain.ID_BeginnerMode">
            <source>Beginner Mode</source>
            <translation>Einsteigermodus</translation>
        </message>
        <message id="TfrmPassMain.IDS_773">
            <source>Preparing for first start. Please wait...</source>
            <translation>Erster Start wird vorbereitet. Bitte warten...</translation>
        </message>
        <message id="TfrmPassMain.txtAutomationTaken">
            <source>Another program uses the automation name of Norvane 16. Add-ons and other programs cannot reach this instance.</source>
            <translation>Ein anderes Programm verwendet den Automatisierungsnamen von Norvane 16. Add-ons und andere Programme erreichen diese Instanz nicht.</translation>
        </message>
        <message id="TfrmPassMain.IDS_286">
            <source>You are still running the program in the Beginner Mode. Would you like to switch to the Expert Mode and get access to additional features?</source>
            <translation>Sie verwenden das Programm noch im Einsteigermodus. Möchten Sie in den Expertenmodus wechseln und Zugriff auf weitere Funktionen erhalten?</translation>
        </message>
        <message id="TfrmPassMain.IDS_56">
            <source>We need your help:</source>
            <translation>Wir brauchen Ihre Hilfe:</translation>
        </message>
        <message id="TfrmPassMain.IDS_57">
            <source>Please take 5 minutes to complete our survey.</source>
            <translation>Bitte nehmen Sie sich 5 Minuten Zeit für unsere Umfrage.</translation>
        </message>
        <message id="TfrmPassMain.IDS_58">
            <source>Take survey</source>
            <translation>An Umfrage teilnehmen</translation>
        </message>
        <message id="TfrmPassMain.IDS_59">
            <source>Remind me later</source>
            <translation>Später erinnern</translation>
        </message>
        <message id="TfrmPassMain.IDS_60">
            <source>Do not ask again</source>
            <translation>Nicht mehr fragen</translation>
        </message>
        <message id="TfrmPassMain.ID_DirError">
            <source>Directory %s does not exist!</source>
            <translation>Das Verzeichnis %s existiert nicht!</translation>
        </message>
        <message id="TfrmPassMain.ID_NoBackup">
            <source>Could not create backup file!</source>
            <translation>Die Sicherungsdatei konnte nicht erstellt werden!</translation>
        </message>
        <message id="TfrmPassMain.txtBackup">
            <source>Backup file created.</source>
            <translation>Sicherungsdatei erstellt.</translation>
        </message>
        <message id="TfrmPassMain.ID_PassInDic">
            <source>The entered password contains a substring &quot;%s&quot; which could be used in a dictionary attack. It is recommended not to use common words and their combinations in passwords.</source>
            <translation>Das eingegebene Passwort enthält die Zeichenfolge &quot;%s&quot;, die bei einem Wörterbuchangriff verwendet werden könnte. Es wird empfohlen, keine gebräuchlichen Wörter und deren Kombinationen in Passwörtern zu verwenden.</translation>
        </message>
        <message id="TfrmPassMain.POL_NotComply">
            <source>The password does not comply with the Password Policy. </source>
            <translation>Das Passwort entspricht nicht der Passwortrichtlinie. </translation>
        </message>
        <message id="TfrmPassMain.POL_TooShort">
            <source>The password entered is too short. Please use at least %d characters.</source>
            <translation>Das eingegebene Passwort ist zu kurz. Bitte verwenden Sie mindestens %d Zeichen.</translation>
        </message>
        <message id="TfrmPassMain.POL_DoesNotComply">
            <source>Please make sure it includes at least %d of the following %d groups of characters:</source>
            <translation>Bitte stellen Sie sicher, dass es mindestens %d der folgenden %d Zeichengruppen enthält:</translation>
        </message>
        <message id="TfrmPassMain.POL_FewCaps">
            <source> - UPPERCASE letters (A, B, C, ...)</source>
            <translation> - Großbuchstaben (A, B, C, ...)</translation>
        </message>
        <message id="TfrmPassMain.POL_FewSmalls">
            <source> - Lowercase letters (a, b, c, ...)</source>
            <translation> - Kleinbuchstaben (a, b, c, ...)</translation>
        </message>
        <message id="TfrmPassMain.POL_FewDigits">
            <source> - Numerals (1, 2, 3, ...)</source>
            <translation> - Ziffern (1, 2, 3, ...)</translation>
        </message>
        <message id="TfrmPassMain.POL_FewSymbols">
            <source> - Special symbols (&amp;, !, #, ...)</source>
            <translation> - Sonderzeichen (&amp;, !, #, ...)</translation>
        </message>
        <message id="TfrmPassMain.POL_Continue">
            <source>Are you sure you want to continue?</source>
            <translation>Möchten Sie wirklich fortfahren?</translation>
        </message>
        <message id="TfrmPassMain.acAdd">
            <source>Add</source>
            <translation>Hinzufügen</translation>
        </message>
        <message id="TfrmPassMain.acAddGroup">
            <source>New</source>
            <translation>Neu</translation>
        </message>
        <message id="TfrmPassMain.acModify">
            <source>Properties</source>
            <translation>Eigenschaften</translation>
        </message>
        <message id="TfrmPassMain.acDelete">
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message id="TfrmPassMain.acRenameGroup">
            <source>Rename</source>
            <translation>Umbenennen</translation>
        </message>
        <message id="TfrmPassMain.acDeleteGroup">
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message id="TfrmPassMain.acGroupProps">
            <source>Properties</source>
            <translation>Eigenschaften</translation>
        </message>
        <message id="TfrmPassMain.acPrintPassword">
            <source>Print</source>
            <translation>Drucken</translation>
        </message>
        <message id="TfrmPassMain.acChangeType">
            <source>Change type</source>
            <translation>Typ ändern</translation>
        </message>
        <message id="TfrmPassMain.acImportList">
            <source>Import</source>
            <translation>Importieren</translation>
        </message>
        <message id="TfrmPassMain.acExportList">
            <source>Export</source>
            <translation>Exportieren</translation>
        </message>
        <message id="TfrmPassMain.acPrintList">
            <source>Print</source>
            <translation>Drucken</translation>
        </message>
        <message id="TfrmPassMain.acPaste">
            <source>Paste</source>
            <translation>Einfügen</translation>
        </message>
        <message id="TfrmPassMain.acCopy">
            <source>Copy</source>
            <translation>Kopieren</translation>
        </message>
        <message id="TfrmPassMain.acCut">
            <source>Cut</source>
            <translation>Ausschneiden</translation>
        </message>
        <message id="TfrmPassMain.acDuplicate">
            <source>Duplicate</source>
            <translation>Duplizieren</translation>
        </message>
        <message id="TfrmPassMain.acSelectAll">
            <source>Select all</source>
            <translation>Alles auswählen</translation>
        </message>
        <message id="TfrmPassMain.acRegeneratePassword">
            <source>Regenerate password</source>
            <translation>Passwort neu erzeugen</translation>
        </message>
        <message id="TfrmPassMain.acCopyUserToClip">
            <source>User name</source>
            <translation>Benutzername</translation>
        </message>
        <message id="TfrmPassMain.acCopyPassToClip">
            <source>Password</source>
            <translation>Passwort</translation>
        </message>
        <message id="TfrmPassMain.acCopyURLToClip">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmPassMain.acOpenURL">
            <source>Open URL</source>
            <translation>URL öffnen</translation>
        </message>
        <message id="TfrmPassMain.acCreateShellLink">
            <source>Create Shell link</source>
            <translation>Verknüpfung erstellen</translation>
        </message>
        <message id="TfrmPassMain.acAutoCompletion">
            <source>Auto completion</source>
            <translation>Auto-Vervollständigen</translation>
        </message>
        <message id="TfrmPassMain.acPartialPassword">
            <source>Partial password</source>
            <translation>Teilpasswort</translation>
        </message>
        <message id="TfrmPassMain.acProtectedLogin">
            <source>Protected Sign-On</source>
            <translation>Geschützte Anmeldung</translation>
        </message>
        <message id="TfrmPassMain.acCopyTAN">
            <source>Copy TAN to Clipboard</source>
            <translation>TAN in die Zwischenablage kopieren</translation>
        </message>
        <message id="TfrmPassMain.acEditTAN">
            <source>Edit active TAN</source>
            <translation>Aktive TAN bearbeiten</translation>
        </message>
        <message id="TfrmPassMain.acMarkTANasUsed">
            <source>Mark active TAN as used</source>
            <translation>Aktive TAN als verbraucht markieren</translation>
        </message>
        <message id="TfrmPassMain.acGrantAccess">
            <source>Grant access</source>
            <translation>Zugriff gewähren</translation>
        </message>
        <message id="TfrmPassMain.acAnalyzePasswords">
            <source>Analyze</source>
            <translation>Analysieren</translation>
        </message>
        <message id="TfrmPassMain.acChangeListAccessKey">
            <source>Change authentication</source>
            <translation>Authentifizierung ändern</translation>
        </message>
        <message id="TfrmPassMain.acSynchronize">
            <source>Synchronize databases</source>
            <translation>Datenbanken synchronisieren</translation>
        </message>
        <message id="TfrmPassMain.acRestoreFromBin">
            <source>Restore</source>
            <translation>Wiederherstellen</translation>
        </message>
        <message id="TfrmPassMain.acRestoreAll">
            <source>Restore all</source>
            <translation>Alle wiederherstellen</translation>
        </message>
        <message id="TfrmPassMain.acEmptyRecyleBin">
            <source>Empty recycle bin</source>
            <translation>Papierkorb leeren</translation>
        </message>
        <message id="TfrmPassMain.acAddToFavorites">
            <source>Add to Favorites</source>
            <translation>Zu Favoriten hinzufügen</translation>
        </message>
        <message id="TfrmPassMain.acRemoveFromFavorites">
            <source>Remove from Favorites</source>
            <translation>Aus Favoriten entfernen</translation>
        </message>
        <message id="TfrmPassMain.acFavoritesMoveUp">
            <source>Move up</source>
            <translation>Nach oben</translation>
        </message>
        <message id="TfrmPassMain.acFavoritesMoveDown">
            <source>Move down</source>
            <translation>Nach unten</translation>
        </message>
        <message id="TfrmPassMain.acSortFavAscending">
            <source>Ascending</source>
            <translation>Aufsteigend</translation>
        </message>
        <message id="TfrmPassMain.acSortFavDescending">
            <source>Descending</source>
            <translation>Absteigend</translation>
        </message>
        <message id="TfrmPassMain.acMoveUp">
            <source>Move up</source>
            <translation>Nach oben</translation>
        </message>
        <message id="TfrmPassMain.acMoveDown">
            <source>Move down</source>
            <translation>Nach unten</translation>
        </message>
        <message id="TfrmPassMain.acTopBar">
            <source>Top Bar</source>
            <translation>Top-Leiste</translation>
        </message>
        <message id="TfrmPassMain.acSharedEntries">
            <source>Shared entries</source>
            <translation>Freigegebene Einträge</translation>
        </message>
        <message id="TfrmPassMain.miCustomFields">
            <source>Custom fields</source>
            <translation>Benutzerdefinierte Felder</translation>
        </message>
        <message id="TfrmPassMain.miActiveTAN">
            <source>Active TAN (%s)</source>
            <translation>Aktive TAN (%s)</translation>
        </message>
        <message id="TfrmPassMain.txtNoTAN">
            <source>N/A</source>
            <translation>k. A.</translation>
        </message>
        <message id="TfrmPassMain.acBackup">
            <source>Backup</source>
            <translation>Sicherung</translation>
        </message>
        <message id="TfrmPassMain.acRemoteBackup">
            <source>Remote backup</source>
            <translation>Entfernte Sicherung</translation>
        </message>
        <message id="TfrmPassMain.acDeleteComplete">
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message id="TfrmPassMain.acRevokeAccess">
            <source>Revoke access</source>
            <translation>Zugriff entziehen</translation>
        </message>
        <message id="TfrmPassMain.acExpertMode">
            <source>Expert mode</source>
            <translation>Expertenmodus</translation>
        </message>
        <message id="TfrmPassMain.acBeginnerMode">
            <source>Beginner mode</source>
            <translation>Einsteigermodus</translation>
        </message>
        <message id="TfrmPassMain.acCustomMode">
            <source>Custom mode</source>
            <translation>Benutzerdefinierter Modus</translation>
        </message>
        <message id="TfrmPassMain.acEditCustomMode">
            <source>Edit custom mode...</source>
            <translation>Benutzerdefinierten Modus bearbeiten...</translation>
        </message>
        <message id="TfrmPassMain.btnMode">
            <source>Mode</source>
            <translation>Modus</translation>
        </message>
        <message id="TfrmPassMain.miPassword">
            <source>Password</source>
            <translation>Passwort</translation>
        </message>
        <message id="TfrmPassMain.miFolder">
            <source>Folder</source>
            <translation>Ordner</translation>
        </message>
        <message id="TfrmPassMain.miSort">
            <source>Sort</source>
            <translation>Sortieren</translation>
        </message>
        <message id="TfrmPassMain.miTools">
            <source>Tools</source>
            <translation>Extras</translation>
        </message>
        <message id="TfrmPassMain.acLock">
            <source>Lock</source>
            <translation>Sperren</translation>
        </message>
        <message id="TfrmPassMain.acUnlock">
            <source>Unlock</source>
            <translation>Entsperren</translation>
        </message>
        <message id="TfrmPassMain.acRestore">
            <source>Restore</source>
            <translation>Wiederherstellen</translation>
        </message>
        <message id="TfrmPassMain.acMinimize">
            <source>Minimize</source>
            <translation>Minimieren</translation>
        </message>
        <message id="TfrmPassMain.acExit">
            <source>Exit</source>
            <translation>Beenden</translation>
        </message>
        <message id="TfrmPassMain.txtLocked">
            <source> - Locked</source>
            <translation> - Gesperrt</translation>
        </message>
        <message id="TfrmPassMain.acOptions">
            <source>Options</source>
            <translation>Optionen</translation>
        </message>
        <message id="TfrmPassMain.acHelpContents">
            <source>Contents</source>
            <translation>Inhalt</translation>
        </message>
        <message id="TfrmPassMain.acUpdateManager">
            <source>Search for updates</source>
            <translation>Nach Updates suchen</translation>
        </message>
        <message id="TfrmPassMain.acOpenServerFile">
            <source>Open file</source>
            <translation>Datei öffnen</translation>
        </message>
        <message id="TfrmPassMain.acOpenServerFile.Hint">
            <source>Open Database</source>
            <translation>Datenbank öffnen</translation>
        </message>
        <message id="TfrmPassMain.txtOpenServerFileHint">
            <source>Opens the selected database on Server</source>
            <translation>Öffnet die gewählte Datenbank auf dem Server</translation>
        </message>
        <message id="TfrmPassMain.acServerRefresh">
            <source>Refresh</source>
            <translation>Aktualisieren</translation>
        </message>
        <message id="TfrmPassMain.acPrintFolder">
            <source>Print</source>
            <translation>Drucken</translation>
        </message>
        <message id="TfrmPassMain.acGlobalFields">
            <source>Global custom fields</source>
            <translation>Globale benutzerdefinierte Felder</translation>
        </message>
        <message id="TfrmPassMain.acFileProperties">
            <source>Database Properties</source>
            <translation>Datenbankeigenschaften</translation>
        </message>
        <message id="TfrmPassMain.acRecycleBinSettings">
            <source>Settings</source>
            <translation>Einstellungen</translation>
        </message>
        <message id="TfrmPassMain.acCheckOldPasswords">
            <source>Clean-up</source>
            <translation>Bereinigen</translation>
        </message>
        <message id="TfrmPassMain.acSearchDuplicates">
            <source>Search for duplicates</source>
            <translation>Nach Duplikaten suchen</translation>
        </message>
        <message id="TfrmPassMain.acSearchAndReplace">
            <source>Search and Replace</source>
            <translation>Suchen und Ersetzen</translation>
        </message>
        <message id="TfrmPassMain.acGeneratePassword">
            <source>Generate password</source>
            <translation>Passwort generieren</translation>
        </message>
        <message id="TfrmPassMain.acAutoSequences">
            <source>Auto-complete sequences</source>
            <translation>Auto-Vervollständigen-Sequenzen</translation>
        </message>
        <message id="TfrmPassMain.acInternetServers">
            <source>Internet servers</source>
            <translation>Internetserver</translation>
        </message>
        <message id="TfrmPassMain.acConfigDirectory">
            <source>Settings directory</source>
            <translation>Einstellungsordner</translation>
        </message>
        <message id="TfrmPassMain.acFeedback">
            <source>Feedback</source>
            <translation>Feedback</translation>
        </message>
        <message id="TfrmPassMain.acTutorial">
            <source>Tutorial</source>
            <translation>Einführung</translation>
        </message>
        <message id="TfrmPassMain.acInstallUSB">
            <source>USB Installation</source>
            <translation>USB-Installation</translation>
        </message>
        <message id="TfrmPassMain.acEncryptExternal">
            <source>Encrypt external files</source>
            <translation>Externe Dateien verschlüsseln</translation>
        </message>
        <message id="TfrmPassMain.acDecryptExternal">
            <source>Decrypt external files</source>
            <translation>Externe Dateien entschlüsseln</translation>
        </message>
        <message id="TfrmPassMain.acEraseExternal">
            <source>Erase external files</source>
            <translation>Externe Dateien löschen</translation>
        </message>
        <message id="TfrmPassMain.IDS_359">
            <source>Unable to download remote file!</source>
            <translation>Die entfernte Datei kann nicht heruntergeladen werden!</translation>
        </message>
        <message id="TfrmPassMain.txtServerError">
            <source>Server response:</source>
            <translation>Antwort des Servers:</translation>
        </message>
        <message id="TfrmPassMain.IDS_133">
            <source>Offline databases cannot be synchronized in this way.</source>
            <translation>Offline-Datenbanken können nicht auf diese Weise synchronisiert werden.</translation>
        </message>
        <message id="TfrmPassMain.IDS_608">
            <source>Cannot synchronize the same files.</source>
            <translation>Dieselben Dateien können nicht synchronisiert werden.</translation>
        </message>
        <message id="TfrmPassMain.txtAllFiles">
            <source>All Files (*)</source>
            <translation>Alle Dateien (*)</translation>
        </message>
        <message id="TfrmPassMain.txtEncryptedFiles">
            <source>Norvane encrypted files (*.pwde *.pwdz)</source>
            <translation>Norvane-verschlüsselte Dateien (*.pwde *.pwdz)</translation>
        </message>
        <message id="TfrmPassMain.acSaveList">
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message id="TfrmPassMain.acSaveListAs">
            <source>Save as...</source>
            <translation>Speichern unter...</translation>
        </message>
        <message id="TfrmPassMain.SaveDialog.Title">
            <source>Save Database as</source>
            <translation>Datenbank speichern unter</translation>
        </message>
        <message id="TfrmPassMain.ID_FILTER_PSWE">
            <source>PSWE Database|*.pswe</source>
            <translation>PSWE-Datenbank|*.pswe</translation>
        </message>
        <message id="TfrmPassMain.ID_FILTER_PSWD">
            <source>PSWD Database|*.pswd</source>
            <translation>PSWD-Datenbank|*.pswd</translation>
        </message>
        <message id="TfrmPassMain.ID_FILTER_PSWX">
            <source>Portable databases [deprecated]|*.pswx</source>
            <translation>Portable Datenbanken [veraltet]|*.pswx</translation>
        </message>
        <message id="TfrmPassMain.ID_FILTER_ALL">
            <source>All Files (*.*)|*.*</source>
            <translation>Alle Dateien (*.*)|*.*</translation>
        </message>
        <message id="TfrmPassMain.IDS_CannotSave">
            <source>Cannot save file &quot;%s&quot;.</source>
            <translation>Die Datei &quot;%s&quot; kann nicht gespeichert werden.</translation>
        </message>
        <message id="TfrmPassMain.ID_ExpiredPWD">
            <source>%d of your entries have expired or will expire soon. Click here to review them.</source>
            <translation>%d Ihrer Einträge sind abgelaufen oder laufen bald ab. Klicken Sie hier, um sie zu prüfen.</translation>
        </message>
        <message id="TfrmPassMain.txtUploadUnavailable">
            <source>Uploading to this kind of location is not available in this version.</source>
            <translation>Das Hochladen an diese Art von Speicherort ist in dieser Version nicht verfügbar.</translation>
        </message>
        <message id="TfrmPassMain.acSupport">
            <source>Online support</source>
            <translation>Online-Support</translation>
        </message>
        <message id="TfrmPassMain.acNVOnline">
            <source>Home page</source>
            <translation>Homepage</translation>
        </message>
        <message id="TfrmPassMain.txtReadOnly">
            <source>[Read Only]</source>
            <translation>[Schreibgeschützt]</translation>
        </message>
        <message id="TfrmPassMain.ID_CustomMode">
            <source>Custom Mode</source>
            <translation>Benutzerdefinierter Modus</translation>
        </message>
        <message id="TfrmPassMain.ID_ExpertMode">
            <source>Expert Mode</source>
            <translation>Expertenmodus</translation>
        </message>
        <message id="TfrmPassMain.acUpGroup">
            <source>Up one level</source>
            <translation>Eine Ebene nach oben</translation>
        </message>
        <message id="TfrmPassMain.acBackGroup">
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message id="TfrmPassMain.acForwardGroup">
            <source>Forward</source>
            <translation>Vorwärts</translation>
        </message>
        <message id="TfrmPassMain.acExpandAll">
            <source>Expand</source>
            <translation>Aufklappen</translation>
        </message>
        <message id="TfrmPassMain.acCollapseAll">
            <source>Collapse</source>
            <translation>Zuklappen</translation>
        </message>
        <message id="TfrmPassMain.miSortGroup">
            <source>Sort by</source>
            <translation>Sortieren nach</translation>
        </message>
        <message id="TfrmPassMain.acSortGroupNone">
            <source>Custom order</source>
            <translation>Eigene Reihenfolge</translation>
        </message>
        <message id="TfrmPassMain.acSortGroupName">
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message id="TfrmPassMain.acSortGroupCategory">
            <source>Category</source>
            <translation>Kategorie</translation>
        </message>
        <message id="TfrmPassMain.acSortGroupAsc">
            <source>Ascending</source>
            <translation>Aufsteigend</translation>
        </message>
        <message id="TfrmPassMain.acSortGroupDesc">
            <source>Descending</source>
            <translation>Absteigend</translation>
        </message>
        <message id="TfrmPassMain.acFavorites">
            <source>Favorites</source>
            <translation>Favoriten</translation>
        </message>
        <message id="TfrmPassMain.acEditCategories">
            <source>Edit Categories...</source>
            <translation>Kategorien bearbeiten...</translation>
        </message>
        <message id="TfrmPassMain.acOpenPath">
            <source>Open containing folder</source>
            <translation>Enthaltenden Ordner öffnen</translation>
        </message>
        <message id="TfrmPassMain.acByImportance">
            <source>Importance</source>
            <translation>Wichtigkeit</translation>
        </message>
        <message id="TfrmPassMain.acByDescription">
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
        <message id="TfrmPassMain.acByNumber">
            <source>Custom sort</source>
            <translation>Eigene Sortierung</translation>
        </message>
        <message id="TfrmPassMain.acByURL">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmPassMain.acByUsername">
            <source>Username</source>
            <translation>Benutzername</translation>
        </message>
        <message id="TfrmPassMain.acByPassword">
            <source>Password</source>
            <translation>Passwort</translation>
        </message>
        <message id="TfrmPassMain.acByType">
            <source>Type</source>
            <translation>Typ</translation>
        </message>
        <message id="TfrmPassMain.acByModified">
            <source>Modified</source>
            <translation>Geändert</translation>
        </message>
        <message id="TfrmPassMain.acByExpiring">
            <source>Expiry date</source>
            <translation>Ablaufdatum</translation>
        </message>
        <message id="TfrmPassMain.acByCategory">
            <source>Category</source>
            <translation>Kategorie</translation>
        </message>
        <message id="TfrmPassMain.acByComment">
            <source>Comments</source>
            <translation>Kommentare</translation>
        </message>
        <message id="TfrmPassMain.acByAccessed">
            <source>Last accessed</source>
            <translation>Letzter Zugriff</translation>
        </message>
        <message id="TfrmPassMain.acSortAsc">
            <source>Ascending</source>
            <translation>Aufsteigend</translation>
        </message>
        <message id="TfrmPassMain.acSortDesc">
            <source>Descending</source>
            <translation>Absteigend</translation>
        </message>
        <message id="TfrmPassMain.acGroupNone">
            <source>No grouping</source>
            <translation>Keine Gruppierung</translation>
        </message>
        <message id="TfrmPassMain.acGroupType">
            <source>Group by type</source>
            <translation>Nach Typ gruppieren</translation>
        </message>
        <message id="TfrmPassMain.acGroupCategory">
            <source>Group by category</source>
            <translation>Nach Kategorie gruppieren</translation>
        </message>
        <message id="TfrmPassMain.btnRestoreMainWindow">
            <source>Main Window</source>
            <translation>Hauptfenster</translation>
        </message>
        <message id="TfrmPassMain.pmiClose">
            <source>Exit</source>
            <translation>Beenden</translation>
        </message>
        <message id="TfrmPassMain.btnCloseNotify.Hint">
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message id="TfrmPassMain.edtSearch.TextHint">
            <source>Search entry</source>
            <translation>Eintrag suchen</translation>
        </message>
        <message id="TfrmPassMain.acSearch">
            <source>Search</source>
            <translation>Suchen</translation>
        </message>
        <message id="TfrmPassMain.acExitSearch">
            <source>Exit Search</source>
            <translation>Suche beenden</translation>
        </message>
        <message id="TfrmPassMain.acFolderSearch">
            <source>Search</source>
            <translation>Suchen</translation>
        </message>
        <message id="TfrmPassMain.acSearchAdvanced">
            <source>Advanced Search</source>
            <translation>Erweiterte Suche</translation>
        </message>
        <message id="TfrmPassMain.acStartSearch">
            <source>Start Search</source>
            <translation>Suche starten</translation>
        </message>
        <message id="TfrmPassMain.miAddEntry2">
            <source>New</source>
            <translation>Neu</translation>
        </message>
        <message id="TfrmPassMain.miTANs2">
            <source>TAN</source>
            <translation>TAN</translation>
        </message>
        <message id="TfrmPassMain.miCustomfields2">
            <source>Custom fields</source>
            <translation>Benutzerdefinierte Felder</translation>
        </message>
        <message id="TfrmPassMain.miOpenURL2">
            <source>Open URL with</source>
            <translation>URL öffnen mit</translation>
        </message>
        <message id="TfrmPassMain.miSort2">
            <source>Sort by</source>
            <translation>Sortieren nach</translation>
        </message>
        <message id="TfrmPassMain.miGrouping2">
            <source>Group by</source>
            <translation>Gruppieren nach</translation>
        </message>
        <message id="TfrmPassMain.IDS_78">
            <source>Active TAN (%s)</source>
            <translation>Aktive TAN (%s)</translation>
        </message>
        <message id="TfrmPassMain.IDS_79">
            <source>Copy TAN %s to clipboard</source>
            <translation>TAN %s in die Zwischenablage kopieren</translation>
        </message>
        <message id="TfrmPassMain.IDS_80">
            <source>Edit TAN %s</source>
            <translation>TAN %s bearbeiten</translation>
        </message>
        <message id="TfrmPassMain.IDS_81">
            <source>Mark TAN %s as used</source>
            <translation>TAN %s als verbraucht markieren</translation>
        </message>
        <message id="TfrmPassMain.txtTANItem">
            <source>TAN #%s</source>
            <translation>TAN #%s</translation>
        </message>
        <message id="TfrmPassMain.miFile">
            <source>&amp;File</source>
            <translation>&amp;Datei</translation>
        </message>
        <message id="TfrmPassMain.acNewList">
            <source>&amp;New...</source>
            <translation>&amp;Neu...</translation>
        </message>
        <message id="TfrmPassMain.acOpenList">
            <source>&amp;Open...</source>
            <translation>Ö&amp;ffnen...</translation>
        </message>
        <message id="TfrmPassMain.acClose">
            <source>&amp;Close</source>
            <translation>&amp;Schließen</translation>
        </message>
        <message id="TfrmPassMain.acRefresh">
            <source>&amp;Refresh</source>
            <translation>&amp;Aktualisieren</translation>
        </message>
        <message id="TfrmPassMain.miReopen">
            <source>Open &amp;recent</source>
            <translation>&amp;Zuletzt verwendet</translation>
        </message>
        <message id="TfrmPassMain.txtNolistExists">
            <source>This database does not exist! Would you like to create a database with this name?</source>
            <translation>Diese Datenbank existiert nicht! Möchten Sie eine Datenbank mit diesem Namen anlegen?</translation>
        </message>
        <message id="TfrmPassMain.txtSaveCurrentList">
            <source>Do you want to save the changes?</source>
            <translation>Möchten Sie die Änderungen speichern?</translation>
        </message>
        <message id="TfrmPassMain.IDS_SAVE">
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message id="TfrmPassMain.IDS_NOTSAVE">
            <source>Do not save</source>
            <translation>Nicht speichern</translation>
        </message>
        <message id="TfrmPassMain.IDS_755">
            <source>File not found.</source>
            <translation>Datei nicht gefunden.</translation>
        </message>
        <message id="TfrmPassMain.IDS_756">
            <source>The file &quot;%s&quot; was removed or currently unavailable. Do you want to select another file or delete the link?</source>
            <translation>Die Datei &quot;%s&quot; wurde entfernt oder ist zurzeit nicht verfügbar. Möchten Sie eine andere Datei auswählen oder den Verweis löschen?</translation>
        </message>
        <message id="TfrmPassMain.IDS_753">
            <source>Select</source>
            <translation>Auswählen</translation>
        </message>
        <message id="TfrmPassMain.IDS_75">
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message id="TfrmPassMain.IDS_USB">
            <source>USB storage device</source>
            <translation>USB-Speichergerät</translation>
        </message>
        <message id="TfrmPassMain.IDS_Internet">
            <source>Internet Server</source>
            <translation>Internetserver</translation>
        </message>
        <message id="TfrmPassMain.IDS_PWDServer">
            <source>Enterprise Server</source>
            <translation>Enterprise Server</translation>
        </message>
        <message id="TfrmPassMain.IDS_Local">
            <source>Local system</source>
            <translation>Lokales System</translation>
        </message>
        <message id="TfrmPassMain.txtNoDatabase">
            <source>&lt;No Database&gt;</source>
            <translation>&lt;Keine Datenbank&gt;</translation>
        </message>
        <message id="TfrmPassMain.txtEntryCount">
            <source>%d entries</source>
            <translation>%d Einträge</translation>
        </message>
        <message id="TfrmPassMain.txtNotAvailable">
            <source>Databases at this location (%s) cannot be opened in this version. Nothing has been changed.</source>
            <translation>Datenbanken an diesem Ort (%s) können in dieser Version nicht geöffnet werden. Es wurde nichts geändert.</translation>
        </message>
        <message id="TfrmPassMain.txtInvalidFileFormat2">
            <source>Error reading the database. The file was saved with a higher version of software or an error occurred during saving the file. Please run the Update Manager to make sure you are using the most current version of software.</source>
            <translation>Fehler beim Lesen der Datenbank. Die Datei wurde mit einer neueren Softwareversion gespeichert, oder beim Speichern ist ein Fehler aufgetreten. Bitte führen Sie den Update-Manager aus, um sicherzustellen, dass Sie die aktuelle Softwareversion verwenden.</translation>
        </message>
        <message id="TfrmPassMain.txtDamagedReadOnly">
            <source>The database &quot;%s&quot; is damaged: the file ends before its last element closes, so entries may be missing. It has been opened read-only and will not be saved over. Use Save as to keep what could be read in a new file.</source>
            <translation>Die Datenbank &quot;%s&quot; ist beschädigt: Die Datei endet, bevor ihr letztes Element geschlossen wird, daher fehlen möglicherweise Einträge. Sie wurde schreibgeschützt geöffnet und wird nicht überschrieben. Verwenden Sie &quot;Speichern unter&quot;, um das Gelesene in einer neuen Datei zu sichern.</translation>
        </message>
        <message id="TfrmPassMain.miView">
            <source>View</source>
            <translation>Ansicht</translation>
        </message>
        <message id="TfrmPassMain.acShowGroups">
            <source>Navigation Area</source>
            <translation>Navigationsbereich</translation>
        </message>
        <message id="TfrmPassMain.acShowDetails">
            <source>Details</source>
            <translation>Details</translation>
        </message>
        <message id="TfrmPassMain.acShowServerFiles">
            <source>Databases on Server</source>
            <translation>Datenbanken auf dem Server</translation>
        </message>
        <message id="TfrmPassMain.acShowStatusbar">
            <source>Statusbar</source>
            <translation>Statusleiste</translation>
        </message>
        <message id="TfrmPassMain.acShowToolbar">
            <source>Toolbar</source>
            <translation>Symbolleiste</translation>
        </message>
        <message id="TfrmPassMain.acShowMainToolbar">
            <source>Main Toolbar</source>
            <translation>Hauptsymbolleiste</translation>
        </message>
        <message id="TfrmPassMain.acShowCaptions">
            <source>Show captions</source>
            <translation>Beschriftungen anzeigen</translation>
        </message>
        <message id="TfrmPassMain.acSmallIcons">
            <source>Small icons</source>
            <translation>Kleine Symbole</translation>
        </message>
        <message id="TfrmPassMain.acMediumIcons">
            <source>Medium icons</source>
            <translation>Mittelgroße Symbole</translation>
        </message>
        <message id="TfrmPassMain.acLargeIcons">
            <source>Large icons</source>
            <translation>Große Symbole</translation>
        </message>
        <message id="TfrmPassMain.acSmallMinibarIcons">
            <source>Small icons</source>
            <translation>Kleine Symbole</translation>
        </message>
        <message id="TfrmPassMain.acMediumMinibarIcons">
            <source>Medium icons</source>
            <translation>Mittelgroße Symbole</translation>
        </message>
        <message id="TfrmPassMain.acLargeMinibarIcons">
            <source>Large icons</source>
            <translation>Große Symbole</translation>
        </message>
        <message id="TfrmPassMain.btnMaximize.Hint">
            <source>Maximize</source>
            <translation>Maximieren</translation>
        </message>
        <message id="TfrmPassMain.btnClose.Hint">
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message id="TfrmPassMain.strSUsername">
            <source>User name</source>
            <translation>Benutzername</translation>
        </message>
        <message id="TfrmPassMain.strSPassword">
            <source>Password</source>
            <translation>Passwort</translation>
        </message>
        <message id="TfrmPassMain.strSURL">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmPassMain.strSCategory">
            <source>Category:</source>
            <translation>Kategorie:</translation>
        </message>
        <message id="TfrmPassMain.strSComments">
            <source>Comments:</source>
            <translation>Kommentare:</translation>
        </message>
        <message id="TfrmPassMain.strSImportance">
            <source>Importance:</source>
            <translation>Wichtigkeit:</translation>
        </message>
        <message id="TfrmPassMain.strSExpiryDate">
            <source>Expiry date:</source>
            <translation>Ablaufdatum:</translation>
        </message>
        <message id="TfrmPassMain.strSLastModified">
            <source>Last modified:</source>
            <translation>Zuletzt geändert:</translation>
        </message>
        <message id="TfrmPassMain.strSTags">
            <source>Tags:</source>
            <translation>Tags:</translation>
        </message>
        <message id="TfrmPassMain.strSAuthor">
            <source>Author:</source>
            <translation>Autor:</translation>
        </message>
        <message id="TfrmPassMain.strSGroup">
            <source>Folder</source>
            <translation>Ordner</translation>
        </message>
        <message id="TfrmPassMain.txtPasswords">
            <source>Passwords</source>
            <translation>Passwörter</translation>
        </message>
        <message id="TfrmPassMain.IDS_17">
            <source>Folders</source>
            <translation>Ordner</translation>
        </message>
        <message id="TfrmPassMain.IDS_174">
            <source>Multiple elements selected</source>
            <translation>Mehrere Elemente ausgewählt</translation>
        </message>
        <message id="TfrmPassMain.txtItems">
            <source>%d items</source>
            <translation>%d Elemente</translation>
        </message>
        <message id="TfrmPassMain.txtHiddenItems">
            <source>(%d hidden)</source>
            <translation>(%d ausgeblendet)</translation>
        </message>
        <message id="TfrmPassMain.IDS_213">
            <source>Size</source>
            <translation>Größe</translation>
        </message>
        <message id="TfrmPassMain.IDS_172">
            <source>Copy to Clipboard</source>
            <translation>In die Zwischenablage kopieren</translation>
        </message>
        <message id="TfrmPassMain.IDS_173">
            <source>Reveal</source>
            <translation>Anzeigen</translation>
        </message>
        <message id="TfrmPassMain.acWordwrapComments">
            <source>Word wrap</source>
            <translation>Zeilenumbruch</translation>
        </message>
        <message id="TfrmPassMain.strsClipPassword">
            <source>Password</source>
            <translation>Passwort</translation>
        </message>
        <message id="TfrmPassMain.strsClipTAN">
            <source>TAN</source>
            <translation>TAN</translation>
        </message>
        <message id="TfrmPassMain.strsClipTOTP">
            <source>TOTP</source>
            <translation>TOTP</translation>
        </message>
        <message id="TfrmPassMain.strsClipText">
            <source>Text</source>
            <translation>Text</translation>
        </message>
        <message id="TfrmPassMain.vtEntries.Column1">
            <source>!</source>
            <translation>!</translation>
        </message>
        <message id="TfrmPassMain.vtEntries.Column2">
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
        <message id="TfrmPassMain.vtEntries.Column3">
            <source>#</source>
            <translation>#</translation>
        </message>
        <message id="TfrmPassMain.vtEntries.Column4">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmPassMain.vtEntries.Column5">
            <source>Username</source>
            <translation>Benutzername</translation>
        </message>
        <message id="TfrmPassMain.vtEntries.Column6">
            <source>Password</source>
            <translation>Passwort</translation>
        </message>
        <message id="TfrmPassMain.vtEntries.Column7">
            <source>Type</source>
            <translation>Typ</translation>
        </message>
        <message id="TfrmPassMain.vtEntries.Column8">
            <source>Modified</source>
            <translation>Geändert</translation>
        </message>
        <message id="TfrmPassMain.vtEntries.Column9">
            <source>Expiry date</source>
            <translation>Ablaufdatum</translation>
        </message>
        <message id="TfrmPassMain.vtEntries.Column10">
            <source>Category</source>
            <translation>Kategorie</translation>
        </message>
        <message id="TfrmPassMain.vtEntries.Column11">
            <source>Comments</source>
            <translation>Kommentare</translation>
        </message>
        <message id="TfrmPassMain.vtEntries.Column12">
            <source>Last accessed</source>
            <translation>Letzter Zugriff</translation>
        </message>
        <message id="TfrmPassMain.IDS_18">
            <source>Location</source>
            <translation>Ort</translation>
        </message>
        <message id="TfrmPassMain.IDS_97">
            <source>Original location</source>
            <translation>Ursprünglicher Ort</translation>
        </message>
        <message id="TfrmPassMain.IDS_770">
            <source>(No Category)</source>
            <translation>(Keine Kategorie)</translation>
        </message>
    </context>
    <context>
        <name>TfrmPassMainServer</name>
        <message id="TfrmPassMainServer.IDS_40">
            <source>The Norvane Enterprise Server administrator has deleted the database %s from server. Please close the database and reconnect to server in order to open another database.</source>
            <translation>Der Administrator des Norvane Enterprise Server hat die Datenbank %s vom Server gelöscht. Bitte schließen Sie die Datenbank und verbinden Sie sich erneut mit dem Server, um eine andere Datenbank zu öffnen.</translation>
        </message>
    </context>
    <context>
        <name>TfrmPasswordFilePrompt</name>
        <message id="TfrmPasswordFilePrompt.lblServer">
            <source>Server address:</source>
            <translation>Serveradresse:</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.lblPort">
            <source>Port:</source>
            <translation>Port:</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.lblLogin">
            <source>User name:</source>
            <translation>Benutzername:</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.lblOffline">
            <source>OFFLINE</source>
            <translation>OFFLINE</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.lblAuthentication">
            <source>Authentication:</source>
            <translation>Authentifizierung:</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.atPasswordOnly">
            <source>Master password</source>
            <translation>Master-Passwort</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.atPasswordAndExtKey">
            <source>Master password and key file</source>
            <translation>Master-Passwort und Schlüsseldatei</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.atExtKeyOnly">
            <source>Key file</source>
            <translation>Schlüsseldatei</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.atIntegrated">
            <source>Integrated Windows Authentication</source>
            <translation>Integrierte Windows-Authentifizierung</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.atAzure">
            <source>Azure AD Authentication</source>
            <translation>Azure AD-Authentifizierung</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.lblPassword">
            <source>Master password:</source>
            <translation>Master-Passwort:</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.sbVirtualKbd.Hint">
            <source>Show/Hide the virtual keyboard</source>
            <translation>Bildschirmtastatur ein-/ausblenden</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.lblExtKeyFile">
            <source>Key file:</source>
            <translation>Schlüsseldatei:</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.OpenKeyDialog.Filter">
            <source>Key files (*.nvk)|*.nvk|All files (*.*)|*.*</source>
            <translation>Schlüsseldateien (*.nvk)|*.nvk|Alle Dateien (*.*)|*.*</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.lblDatabase">
            <source>Database:</source>
            <translation>Datenbank:</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.btnDBManager.Hint">
            <source>DB Manager</source>
            <translation>DB-Manager</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.lblMemComments">
            <source>Comments:</source>
            <translation>Kommentare:</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.lblHint">
            <source>Forgot password? Click here to get a hint.</source>
            <translation>Passwort vergessen? Klicken Sie hier für einen Hinweis.</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.txtBlock">
            <source>To prevent Brute-Force attacks the dialog box is disabled for %d sec.</source>
            <translation>Zum Schutz vor Brute-Force-Angriffen ist das Dialogfeld für %d Sek. gesperrt.</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.IDS_11">
            <source>Hide details</source>
            <translation>Details ausblenden</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.IDS_12">
            <source>Show details</source>
            <translation>Details anzeigen</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.btnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.txtInvalidFileFormat">
            <source>The file you are trying to open is not a valid database.</source>
            <translation>Die Datei, die Sie öffnen möchten, ist keine gültige Datenbank.</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.txtUnknownFormat">
            <source>Unknown format</source>
            <translation>Unbekanntes Format</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.ID_WrongPassOrExtFile">
            <source>The master password and/or key file are incorrect. Please check the authentication mode, password and selected key file.

Passwords are case-sensitive. Make sure CAPS LOCK is not on.</source>
            <translation>Das Master-Passwort und/oder die Schlüsseldatei sind falsch. Bitte prüfen Sie die Authentifizierungsart, das Passwort und die gewählte Schlüsseldatei.

Bei Passwörtern wird die Groß-/Kleinschreibung beachtet. Achten Sie darauf, dass die FESTSTELLTASTE nicht aktiviert ist.</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.ID_NOHINT">
            <source>No hint available</source>
            <translation>Kein Hinweis vorhanden</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.IDS_25">
            <source>Password hint</source>
            <translation>Passworthinweis</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.txtNoWindowsSignIn">
            <source>This database is protected by the Windows account of its owner, and the account signed in here does not open it. Open it where its owner signs in. The database has not been changed.</source>
            <translation>Diese Datenbank ist durch das Windows-Konto ihres Besitzers geschützt, und das hier angemeldete Konto öffnet sie nicht. Öffnen Sie sie dort, wo sich ihr Besitzer anmeldet. Die Datenbank wurde nicht verändert.</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.txtNoAzureSignIn">
            <source>This database is protected by the Azure AD account of its owner. This program cannot sign in to Azure AD here, so the database cannot be opened. The database has not been changed.</source>
            <translation>Diese Datenbank ist durch das Azure AD-Konto ihres Besitzers geschützt. Dieses Programm kann sich hier nicht bei Azure AD anmelden, daher lässt sich die Datenbank nicht öffnen. Die Datenbank wurde nicht verändert.</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.txtNoAzureAccount">
            <source>This database is protected by the Azure AD account of its owner, and the Azure AD account signed in here does not open it, or the sign-in did not succeed. The database has not been changed.</source>
            <translation>Diese Datenbank ist durch das Azure AD-Konto ihres Besitzers geschützt, und das hier angemeldete Azure AD-Konto öffnet sie nicht, oder die Anmeldung ist nicht gelungen. Die Datenbank wurde nicht verändert.</translation>
        </message>
    </context>
    <context>
        <name>TfrmPermission</name>
        <message id="TfrmPermission.Label1">
            <source>%s needs your permission to continue.</source>
            <translation>%s benötigt Ihre Erlaubnis, um fortzufahren.</translation>
        </message>
        <message id="TfrmPermission.IDS_0">
            <source>An attempt was made within a very short time to access multiple entries.</source>
            <translation>Innerhalb sehr kurzer Zeit wurde versucht, auf mehrere Einträge zuzugreifen.</translation>
        </message>
        <message id="TfrmPermission.IDS_1">
            <source>If it was you who accessed the entries, click</source>
            <translation>Wenn Sie selbst auf die Einträge zugegriffen haben, klicken Sie auf</translation>
        </message>
        <message id="TfrmPermission.IDS_2">
            <source>If you did not access the entries, please scan your computer for malware immediately!</source>
            <translation>Wenn Sie nicht auf die Einträge zugegriffen haben, durchsuchen Sie Ihren Computer bitte sofort nach Schadsoftware!</translation>
        </message>
        <message id="TfrmPermission.IDS_3">
            <source>The program %s (process %d) asks for the password of the entry &quot;%s&quot;.</source>
            <translation>Das Programm %s (Prozess %d) fragt nach dem Passwort des Eintrags &quot;%s&quot;.</translation>
        </message>
        <message id="TfrmPermission.IDS_4">
            <source>An unknown program (process %d) asks for the password of the entry &quot;%s&quot;.</source>
            <translation>Ein unbekanntes Programm (Prozess %d) fragt nach dem Passwort des Eintrags &quot;%s&quot;.</translation>
        </message>
        <message id="TfrmPermission.IDS_5">
            <source>If you started it and trust it, click</source>
            <translation>Wenn Sie es gestartet haben und ihm vertrauen, klicken Sie auf</translation>
        </message>
        <message id="TfrmPermission.IDS_6">
            <source>If you did not, click Cancel and scan your computer for malware immediately!</source>
            <translation>Wenn nicht, klicken Sie auf Abbrechen und durchsuchen Sie Ihren Computer sofort nach Schadsoftware!</translation>
        </message>
        <message id="TfrmPermission.IDS_7">
            <source>The entry &quot;%s&quot; is for pages that use https, but this page does not:
%s

Fill in its login anyway?</source>
            <translation>Der Eintrag &quot;%s&quot; gilt für Seiten mit https, diese Seite verwendet es aber nicht:
%s

Anmeldedaten trotzdem eintragen?</translation>
        </message>
        <message id="TfrmPermission.lblPassword">
            <source>Extension password:</source>
            <translation>Erweiterungspasswort:</translation>
        </message>
        <message id="TfrmPermission.btnContinue">
            <source>Allow</source>
            <translation>Zulassen</translation>
        </message>
        <message id="TfrmPermission.btnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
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
    <context>
        <name>TfrmProtectedLogin</name>
        <message id="TfrmProtectedLogin.Caption">
            <source>Protected Sign-On</source>
            <translation>Geschützte Anmeldung</translation>
        </message>
        <message id="TfrmProtectedLogin.lblMainInstruction">
            <source>Protected Sign-On</source>
            <translation>Geschützte Anmeldung</translation>
        </message>
        <message id="TfrmProtectedLogin.lblMessage">
            <source>Please wait...</source>
            <translation>Bitte warten...</translation>
        </message>
        <message id="TfrmProtectedLogin.lblStatus">
            <source>Status</source>
            <translation>Status</translation>
        </message>
        <message id="TfrmProtectedLogin.bbnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message id="TfrmProtectedLogin.IDS_57">
            <source>Could not open URL: &quot;%s&quot;. Error: %s</source>
            <translation>URL konnte nicht geöffnet werden: &quot;%s&quot;. Fehler: %s</translation>
        </message>
        <message id="TfrmProtectedLogin.txtOtherSite">
            <source>The page ended on another site (%s); the login was not filled in.</source>
            <translation>Die Seite endete auf einer anderen Website (%s); die Anmeldedaten wurden nicht eingetragen.</translation>
        </message>
        <message id="TfrmProtectedLogin.txtCertificate">
            <source>The site's certificate is not trusted (%s).</source>
            <translation>Dem Zertifikat der Website wird nicht vertraut (%s).</translation>
        </message>
        <message id="TfrmProtectedLogin.txtLoadFailed">
            <source>The page could not be loaded.</source>
            <translation>Die Seite konnte nicht geladen werden.</translation>
        </message>
        <message id="TfrmProtectedLogin.txtNoBrowser">
            <source>The embedded browser could not be started (%s).</source>
            <translation>Der eingebettete Browser konnte nicht gestartet werden (%s).</translation>
        </message>
    </context>
    <context>
        <name>TfrmPwdQualityDlg</name>
        <message id="TfrmPwdQualityDlg.Caption">
            <source>Password Analyzer</source>
            <translation>Passwortanalyse</translation>
        </message>
        <message id="TfrmPwdQualityDlg.lblHeading">
            <source>Analysis results</source>
            <translation>Analyseergebnisse</translation>
        </message>
        <message id="TfrmPwdQualityDlg.lblAnalyzed">
            <source>%s has analyzed the current database and estimates the passwords as follows:</source>
            <translation>%s hat die aktuelle Datenbank analysiert und schätzt die Passwörter wie folgt ein:</translation>
        </message>
        <message id="TfrmPwdQualityDlg.lblWait">
            <source>Please wait...</source>
            <translation>Bitte warten...</translation>
        </message>
        <message id="TfrmPwdQualityDlg.btnEdit">
            <source>Edit</source>
            <translation>Bearbeiten</translation>
        </message>
        <message id="TfrmPwdQualityDlg.btnExport">
            <source>Export</source>
            <translation>Exportieren</translation>
        </message>
        <message id="TfrmPwdQualityDlg.btnClose">
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message id="TfrmPwdQualityDlg.IDS_COL0">
            <source>!</source>
            <translation>!</translation>
        </message>
        <message id="TfrmPwdQualityDlg.IDS_COL1">
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
        <message id="TfrmPwdQualityDlg.IDS_COL2">
            <source>Entropy</source>
            <translation>Entropie</translation>
        </message>
        <message id="TfrmPwdQualityDlg.IDS_COL3">
            <source>Dictionary similarity</source>
            <translation>Wörterbuchähnlichkeit</translation>
        </message>
        <message id="TfrmPwdQualityDlg.IDS_COL4">
            <source>Quality</source>
            <translation>Qualität</translation>
        </message>
        <message id="TfrmPwdQualityDlg.IDS_COL5">
            <source>Time to crack</source>
            <translation>Zeit zum Knacken</translation>
        </message>
        <message id="TfrmPwdQualityDlg.IDS_BITS">
            <source>%d bits</source>
            <translation>%d Bit</translation>
        </message>
    </context>
    <context>
        <name>TfrmRandPass</name>
        <message id="TfrmRandPass.Caption">
            <source>Password Generator</source>
            <translation>Passwortgenerator</translation>
        </message>
        <message id="TfrmRandPass.tsStandard">
            <source>Standard</source>
            <translation>Standard</translation>
        </message>
        <message id="TfrmRandPass.tsAdvanced">
            <source>Advanced</source>
            <translation>Erweitert</translation>
        </message>
        <message id="TfrmRandPass.chkLowercase">
            <source>Lowercase</source>
            <translation>Kleinbuchstaben</translation>
        </message>
        <message id="TfrmRandPass.chkUpperCase">
            <source>Uppercase</source>
            <translation>Großbuchstaben</translation>
        </message>
        <message id="TfrmRandPass.chkBoxNumbers">
            <source>Numbers</source>
            <translation>Ziffern</translation>
        </message>
        <message id="TfrmRandPass.chkSpecialChr">
            <source>Special</source>
            <translation>Sonderzeichen</translation>
        </message>
        <message id="TfrmRandPass.chkExcludeBad">
            <source>Exclude characters:</source>
            <translation>Zeichen ausschließen:</translation>
        </message>
        <message id="TfrmRandPass.lblLength">
            <source>Length:</source>
            <translation>Länge:</translation>
        </message>
        <message id="TfrmRandPass.chkSP">
            <source>Password policy</source>
            <translation>Passwortrichtlinie</translation>
        </message>
        <message id="TfrmRandPass.lblGenerator">
            <source>Move the mouse over this area to generate random data:</source>
            <translation>Bewegen Sie die Maus über diesen Bereich, um Zufallsdaten zu erzeugen:</translation>
        </message>
        <message id="TfrmRandPass.edtPassword.Hint">
            <source>Password</source>
            <translation>Passwort</translation>
        </message>
        <message id="TfrmRandPass.btnCopyToClipboard">
            <source>Copy</source>
            <translation>Kopieren</translation>
        </message>
        <message id="TfrmRandPass.btnClear">
            <source>Clear</source>
            <translation>Leeren</translation>
        </message>
        <message id="TfrmRandPass.rbUseWeight">
            <source>Use following character types with relative frequencies:</source>
            <translation>Folgende Zeichenarten mit relativen Häufigkeiten verwenden:</translation>
        </message>
        <message id="TfrmRandPass.rbUseOnly">
            <source>Use only following characters:</source>
            <translation>Nur folgende Zeichen verwenden:</translation>
        </message>
        <message id="TfrmRandPass.chkLower">
            <source>Lowercase</source>
            <translation>Kleinbuchstaben</translation>
        </message>
        <message id="TfrmRandPass.chkUpper">
            <source>Uppercase</source>
            <translation>Großbuchstaben</translation>
        </message>
        <message id="TfrmRandPass.chkNumbers">
            <source>Numbers</source>
            <translation>Ziffern</translation>
        </message>
        <message id="TfrmRandPass.chkSpecial">
            <source>Special</source>
            <translation>Sonderzeichen</translation>
        </message>
        <message id="TfrmRandPass.chkAdditional">
            <source>Custom</source>
            <translation>Eigene</translation>
        </message>
        <message id="TfrmRandPass.chkForceAll">
            <source>Use at least one character of each type selected above</source>
            <translation>Mindestens ein Zeichen jeder oben gewählten Art verwenden</translation>
        </message>
        <message id="TfrmRandPass.chkNoConsequtive">
            <source>Exclude consecutive identical characters</source>
            <translation>Aufeinanderfolgende gleiche Zeichen ausschließen</translation>
        </message>
        <message id="TfrmRandPass.chkCheckDictionary">
            <source>Exclude strings from dictionaries</source>
            <translation>Zeichenfolgen aus Wörterbüchern ausschließen</translation>
        </message>
        <message id="TfrmRandPass.lblLength2">
            <source>Password length:</source>
            <translation>Passwortlänge:</translation>
        </message>
        <message id="TfrmRandPass.chkExclude2">
            <source>Exclude characters:</source>
            <translation>Zeichen ausschließen:</translation>
        </message>
        <message id="TfrmRandPass.lblTemplate">
            <source>Template:</source>
            <translation>Vorlage:</translation>
        </message>
        <message id="TfrmRandPass.btnDeleteTemplate">
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message id="TfrmRandPass.btnDeleteTemplate.Hint">
            <source>Delete selected template</source>
            <translation>Gewählte Vorlage löschen</translation>
        </message>
        <message id="TfrmRandPass.btnSaveTemplate">
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message id="TfrmRandPass.btnSaveTemplate.Hint">
            <source>Save current settings as template</source>
            <translation>Aktuelle Einstellungen als Vorlage speichern</translation>
        </message>
        <message id="TfrmRandPass.btnCopyToClipboard2">
            <source>Copy</source>
            <translation>Kopieren</translation>
        </message>
        <message id="TfrmRandPass.btnGenerate">
            <source>Generate</source>
            <translation>Erzeugen</translation>
        </message>
        <message id="TfrmRandPass.mnuRounds1">
            <source>1 round</source>
            <translation>1 Durchgang</translation>
        </message>
        <message id="TfrmRandPass.mnuRounds5">
            <source>5 rounds</source>
            <translation>5 Durchgänge</translation>
        </message>
        <message id="TfrmRandPass.mnuRounds10">
            <source>10 rounds</source>
            <translation>10 Durchgänge</translation>
        </message>
        <message id="TfrmRandPass.mnuRounds20">
            <source>20 rounds</source>
            <translation>20 Durchgänge</translation>
        </message>
        <message id="TfrmRandPass.mnuRounds50">
            <source>50 rounds</source>
            <translation>50 Durchgänge</translation>
        </message>
        <message id="TfrmRandPass.mnuRounds100">
            <source>100 rounds</source>
            <translation>100 Durchgänge</translation>
        </message>
        <message id="TfrmRandPass.btnOk">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmRandPass.btnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message id="TfrmRandPass.IDS_1">
            <source>No characters defined.</source>
            <translation>Keine Zeichen festgelegt.</translation>
        </message>
        <message id="TfrmRandPass.IDS_2">
            <source>Please define at least two different characters.</source>
            <translation>Bitte legen Sie mindestens zwei verschiedene Zeichen fest.</translation>
        </message>
        <message id="TfrmRandPass.IDS_3">
            <source>Please define more characters.</source>
            <translation>Bitte legen Sie mehr Zeichen fest.</translation>
        </message>
        <message id="TfrmRandPass.IDS_4">
            <source>Please select at least one character group.</source>
            <translation>Bitte wählen Sie mindestens eine Zeichengruppe.</translation>
        </message>
        <message id="TfrmRandPass.IDS_5">
            <source>Are you sure you want to delete the selected template?</source>
            <translation>Möchten Sie die gewählte Vorlage wirklich löschen?</translation>
        </message>
        <message id="TfrmRandPass.IDS_6">
            <source>Please change the password options.</source>
            <translation>Bitte ändern Sie die Passwortoptionen.</translation>
        </message>
        <message id="TfrmRandPass.IDS_9">
            <source>Show</source>
            <translation>Zeigen</translation>
        </message>
        <message id="TfrmRandPass.IDS_10">
            <source>Hide</source>
            <translation>Verbergen</translation>
        </message>
        <message id="TfrmRandPass.IDS_12">
            <source>Could not generate password under the current conditions.</source>
            <translation>Unter den aktuellen Bedingungen konnte kein Passwort erzeugt werden.</translation>
        </message>
        <message id="TfrmRandPass.IDS_18">
            <source>Custom password settings</source>
            <translation>Eigene Passworteinstellungen</translation>
        </message>
        <message id="TfrmRandPass.IDS_19">
            <source>Default settings for new passwords</source>
            <translation>Standardeinstellungen für neue Passwörter</translation>
        </message>
        <message id="TfrmRandPass.IDS_20">
            <source>Deduce settings from the current password</source>
            <translation>Einstellungen aus dem aktuellen Passwort ableiten</translation>
        </message>
        <message id="TfrmRandPass.IDS_COPY">
            <source>Copy to Clipboard</source>
            <translation>In die Zwischenablage kopieren</translation>
        </message>
    </context>
    <context>
        <name>TfrmRatingPrompt</name>
        <message id="TfrmRatingPrompt.Label1">
            <source>Please help us to make Norvane better.</source>
            <translation>Bitte helfen Sie uns, Norvane besser zu machen.</translation>
        </message>
        <message id="TfrmRatingPrompt.lblPrevent">
            <source>How likely are you to recommend Norvane to your friends and acquaintances?</source>
            <translation>Wie wahrscheinlich ist es, dass Sie Norvane Freunden und Bekannten empfehlen?</translation>
        </message>
        <message id="TfrmRatingPrompt.Label8">
            <source>Not likely</source>
            <translation>Unwahrscheinlich</translation>
        </message>
        <message id="TfrmRatingPrompt.Label9">
            <source>Very likely</source>
            <translation>Sehr wahrscheinlich</translation>
        </message>
        <message id="TfrmRatingPrompt.Label5">
            <source>Would you like to give us a review on these web sites?</source>
            <translation>Möchten Sie uns auf einer dieser Websites bewerten?</translation>
        </message>
        <message id="TfrmRatingPrompt.Label7">
            <source>Would you be willing to tell us about possible improvements for Norvane?</source>
            <translation>Würden Sie uns sagen, was wir an Norvane verbessern können?</translation>
        </message>
        <message id="TfrmRatingPrompt.btnCapterra">
            <source>Review at Capterra</source>
            <translation>Bewertung bei Capterra</translation>
        </message>
        <message id="TfrmRatingPrompt.btnFirefox">
            <source>Firefox Add-Ons - Norvane Add-On</source>
            <translation>Firefox-Add-ons - Norvane-Add-on</translation>
        </message>
        <message id="TfrmRatingPrompt.btnChrome">
            <source>Chrome Web Store - Norvane Extension</source>
            <translation>Chrome Web Store - Norvane-Erweiterung</translation>
        </message>
        <message id="TfrmRatingPrompt.btnEdge">
            <source>Microsoft Edge Add-Ons - Norvane Extension</source>
            <translation>Microsoft Edge-Add-ons - Norvane-Erweiterung</translation>
        </message>
        <message id="TfrmRatingPrompt.btnTrustpilot">
            <source>Trustpilot Reviews</source>
            <translation>Bewertungen bei Trustpilot</translation>
        </message>
        <message id="TfrmRatingPrompt.btnSupport">
            <source>Orlimet Support Center: Norvane</source>
            <translation>Orlimet-Supportcenter: Norvane</translation>
        </message>
        <message id="TfrmRatingPrompt.btnBack">
            <source>&lt; &amp;Back</source>
            <translation>&lt; &amp;Zurück</translation>
        </message>
        <message id="TfrmRatingPrompt.btnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message id="TfrmRatingPrompt.IDS_7">
            <source>&amp;Next &gt;</source>
            <translation>&amp;Weiter &gt;</translation>
        </message>
        <message id="TfrmRatingPrompt.IDS_5">
            <source>&amp;Finish</source>
            <translation>&amp;Fertig stellen</translation>
        </message>
    </context>
    <context>
        <name>TfrmSaveTemplate</name>
        <message id="TfrmSaveTemplate.Caption">
            <source>Save Template</source>
            <translation>Vorlage speichern</translation>
        </message>
        <message id="TfrmSaveTemplate.Label1">
            <source>Save current settings as template:</source>
            <translation>Aktuelle Einstellungen als Vorlage speichern:</translation>
        </message>
        <message id="TfrmSaveTemplate.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmSaveTemplate.btnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>TfrmSealQuery</name>
        <message id="TfrmSealQuery.Caption">
            <source>Sealed access</source>
            <translation>Versiegelter Zugriff</translation>
        </message>
        <message id="TfrmSealQuery.lblSealed1">
            <source>Access to the entry is sealed.</source>
            <translation>Der Zugriff auf den Eintrag ist versiegelt.</translation>
        </message>
        <message id="TfrmSealQuery.lblSealed2">
            <source>Access to the entry is sealed.</source>
            <translation>Der Zugriff auf den Eintrag ist versiegelt.</translation>
        </message>
        <message id="TfrmSealQuery.lblSealed3">
            <source>Access to the entry is sealed.</source>
            <translation>Der Zugriff auf den Eintrag ist versiegelt.</translation>
        </message>
        <message id="TfrmSealQuery.lblProvideReason">
            <source>To use this entry, please provide a reason for access and click &quot;Request approval&quot;.</source>
            <translation>Um diesen Eintrag zu verwenden, geben Sie bitte einen Grund für den Zugriff an und klicken Sie auf &quot;Genehmigung anfordern&quot;.</translation>
        </message>
        <message id="TfrmSealQuery.lblAfterApproval">
            <source>After an authorized person approves the request, you can break the seal and use the entry.</source>
            <translation>Sobald eine berechtigte Person die Anfrage genehmigt hat, können Sie das Siegel brechen und den Eintrag verwenden.</translation>
        </message>
        <message id="TfrmSealQuery.lblReasonForAccess">
            <source>Reason for access:</source>
            <translation>Grund für den Zugriff:</translation>
        </message>
        <message id="TfrmSealQuery.lblWaiting">
            <source>The current status of the sealed permission is &quot;Waiting for Approval&quot;.</source>
            <translation>Der aktuelle Status der versiegelten Berechtigung ist &quot;Wartet auf Genehmigung&quot;.</translation>
        </message>
        <message id="TfrmSealQuery.lblApproved">
            <source>The current status of the sealed permission is &quot;Access approved&quot;.</source>
            <translation>Der aktuelle Status der versiegelten Berechtigung ist &quot;Zugriff genehmigt&quot;.</translation>
        </message>
        <message id="TfrmSealQuery.lblBreakQuestion">
            <source>Are you sure you want to break the seal and access the entry?</source>
            <translation>Möchten Sie das Siegel wirklich brechen und auf den Eintrag zugreifen?</translation>
        </message>
        <message id="TfrmSealQuery.bbnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message id="TfrmSealQuery.IDS_0">
            <source>Request approval</source>
            <translation>Genehmigung anfordern</translation>
        </message>
        <message id="TfrmSealQuery.IDS_1">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmSealQuery.IDS_2">
            <source>Break seal</source>
            <translation>Siegel brechen</translation>
        </message>
    </context>
    <context>
        <name>TfrmSearchAndReplace</name>
        <message id="TfrmSearchAndReplace.Caption">
            <source>Search and Replace</source>
            <translation>Suchen und Ersetzen</translation>
        </message>
        <message id="TfrmSearchAndReplace.lblGroup">
            <source>Folder:</source>
            <translation>Ordner:</translation>
        </message>
        <message id="TfrmSearchAndReplace.lblSearchFor">
            <source>Search for:</source>
            <translation>Suchen nach:</translation>
        </message>
        <message id="TfrmSearchAndReplace.lblReplaceWith">
            <source>Replace with:</source>
            <translation>Ersetzen durch:</translation>
        </message>
        <message id="TfrmSearchAndReplace.lblOptions">
            <source>Search in:</source>
            <translation>Suchen in:</translation>
        </message>
        <message id="TfrmSearchAndReplace.gbFindOptions">
            <source>Find options:</source>
            <translation>Suchoptionen:</translation>
        </message>
        <message id="TfrmSearchAndReplace.chkSubGroups">
            <source>Include sub-folders</source>
            <translation>Unterordner einbeziehen</translation>
        </message>
        <message id="TfrmSearchAndReplace.chkMatchCase">
            <source>Match case</source>
            <translation>Groß-/Kleinschreibung beachten</translation>
        </message>
        <message id="TfrmSearchAndReplace.btnSearch">
            <source>Find</source>
            <translation>Suchen</translation>
        </message>
        <message id="TfrmSearchAndReplace.btnClear">
            <source>New search</source>
            <translation>Neue Suche</translation>
        </message>
        <message id="TfrmSearchAndReplace.btnClose">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message id="TfrmSearchAndReplace.btnReplace">
            <source>Replace</source>
            <translation>Ersetzen</translation>
        </message>
        <message id="TfrmSearchAndReplace.acFind">
            <source>Find</source>
            <translation>Suchen</translation>
        </message>
        <message id="TfrmSearchAndReplace.acReplace">
            <source>Replace</source>
            <translation>Ersetzen</translation>
        </message>
        <message id="TfrmSearchAndReplace.acCheckAll">
            <source>Check All</source>
            <translation>Alle markieren</translation>
        </message>
        <message id="TfrmSearchAndReplace.acUncheckAll">
            <source>Uncheck All</source>
            <translation>Alle Markierungen entfernen</translation>
        </message>
        <message id="TfrmSearchAndReplace.acInvertChecks">
            <source>Invert Checks</source>
            <translation>Markierung umkehren</translation>
        </message>
        <message id="TfrmSearchAndReplace.acProperties">
            <source>Properties</source>
            <translation>Eigenschaften</translation>
        </message>
        <message id="TfrmSearchAndReplace.acOpenURL">
            <source>Open URL</source>
            <translation>URL öffnen</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_1">
            <source>Find and replace text.</source>
            <translation>Text suchen und ersetzen.</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_2">
            <source>This will replace all the found &quot;%s&quot; occurrences in %d password entries.</source>
            <translation>Dadurch werden alle gefundenen Vorkommen von &quot;%s&quot; in %d Passworteinträgen ersetzt.</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_3">
            <source>Do you really want to replace them with &quot;%s&quot;?</source>
            <translation>Möchten Sie sie wirklich durch &quot;%s&quot; ersetzen?</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_4">
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_5">
            <source>User name</source>
            <translation>Benutzername</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_6">
            <source>Password</source>
            <translation>Passwort</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_7">
            <source>Custom Fields</source>
            <translation>Eigene Felder</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_8">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_9">
            <source>Comments</source>
            <translation>Kommentare</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_10">
            <source>Webform Data</source>
            <translation>Webformulardaten</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_11">
            <source>Checked items: %d</source>
            <translation>Markierte Einträge: %d</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_12">
            <source>The replacement stopped at &quot;%s&quot;: %s</source>
            <translation>Das Ersetzen wurde bei &quot;%s&quot; beendet: %s</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_13">
            <source>Entries already changed: %s</source>
            <translation>Bereits geänderte Einträge: %s</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_14">
            <source>The server refused to lock the entry.</source>
            <translation>Der Server hat das Sperren des Eintrags abgelehnt.</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_1a">
            <source>Error locking the item.</source>
            <translation>Fehler beim Sperren des Eintrags.</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_3a">
            <source>Error updating item on server.</source>
            <translation>Fehler beim Aktualisieren des Eintrags auf dem Server.</translation>
        </message>
        <message id="TfrmSearchAndReplace.ID1">
            <source>No entries matching your search criteria could be found.</source>
            <translation>Es wurden keine Einträge gefunden, die Ihren Suchkriterien entsprechen.</translation>
        </message>
        <message id="TfrmSearchAndReplace.ID2">
            <source>%d passwords found.</source>
            <translation>%d Passwörter gefunden.</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_COL0">
            <source>!</source>
            <translation>!</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_COL1">
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_COL2">
            <source>Modified</source>
            <translation>Geändert</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_COL3">
            <source>Expiry date</source>
            <translation>Ablaufdatum</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_COL4">
            <source>User name</source>
            <translation>Benutzername</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_COL5">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_COL6">
            <source>Path</source>
            <translation>Pfad</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_COL7">
            <source>Comments</source>
            <translation>Kommentare</translation>
        </message>
    </context>
    <context>
        <name>TfrmSearchPass</name>
        <message id="TfrmSearchPass.Caption">
            <source>Search Entries</source>
            <translation>Einträge suchen</translation>
        </message>
        <message id="TfrmSearchPass.lblGroup">
            <source>Search in:</source>
            <translation>Suchen in:</translation>
        </message>
        <message id="TfrmSearchPass.chkSubGroups">
            <source>Include Sub-Folders</source>
            <translation>Unterordner einbeziehen</translation>
        </message>
        <message id="TfrmSearchPass.ckbExpired">
            <source>All expired passwords</source>
            <translation>Alle abgelaufenen Passwörter</translation>
        </message>
        <message id="TfrmSearchPass.chkHistory">
            <source>With history</source>
            <translation>Mit Verlauf</translation>
        </message>
        <message id="TfrmSearchPass.lblTip">
            <source>Tip: To get more precise search results, use wildcards in the text fields. Wildcards are asterisks (*) or question marks (?). An asterisk matches any number of characters. A question mark matches a single arbitrary character.</source>
            <translation>Tipp: Für genauere Suchergebnisse verwenden Sie Platzhalter in den Textfeldern. Platzhalter sind Sternchen (*) oder Fragezeichen (?). Ein Sternchen steht für beliebig viele Zeichen, ein Fragezeichen für genau ein beliebiges Zeichen.</translation>
        </message>
        <message id="TfrmSearchPass.lblDescription">
            <source>Description:</source>
            <translation>Beschreibung:</translation>
        </message>
        <message id="TfrmSearchPass.lblUserName">
            <source>User name:</source>
            <translation>Benutzername:</translation>
        </message>
        <message id="TfrmSearchPass.lblURL">
            <source>URL:</source>
            <translation>URL:</translation>
        </message>
        <message id="TfrmSearchPass.lblComments">
            <source>Comments:</source>
            <translation>Kommentare:</translation>
        </message>
        <message id="TfrmSearchPass.lblTags">
            <source>Tags:</source>
            <translation>Tags:</translation>
        </message>
        <message id="TfrmSearchPass.chkCDatePicker">
            <source>Modified after:</source>
            <translation>Geändert nach:</translation>
        </message>
        <message id="TfrmSearchPass.chkCDatePicker2">
            <source>Modified before:</source>
            <translation>Geändert vor:</translation>
        </message>
        <message id="TfrmSearchPass.chkEDatePicker">
            <source>Expired after:</source>
            <translation>Abgelaufen nach:</translation>
        </message>
        <message id="TfrmSearchPass.chkEDatePicker2">
            <source>Expired before:</source>
            <translation>Abgelaufen vor:</translation>
        </message>
        <message id="TfrmSearchPass.chkAttachments">
            <source>With attachments larger than (KB):</source>
            <translation>Mit Anhängen größer als (KB):</translation>
        </message>
        <message id="TfrmSearchPass.lblImportance">
            <source>Importance:</source>
            <translation>Wichtigkeit:</translation>
        </message>
        <message id="TfrmSearchPass.lblCategory">
            <source>Category:</source>
            <translation>Kategorie:</translation>
        </message>
        <message id="TfrmSearchPass.bbnSearch">
            <source>Start search</source>
            <translation>Suche starten</translation>
        </message>
        <message id="TfrmSearchPass.bbnClear">
            <source>New search</source>
            <translation>Neue Suche</translation>
        </message>
        <message id="TfrmSearchPass.bbnClose">
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message id="TfrmSearchPass.pmiOpen">
            <source>Open containing folder</source>
            <translation>Enthaltenden Ordner öffnen</translation>
        </message>
        <message id="TfrmSearchPass.pmiModify">
            <source>Properties</source>
            <translation>Eigenschaften</translation>
        </message>
        <message id="TfrmSearchPass.pmiCopyPass">
            <source>Copy password</source>
            <translation>Passwort kopieren</translation>
        </message>
        <message id="TfrmSearchPass.pmiCopyUser">
            <source>Copy user name</source>
            <translation>Benutzernamen kopieren</translation>
        </message>
        <message id="TfrmSearchPass.pmiCopyURL">
            <source>Copy URL</source>
            <translation>URL kopieren</translation>
        </message>
        <message id="TfrmSearchPass.pmiOpenURL">
            <source>Open URL</source>
            <translation>URL öffnen</translation>
        </message>
        <message id="TfrmSearchPass.IDS_Any">
            <source>Any</source>
            <translation>Beliebig</translation>
        </message>
        <message id="TfrmSearchPass.IDS_High">
            <source>High</source>
            <translation>Hoch</translation>
        </message>
        <message id="TfrmSearchPass.IDS_Medium">
            <source>Medium</source>
            <translation>Mittel</translation>
        </message>
        <message id="TfrmSearchPass.IDS_Low">
            <source>Low</source>
            <translation>Niedrig</translation>
        </message>
        <message id="TfrmSearchPass.IDS_COL0">
            <source>!</source>
            <translation>!</translation>
        </message>
        <message id="TfrmSearchPass.IDS_COL1">
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
        <message id="TfrmSearchPass.IDS_COL2">
            <source>Modified</source>
            <translation>Geändert</translation>
        </message>
        <message id="TfrmSearchPass.IDS_COL3">
            <source>Expiry date</source>
            <translation>Ablaufdatum</translation>
        </message>
        <message id="TfrmSearchPass.IDS_COL4">
            <source>User name</source>
            <translation>Benutzername</translation>
        </message>
        <message id="TfrmSearchPass.IDS_COL5">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmSearchPass.IDS_COL6">
            <source>Path</source>
            <translation>Pfad</translation>
        </message>
        <message id="TfrmSearchPass.IDS_COL7">
            <source>Comments</source>
            <translation>Kommentare</translation>
        </message>
        <message id="TfrmSearchPass.IDS_COL8">
            <source>Tags</source>
            <translation>Schlagwörter</translation>
        </message>
        <message id="TfrmSearchPass.ID1">
            <source>No entries matching your search criteria could be found!</source>
            <translation>Es wurden keine Einträge gefunden, die Ihren Suchkriterien entsprechen!</translation>
        </message>
        <message id="TfrmSearchPass.ID2">
            <source>%d passwords found.</source>
            <translation>%d Passwörter gefunden.</translation>
        </message>
    </context>
    <context>
        <name>TfrmSearhDuplicates</name>
        <message id="TfrmSearhDuplicates.Caption">
            <source>Search Duplicate Entries</source>
            <translation>Doppelte Einträge suchen</translation>
        </message>
        <message id="TfrmSearhDuplicates.lblInfo">
            <source>Select one or more search criteria and click Find Duplicates.</source>
            <translation>Wählen Sie ein oder mehrere Suchkriterien und klicken Sie auf Duplikate suchen.</translation>
        </message>
        <message id="TfrmSearhDuplicates.chkUserName">
            <source>User name</source>
            <translation>Benutzername</translation>
        </message>
        <message id="TfrmSearhDuplicates.chkPassword">
            <source>Password</source>
            <translation>Passwort</translation>
        </message>
        <message id="TfrmSearhDuplicates.chkURL">
            <source>Default URL</source>
            <translation>Standard-URL</translation>
        </message>
        <message id="TfrmSearhDuplicates.rbOR">
            <source>OR</source>
            <translation>ODER</translation>
        </message>
        <message id="TfrmSearhDuplicates.rbAND">
            <source>AND</source>
            <translation>UND</translation>
        </message>
        <message id="TfrmSearhDuplicates.acFind">
            <source>Find Duplicates</source>
            <translation>Duplikate suchen</translation>
        </message>
        <message id="TfrmSearhDuplicates.acModify">
            <source>Edit</source>
            <translation>Bearbeiten</translation>
        </message>
        <message id="TfrmSearhDuplicates.acModify.Hint">
            <source>Modifies the selected password</source>
            <translation>Ändert das ausgewählte Passwort</translation>
        </message>
        <message id="TfrmSearhDuplicates.acDelete">
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message id="TfrmSearhDuplicates.acDelete.Hint">
            <source>Deletes selected item(s) from the list</source>
            <translation>Löscht die ausgewählten Einträge aus der Liste</translation>
        </message>
        <message id="TfrmSearhDuplicates.acOpenURL">
            <source>Open URL</source>
            <translation>URL öffnen</translation>
        </message>
        <message id="TfrmSearhDuplicates.acOpenURL.Hint">
            <source>Opens associated URL or file</source>
            <translation>Öffnet die zugeordnete URL oder Datei</translation>
        </message>
        <message id="TfrmSearhDuplicates.acSelectAll">
            <source>Select all</source>
            <translation>Alles auswählen</translation>
        </message>
        <message id="TfrmSearhDuplicates.acSelectAll.Hint">
            <source>Selects all items in the current view</source>
            <translation>Wählt alle Einträge der aktuellen Ansicht aus</translation>
        </message>
        <message id="TfrmSearhDuplicates.acExport">
            <source>Export</source>
            <translation>Exportieren</translation>
        </message>
        <message id="TfrmSearhDuplicates.btnFind">
            <source>Find Duplicates</source>
            <translation>Duplikate suchen</translation>
        </message>
        <message id="TfrmSearhDuplicates.btnExport">
            <source>Export</source>
            <translation>Exportieren</translation>
        </message>
        <message id="TfrmSearhDuplicates.btnClose">
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_00">
            <source>Please wait...</source>
            <translation>Bitte warten...</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_9">
            <source>Username:</source>
            <translation>Benutzername:</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_10">
            <source>Password #</source>
            <translation>Passwort #</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_11">
            <source>URL:</source>
            <translation>URL:</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_COL0">
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_COL1">
            <source>Type</source>
            <translation>Typ</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_COL2">
            <source>User name</source>
            <translation>Benutzername</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_COL3">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_COL4">
            <source>Modified</source>
            <translation>Geändert</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_COL5">
            <source>Expires</source>
            <translation>Läuft ab</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_COL6">
            <source>Last Accessed</source>
            <translation>Letzter Zugriff</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_COL7">
            <source>Frequency of Use</source>
            <translation>Nutzungshäufigkeit</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_COL8">
            <source>Attachments</source>
            <translation>Anhänge</translation>
        </message>
        <message id="TfrmSearhDuplicates.txtWanttoDelete">
            <source>Do you want to delete the selected item(s)?</source>
            <translation>Möchten Sie die ausgewählten Elemente löschen?</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_CouldNotDeleteObjects">
            <source>Could not delete one or more objects. Error:</source>
            <translation>Ein oder mehrere Objekte konnten nicht gelöscht werden. Fehler:</translation>
        </message>
    </context>
    <context>
        <name>TfrmSecondPassword</name>
        <message id="TfrmSecondPassword.lblHeading">
            <source>Change Second Password</source>
            <translation>Zweitpasswort ändern</translation>
        </message>
        <message id="TfrmSecondPassword.lblNote">
            <source>A second password is used to ensure controlled access to important database records. If you set a second password, you will be prompted to enter it before each use of the database entry.</source>
            <translation>Ein Zweitpasswort sorgt für einen kontrollierten Zugriff auf wichtige Datenbankeinträge. Wenn Sie ein Zweitpasswort festlegen, werden Sie vor jeder Verwendung des Eintrags danach gefragt.</translation>
        </message>
        <message id="TfrmSecondPassword.lblObfuscation">
            <source>The second password controls access inside the program. In the database file it protects the entry no better than the master password does.</source>
            <translation>Das Zweitpasswort regelt den Zugriff im Programm. In der Datenbankdatei schützt es den Eintrag nicht besser als das Master-Passwort.</translation>
        </message>
        <message id="TfrmSecondPassword.lblOldPassword">
            <source>Current password:</source>
            <translation>Aktuelles Passwort:</translation>
        </message>
        <message id="TfrmSecondPassword.lblNewPassword">
            <source>New password:</source>
            <translation>Neues Passwort:</translation>
        </message>
        <message id="TfrmSecondPassword.lblRetypeNew">
            <source>Confirm password:</source>
            <translation>Passwort bestätigen:</translation>
        </message>
        <message id="TfrmSecondPassword.lblRemember">
            <source>Please make sure you remember the Second Password you have set. If you forget the Second Password, you will be unable to access any of the information protected by it.</source>
            <translation>Merken Sie sich das festgelegte Zweitpasswort gut. Wenn Sie es vergessen, können Sie auf keine der damit geschützten Informationen mehr zugreifen.</translation>
        </message>
        <message id="TfrmSecondPassword.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmSecondPassword.btnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message id="TfrmSecondPassword.IDS_0">
            <source>Please enter the current password.</source>
            <translation>Bitte geben Sie das aktuelle Passwort ein.</translation>
        </message>
        <message id="TfrmSecondPassword.IDS_1">
            <source>Invalid password.</source>
            <translation>Ungültiges Passwort.</translation>
        </message>
        <message id="TfrmSecondPassword.IDS_2">
            <source>Please enter a non-empty new password.</source>
            <translation>Bitte geben Sie ein nicht leeres neues Passwort ein.</translation>
        </message>
        <message id="TfrmSecondPassword.IDS_3">
            <source>The entered new passwords do not coincide.</source>
            <translation>Die eingegebenen neuen Passwörter stimmen nicht überein.</translation>
        </message>
        <message id="TfrmSecondPassword.IDS_5A">
            <source>Hide virtual keyboard</source>
            <translation>Bildschirmtastatur ausblenden</translation>
        </message>
        <message id="TfrmSecondPassword.IDS_6A">
            <source>Show virtual keyboard</source>
            <translation>Bildschirmtastatur anzeigen</translation>
        </message>
    </context>
    <context>
        <name>TfrmSelectPassword</name>
        <message id="TfrmSelectPassword.lblMainInstruction">
            <source>Which entry would you like to use?</source>
            <translation>Welchen Eintrag möchten Sie verwenden?</translation>
        </message>
        <message id="TfrmSelectPassword.IDS_1">
            <source>Close this dialog box automatically in %d seconds</source>
            <translation>Dieses Fenster in %d Sekunden automatisch schließen</translation>
        </message>
        <message id="TfrmSelectPassword.btnNotNow">
            <source>Ignore this URL</source>
            <translation>Diese URL ignorieren</translation>
        </message>
        <message id="TfrmSelectPassword.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmSelectPassword.bbnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message id="TfrmSelectPassword.colDescription">
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
        <message id="TfrmSelectPassword.colUserName">
            <source>User name</source>
            <translation>Benutzername</translation>
        </message>
        <message id="TfrmSelectPassword.colModified">
            <source>Modified</source>
            <translation>Geändert</translation>
        </message>
        <message id="TfrmSelectPassword.colURL">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmSelectPassword.colComments">
            <source>Comments</source>
            <translation>Kommentare</translation>
        </message>
    </context>
    <context>
        <name>TfrmServerLogin</name>
        <message id="TfrmServerLogin.Caption">
            <source>Norvane Enterprise Server Login</source>
            <translation>Anmeldung am Norvane Enterprise Server</translation>
        </message>
        <message id="TfrmServerLogin.edServer.TextHint">
            <source>Address</source>
            <translation>Adresse</translation>
        </message>
        <message id="TfrmServerLogin.lblColon">
            <source>:</source>
            <translation>:</translation>
        </message>
        <message id="TfrmServerLogin.edPort.TextHint">
            <source>Port</source>
            <translation>Port</translation>
        </message>
        <message id="TfrmServerLogin.IDS_Windows">
            <source>Integrated Windows Authentication</source>
            <translation>Integrierte Windows-Authentifizierung</translation>
        </message>
        <message id="TfrmServerLogin.IDS_Standard">
            <source>Standard Authentication</source>
            <translation>Standard-Authentifizierung</translation>
        </message>
        <message id="TfrmServerLogin.IDS_Azure">
            <source>Azure AD Authentication</source>
            <translation>Azure AD-Authentifizierung</translation>
        </message>
        <message id="TfrmServerLogin.edLogin.TextHint">
            <source>Username</source>
            <translation>Benutzername</translation>
        </message>
        <message id="TfrmServerLogin.btnClearUserName.Hint">
            <source>Clear user</source>
            <translation>Benutzer entfernen</translation>
        </message>
        <message id="TfrmServerLogin.edPassword.TextHint">
            <source>Password</source>
            <translation>Passwort</translation>
        </message>
        <message id="TfrmServerLogin.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmServerLogin.btnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>TfrmServerSync</name>
        <message id="TfrmServerSync.Caption">
            <source>Synchronize Offline Database with Norvane Enterprise Server</source>
            <translation>Offline-Datenbank mit Norvane Enterprise Server synchronisieren</translation>
        </message>
        <message id="TfrmServerSync.lblTitle">
            <source>Post offline modifications to Norvane Enterprise Server</source>
            <translation>Offline-Änderungen an Norvane Enterprise Server übertragen</translation>
        </message>
        <message id="TfrmServerSync.lblDescription">
            <source>In offline mode, you have changed the local copy of the database. If you want to save the changes to the server, carefully review the suggested actions, and then click &quot;Post&quot;.</source>
            <translation>Im Offline-Modus haben Sie die lokale Kopie der Datenbank geändert. Wenn Sie die Änderungen auf dem Server speichern möchten, prüfen Sie die vorgeschlagenen Aktionen sorgfältig und klicken Sie dann auf &quot;Übertragen&quot;.</translation>
        </message>
        <message id="TfrmServerSync.btnPost">
            <source>Post</source>
            <translation>Übertragen</translation>
        </message>
        <message id="TfrmServerSync.btnClose">
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message id="TfrmServerSync.btnRefresh">
            <source>Refresh</source>
            <translation>Aktualisieren</translation>
        </message>
        <message id="TfrmServerSync.colDescription">
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
        <message id="TfrmServerSync.colLocalTime">
            <source>Local Time</source>
            <translation>Lokale Zeit</translation>
        </message>
        <message id="TfrmServerSync.colAction">
            <source>Action</source>
            <translation>Aktion</translation>
        </message>
        <message id="TfrmServerSync.colServerTime">
            <source>Server Time</source>
            <translation>Serverzeit</translation>
        </message>
        <message id="TfrmServerSync.colType">
            <source>Type</source>
            <translation>Typ</translation>
        </message>
        <message id="TfrmServerSync.colUserName">
            <source>User name</source>
            <translation>Benutzername</translation>
        </message>
        <message id="TfrmServerSync.colURL">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmServerSync.colStatus">
            <source>Status</source>
            <translation>Status</translation>
        </message>
        <message id="TfrmServerSync.IDS_1">
            <source>Add</source>
            <translation>Hinzufügen</translation>
        </message>
        <message id="TfrmServerSync.IDS_2">
            <source>Update</source>
            <translation>Aktualisieren</translation>
        </message>
        <message id="TfrmServerSync.IDS_3">
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message id="TfrmServerSync.IDS_4">
            <source>Folder</source>
            <translation>Ordner</translation>
        </message>
        <message id="TfrmServerSync.IDS_5">
            <source>Posted</source>
            <translation>Übertragen</translation>
        </message>
        <message id="TfrmServerSync.IDS_6">
            <source>Failed</source>
            <translation>Fehlgeschlagen</translation>
        </message>
        <message id="TfrmServerSync.IDS_7">
            <source>Pending</source>
            <translation>Ausstehend</translation>
        </message>
        <message id="TfrmServerSync.IDS_8">
            <source>Synchronization with offline database</source>
            <translation>Synchronisierung mit Offline-Datenbank</translation>
        </message>
    </context>
    <context>
        <name>TfrmServersManager</name>
        <message id="TfrmServersManager.Caption">
            <source>Manage Internet Servers</source>
            <translation>Internetserver verwalten</translation>
        </message>
        <message id="TfrmServersManager.colService">
            <source>Service</source>
            <translation>Dienst</translation>
        </message>
        <message id="TfrmServersManager.colProtocol">
            <source>Protocol</source>
            <translation>Protokoll</translation>
        </message>
        <message id="TfrmServersManager.colAddress">
            <source>Address</source>
            <translation>Adresse</translation>
        </message>
        <message id="TfrmServersManager.colUserName">
            <source>Username</source>
            <translation>Benutzername</translation>
        </message>
        <message id="TfrmServersManager.colPath">
            <source>Path</source>
            <translation>Pfad</translation>
        </message>
        <message id="TfrmServersManager.acNewServer">
            <source>New</source>
            <translation>Neu</translation>
        </message>
        <message id="TfrmServersManager.acAddServer">
            <source>New server</source>
            <translation>Neuer Server</translation>
        </message>
        <message id="TfrmServersManager.acEditServer">
            <source>Edit</source>
            <translation>Bearbeiten</translation>
        </message>
        <message id="TfrmServersManager.acDelete">
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message id="TfrmServersManager.IDS_17">
            <source>Are you sure you want to delete the selected items?</source>
            <translation>Möchten Sie die ausgewählten Einträge wirklich löschen?</translation>
        </message>
        <message id="TfrmServersManager.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmServersManager.btnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>TfrmShares</name>
        <message id="TfrmShares.Caption">
            <source>Shared entries</source>
            <translation>Freigegebene Einträge</translation>
        </message>
        <message id="TfrmShares.lblHeading">
            <source>Entries and folders shared with other users of Norvane Enterprise Server.</source>
            <translation>Mit anderen Benutzern von Norvane Enterprise Server geteilte Einträge und Ordner.</translation>
        </message>
        <message id="TfrmShares.colDescription">
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
        <message id="TfrmShares.colPath">
            <source>Path</source>
            <translation>Pfad</translation>
        </message>
        <message id="TfrmShares.colSharedWith">
            <source>Shared with</source>
            <translation>Geteilt mit</translation>
        </message>
        <message id="TfrmShares.colValidFrom">
            <source>Valid from</source>
            <translation>Gültig ab</translation>
        </message>
        <message id="TfrmShares.colValidTo">
            <source>Valid to</source>
            <translation>Gültig bis</translation>
        </message>
        <message id="TfrmShares.colRights">
            <source>Rights</source>
            <translation>Rechte</translation>
        </message>
        <message id="TfrmShares.acRevoke">
            <source>Revoke permissions</source>
            <translation>Berechtigungen entziehen</translation>
        </message>
        <message id="TfrmShares.acClose">
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message id="TfrmShares.IDS_0">
            <source>Revoke permissions</source>
            <translation>Berechtigungen entziehen</translation>
        </message>
        <message id="TfrmShares.IDS_1">
            <source>Are you sure you want to stop access of other Norvane Server users to the selected entries?</source>
            <translation>Möchten Sie den Zugriff anderer Norvane-Server-Benutzer auf die ausgewählten Einträge wirklich beenden?</translation>
        </message>
        <message id="TfrmShares.IDS_2">
            <source>Database</source>
            <translation>Datenbank</translation>
        </message>
        <message id="TfrmShares.IDS_3">
            <source>&lt;Entry not found&gt;</source>
            <translation>&lt;Eintrag nicht gefunden&gt;</translation>
        </message>
        <message id="TfrmShares.IDS_5">
            <source>&lt;User not found&gt;</source>
            <translation>&lt;Benutzer nicht gefunden&gt;</translation>
        </message>
    </context>
    <context>
        <name>TfrmStartScreen</name>
        <message id="TfrmStartScreen.Button1.Note">
            <source>Opens an existing or creates a new database</source>
            <translation>Öffnet eine vorhandene oder erstellt eine neue Datenbank</translation>
        </message>
        <message id="TfrmStartScreen.Button2.Note">
            <source>Exits the program</source>
            <translation>Beendet das Programm</translation>
        </message>
    </context>
    <context>
        <name>TfrmStorePassword</name>
        <message id="TfrmStorePassword.lblMainInstruction">
            <source>Would you like to add a new password entry?</source>
            <translation>Möchten Sie einen neuen Passworteintrag hinzufügen?</translation>
        </message>
        <message id="TfrmStorePassword.lblDescription">
            <source>Description:</source>
            <translation>Beschreibung:</translation>
        </message>
        <message id="TfrmStorePassword.lblPassword">
            <source>Password:</source>
            <translation>Passwort:</translation>
        </message>
        <message id="TfrmStorePassword.lblFiles">
            <source>Files:</source>
            <translation>Dateien:</translation>
        </message>
        <message id="TfrmStorePassword.lblFolder">
            <source>Folder:</source>
            <translation>Ordner:</translation>
        </message>
        <message id="TfrmStorePassword.btnAdvanced">
            <source>&amp;Advanced...</source>
            <translation>&amp;Erweitert...</translation>
        </message>
        <message id="TfrmStorePassword.bbnOk">
            <source>Add</source>
            <translation>Hinzufügen</translation>
        </message>
        <message id="TfrmStorePassword.bbnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>TfrmSuggestPasswords</name>
        <message id="TfrmSuggestPasswords.Caption">
            <source>Norvane - Suggest Password</source>
            <translation>Norvane - Passwort vorschlagen</translation>
        </message>
        <message id="TfrmSuggestPasswords.IDS_COL0">
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
        <message id="TfrmSuggestPasswords.IDS_COL1">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmSuggestPasswords.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmSuggestPasswords.btnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>TfrmSyncFiles</name>
        <message id="TfrmSyncFiles.Caption">
            <source>Synchronize entries</source>
            <translation>Einträge synchronisieren</translation>
        </message>
        <message id="TfrmSyncFiles.Label9">
            <source>Synchronize databases</source>
            <translation>Datenbanken synchronisieren</translation>
        </message>
        <message id="TfrmSyncFiles.Label10">
            <source>Norvane has detected the following differences in the two databases. Please review the suggested changes carefully before applying them.</source>
            <translation>Norvane hat die folgenden Unterschiede zwischen den beiden Datenbanken gefunden. Bitte prüfen Sie die vorgeschlagenen Änderungen sorgfältig, bevor Sie sie anwenden.</translation>
        </message>
        <message id="TfrmSyncFiles.Button1">
            <source>Synchronize</source>
            <translation>Synchronisieren</translation>
        </message>
        <message id="TfrmSyncFiles.Button2">
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message id="TfrmSyncFiles.acViewDiffs">
            <source>View Differences</source>
            <translation>Unterschiede anzeigen</translation>
        </message>
        <message id="TfrmSyncFiles.acAutomaticActions">
            <source>Recommended Actions</source>
            <translation>Empfohlene Aktionen</translation>
        </message>
        <message id="TfrmSyncFiles.acCheckAll">
            <source>Check all</source>
            <translation>Alle markieren</translation>
        </message>
        <message id="TfrmSyncFiles.acUncheckAll">
            <source>Uncheck all</source>
            <translation>Alle Markierungen entfernen</translation>
        </message>
        <message id="TfrmSyncFiles.acInvertChecks">
            <source>Invert checks</source>
            <translation>Markierungen umkehren</translation>
        </message>
        <message id="TfrmSyncFiles.colRemote">
            <source>External file</source>
            <translation>Externe Datei</translation>
        </message>
        <message id="TfrmSyncFiles.colModified">
            <source>Modified</source>
            <translation>Geändert</translation>
        </message>
        <message id="TfrmSyncFiles.colAction">
            <source>Action</source>
            <translation>Aktion</translation>
        </message>
        <message id="TfrmSyncFiles.colCurrent">
            <source>Current file</source>
            <translation>Aktuelle Datei</translation>
        </message>
        <message id="TfrmSyncFiles.IDS_3">
            <source>Non-existing entries</source>
            <translation>Nicht vorhandene Einträge</translation>
        </message>
        <message id="TfrmSyncFiles.IDS_5">
            <source>Different entries</source>
            <translation>Unterschiedliche Einträge</translation>
        </message>
        <message id="TfrmSyncFiles.IDS_4">
            <source>%d differences found</source>
            <translation>%d Unterschiede gefunden</translation>
        </message>
        <message id="TfrmSyncFiles.IDS_8">
            <source>%s:
%d changes in the file have been applied.

%s:
%d changes in the file have been applied.</source>
            <translation>%s:
%d Änderungen in der Datei wurden übernommen.

%s:
%d Änderungen in der Datei wurden übernommen.</translation>
        </message>
        <message id="TfrmSyncFiles.IDS_11">
            <source>The external file &quot;%s&quot; was modified. Do you want to save the changes?</source>
            <translation>Die externe Datei &quot;%s&quot; wurde geändert. Möchten Sie die Änderungen speichern?</translation>
        </message>
        <message id="TfrmSyncFiles.IDS_12">
            <source>[Read Only]</source>
            <translation>[Schreibgeschützt]</translation>
        </message>
        <message id="TfrmSyncFiles.IDS_18">
            <source>(newer)</source>
            <translation>(neuer)</translation>
        </message>
        <message id="TfrmSyncFiles.IDS_19">
            <source>(older)</source>
            <translation>(älter)</translation>
        </message>
        <message id="TfrmSyncFiles.IDS_21">
            <source>Synchronizing of the database is disabled by the Norvane Enterprise Server.</source>
            <translation>Die Synchronisierung der Datenbank wurde vom Norvane Enterprise Server deaktiviert.</translation>
        </message>
        <message id="TfrmSyncFiles.IDS_26">
            <source>Synchronizing with another database</source>
            <translation>Synchronisierung mit einer anderen Datenbank</translation>
        </message>
        <message id="TfrmSyncFiles.IDS_27">
            <source>%d entries could not be synchronized:</source>
            <translation>%d Einträge konnten nicht synchronisiert werden:</translation>
        </message>
        <message id="TfrmSyncFiles.strsInsert">
            <source>Add</source>
            <translation>Hinzufügen</translation>
        </message>
        <message id="TfrmSyncFiles.strsDelete">
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message id="TfrmSyncFiles.strsSkip">
            <source>Skip</source>
            <translation>Überspringen</translation>
        </message>
        <message id="TfrmSyncFiles.strsCopy">
            <source>Copy</source>
            <translation>Kopieren</translation>
        </message>
        <message id="TfrmSyncFiles.strsNotFound">
            <source>(Not found)</source>
            <translation>(Nicht gefunden)</translation>
        </message>
    </context>
    <context>
        <name>TfrmTANEditor</name>
        <message id="TfrmTANEditor.lblNumber">
            <source>Number:</source>
            <translation>Nummer:</translation>
        </message>
        <message id="TfrmTANEditor.lblValue">
            <source>TAN:</source>
            <translation>TAN:</translation>
        </message>
        <message id="TfrmTANEditor.lblAmount">
            <source>Amount:</source>
            <translation>Betrag:</translation>
        </message>
        <message id="TfrmTANEditor.lblComments">
            <source>Comments:</source>
            <translation>Kommentare:</translation>
        </message>
        <message id="TfrmTANEditor.lblCCode">
            <source>Confirmation Code:</source>
            <translation>Bestätigungscode:</translation>
        </message>
        <message id="TfrmTANEditor.chkUsed">
            <source>Used on:</source>
            <translation>Verwendet am:</translation>
        </message>
        <message id="TfrmTANEditor.btnNext">
            <source>Next TAN</source>
            <translation>Nächste TAN</translation>
        </message>
        <message id="TfrmTANEditor.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmTANEditor.btnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message id="TfrmTANEditor.IDS_0">
            <source>Another unused TAN with the same number exists. Continue?</source>
            <translation>Es gibt bereits eine unbenutzte TAN mit derselben Nummer. Fortfahren?</translation>
        </message>
        <message id="TfrmTANEditor.IDS_1">
            <source>Another unused TAN with the same value exists. Continue?</source>
            <translation>Es gibt bereits eine unbenutzte TAN mit demselben Wert. Fortfahren?</translation>
        </message>
        <message id="TfrmTANEditor.IDS_2">
            <source>Add TAN</source>
            <translation>TAN hinzufügen</translation>
        </message>
        <message id="TfrmTANEditor.IDS_3">
            <source>Edit TAN</source>
            <translation>TAN bearbeiten</translation>
        </message>
        <message id="TfrmTANEditor.IDS_4">
            <source>There are %d new TANs in memory. Are you sure you want to cancel all the changes?</source>
            <translation>Es sind %d neue TANs im Speicher. Möchten Sie wirklich alle Änderungen verwerfen?</translation>
        </message>
    </context>
    <context>
        <name>TfrmTopBar</name>
        <message id="TfrmTopBar.acSearch">
            <source>Search</source>
            <translation>Suchen</translation>
        </message>
        <message id="TfrmTopBar.acOptions">
            <source>Program Options</source>
            <translation>Programmoptionen</translation>
        </message>
        <message id="TfrmTopBar.acOpenList">
            <source>Database Manager</source>
            <translation>Datenbank-Manager</translation>
        </message>
        <message id="TfrmTopBar.acSaveList">
            <source>Save Database</source>
            <translation>Datenbank speichern</translation>
        </message>
        <message id="TfrmTopBar.acNewPassword">
            <source>New Password</source>
            <translation>Neues Passwort</translation>
        </message>
        <message id="TfrmTopBar.acModifyPassword">
            <source>Modify Password</source>
            <translation>Passwort bearbeiten</translation>
        </message>
        <message id="TfrmTopBar.tbGlobalFields">
            <source>Global custom fields</source>
            <translation>Globale benutzerdefinierte Felder</translation>
        </message>
        <message id="TfrmTopBar.tbFavorites">
            <source>Favorites</source>
            <translation>Favoriten</translation>
        </message>
        <message id="TfrmTopBar.acUser">
            <source>Username</source>
            <translation>Benutzername</translation>
        </message>
        <message id="TfrmTopBar.acPassword">
            <source>Password</source>
            <translation>Passwort</translation>
        </message>
        <message id="TfrmTopBar.tbCustomFields">
            <source>Custom fields</source>
            <translation>Benutzerdefinierte Felder</translation>
        </message>
        <message id="TfrmTopBar.tbTAN">
            <source>TAN</source>
            <translation>TAN</translation>
        </message>
        <message id="TfrmTopBar.acCopyURL">
            <source>Copy URL</source>
            <translation>URL kopieren</translation>
        </message>
        <message id="TfrmTopBar.acPartialPassword">
            <source>Partial Password</source>
            <translation>Teilpasswort</translation>
        </message>
        <message id="TfrmTopBar.acInsertData">
            <source>Insert Data</source>
            <translation>Daten einfügen</translation>
        </message>
        <message id="TfrmTopBar.tbSuggest">
            <source>Suggest</source>
            <translation>Vorschlagen</translation>
        </message>
        <message id="TfrmTopBar.acOpenURL">
            <source>Open URL</source>
            <translation>URL öffnen</translation>
        </message>
        <message id="TfrmTopBar.acRandom">
            <source>Password Generator</source>
            <translation>Passwortgenerator</translation>
        </message>
        <message id="TfrmTopBar.acAutocomplete">
            <source>Auto-complete</source>
            <translation>Automatisch ausfüllen</translation>
        </message>
        <message id="TfrmTopBar.acProtectedLogin">
            <source>Protected Sign-On</source>
            <translation>Geschützte Anmeldung</translation>
        </message>
        <message id="TfrmTopBar.acRestore">
            <source>Restore</source>
            <translation>Wiederherstellen</translation>
        </message>
        <message id="TfrmTopBar.acLock">
            <source>Lock</source>
            <translation>Sperren</translation>
        </message>
        <message id="TfrmTopBar.acMinimize">
            <source>Minimize</source>
            <translation>Minimieren</translation>
        </message>
        <message id="TfrmTopBar.acClose">
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message id="TfrmTopBar.lblServerFile">
            <source>Database:</source>
            <translation>Datenbank:</translation>
        </message>
        <message id="TfrmTopBar.lblFolder">
            <source>Folder:</source>
            <translation>Ordner:</translation>
        </message>
        <message id="TfrmTopBar.lblEntry">
            <source>Entry:</source>
            <translation>Eintrag:</translation>
        </message>
        <message id="TfrmTopBar.edtSearch.TextHint">
            <source>Search entry</source>
            <translation>Eintrag suchen</translation>
        </message>
        <message id="TfrmTopBar.acSearch.Hint">
            <source>Search</source>
            <translation>Suchen</translation>
        </message>
        <message id="TfrmTopBar.acOptions.Hint">
            <source>Program options</source>
            <translation>Programmoptionen</translation>
        </message>
        <message id="TfrmTopBar.acOpenList.Hint">
            <source>Open Database Manager</source>
            <translation>Datenbank-Manager öffnen</translation>
        </message>
        <message id="TfrmTopBar.acSaveList.Hint">
            <source>Save database</source>
            <translation>Datenbank speichern</translation>
        </message>
        <message id="TfrmTopBar.acNewPassword.Hint">
            <source>New password</source>
            <translation>Neues Passwort</translation>
        </message>
        <message id="TfrmTopBar.acModifyPassword.Hint">
            <source>Modify password</source>
            <translation>Passwort bearbeiten</translation>
        </message>
        <message id="TfrmTopBar.tbGlobalFields.Hint">
            <source>Copy global fields to Clipboard</source>
            <translation>Globale Felder in die Zwischenablage kopieren</translation>
        </message>
        <message id="TfrmTopBar.tbFavorites.Hint">
            <source>Selects a favorite item</source>
            <translation>Wählt einen Favoriten aus</translation>
        </message>
        <message id="TfrmTopBar.ID_User">
            <source>User name</source>
            <translation>Benutzername</translation>
        </message>
        <message id="TfrmTopBar.ID_Pass">
            <source>Password</source>
            <translation>Passwort</translation>
        </message>
        <message id="TfrmTopBar.ID_CardHolder">
            <source>Card holder</source>
            <translation>Karteninhaber</translation>
        </message>
        <message id="TfrmTopBar.ID_CardNumber">
            <source>Card number</source>
            <translation>Kartennummer</translation>
        </message>
        <message id="TfrmTopBar.tbCustomFields.Hint">
            <source>Copy custom fields to Clipboard</source>
            <translation>Benutzerdefinierte Felder in die Zwischenablage kopieren</translation>
        </message>
        <message id="TfrmTopBar.tbTAN.Hint">
            <source>TAN</source>
            <translation>TAN</translation>
        </message>
        <message id="TfrmTopBar.acCopyURL.Hint">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmTopBar.acPartialPassword.Hint">
            <source>Launches the Partial Password Builder to select the required characters</source>
            <translation>Startet den Teilpasswort-Assistenten, um die benötigten Zeichen auszuwählen</translation>
        </message>
        <message id="TfrmTopBar.acInsertData.Hint">
            <source>Inserts data to an input box</source>
            <translation>Fügt Daten in ein Eingabefeld ein</translation>
        </message>
        <message id="TfrmTopBar.tbSuggest.Hint">
            <source>Suggest password for URL</source>
            <translation>Passwort für URL vorschlagen</translation>
        </message>
        <message id="TfrmTopBar.acOpenURL.Hint">
            <source>Open URL</source>
            <translation>URL öffnen</translation>
        </message>
        <message id="TfrmTopBar.acRandom.Hint">
            <source>Password Generator</source>
            <translation>Passwortgenerator</translation>
        </message>
        <message id="TfrmTopBar.acAutocomplete.Hint">
            <source>Auto-complete form</source>
            <translation>Formular automatisch ausfüllen</translation>
        </message>
        <message id="TfrmTopBar.acProtectedLogin.Hint">
            <source>Performs protected automated sign-on</source>
            <translation>Führt eine geschützte automatische Anmeldung aus</translation>
        </message>
        <message id="TfrmTopBar.acRestore.Hint">
            <source>Restore</source>
            <translation>Wiederherstellen</translation>
        </message>
        <message id="TfrmTopBar.IDS_2">
            <source>Lock %1</source>
            <translation>%1 sperren</translation>
        </message>
        <message id="TfrmTopBar.acMinimize.Hint">
            <source>Minimize</source>
            <translation>Minimieren</translation>
        </message>
        <message id="TfrmTopBar.acClose.Hint">
            <source>Exit</source>
            <translation>Beenden</translation>
        </message>
        <message id="TfrmTopBar.acCopyTAN">
            <source>Copy TAN to Clipboard</source>
            <translation>TAN in die Zwischenablage kopieren</translation>
        </message>
        <message id="TfrmTopBar.acEditActiveTAN">
            <source>Edit active TAN</source>
            <translation>Aktive TAN bearbeiten</translation>
        </message>
        <message id="TfrmTopBar.acMarkTANasUsed">
            <source>Mark active TAN as used:</source>
            <translation>Aktive TAN als benutzt markieren:</translation>
        </message>
        <message id="TfrmTopBar.acCustomize">
            <source>Customize</source>
            <translation>Anpassen</translation>
        </message>
        <message id="TfrmTopBar.acSmallIcons">
            <source>Small Icons</source>
            <translation>Kleine Symbole</translation>
        </message>
        <message id="TfrmTopBar.acLargeIcons">
            <source>Large Icons</source>
            <translation>Große Symbole</translation>
        </message>
        <message id="TfrmTopBar.IDS_78">
            <source>Active TAN (%1)</source>
            <translation>Aktive TAN (%1)</translation>
        </message>
        <message id="TfrmTopBar.IDS_79">
            <source>Copy TAN %1 to clipboard</source>
            <translation>TAN %1 in die Zwischenablage kopieren</translation>
        </message>
        <message id="TfrmTopBar.IDS_80">
            <source>Edit TAN %1</source>
            <translation>TAN %1 bearbeiten</translation>
        </message>
        <message id="TfrmTopBar.IDS_81">
            <source>Mark TAN %1 as used</source>
            <translation>TAN %1 als benutzt markieren</translation>
        </message>
        <message id="TfrmTopBar.IDS_TAN">
            <source>TAN #%1</source>
            <translation>TAN #%1</translation>
        </message>
        <message id="TfrmTopBar.IDS_1">
            <source>Password has been copied to Clipboard.</source>
            <translation>Das Passwort wurde in die Zwischenablage kopiert.</translation>
        </message>
        <message id="TfrmTopBar.ID_NoSuggest">
            <source>The module &quot;%1&quot; does not support &quot;Suggest password mode&quot;.</source>
            <translation>Das Modul &quot;%1&quot; unterstützt den Modus &quot;Passwort vorschlagen&quot; nicht.</translation>
        </message>
        <message id="TfrmTopBar.ID_NoAddressRead">
            <source>The address of another program's window cannot be read here; it is copied from the window with the keyboard instead.</source>
            <translation>Die Adresse im Fenster eines anderen Programms kann hier nicht gelesen werden; sie wird stattdessen mit der Tastatur aus dem Fenster kopiert.</translation>
        </message>
        <message id="TfrmTopBar.ID_NoCapture">
            <source>Picking a window with the mouse needs an X11 session.</source>
            <translation>Ein Fenster mit der Maus auszuwählen erfordert eine X11-Sitzung.</translation>
        </message>
        <message id="TfrmTopBar.ColDescription">
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
        <message id="TfrmTopBar.ColUsername">
            <source>Username</source>
            <translation>Benutzername</translation>
        </message>
        <message id="TfrmTopBar.ColURL">
            <source>URL</source>
            <translation>URL</translation>
        </message>
    </context>
    <context>
        <name>TfrmTrustedCertificates</name>
        <message id="TfrmTrustedCertificates.Caption">
            <source>Trusted server certificates</source>
            <translation>Vertrauenswürdige Serverzertifikate</translation>
        </message>
        <message id="TfrmTrustedCertificates.lblCertificates">
            <source>Certificates you chose to trust:</source>
            <translation>Zertifikate, denen Sie vertrauen:</translation>
        </message>
        <message id="TfrmTrustedCertificates.btnRemove">
            <source>Remove</source>
            <translation>Entfernen</translation>
        </message>
        <message id="TfrmTrustedCertificates.btnClose">
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
    </context>
    <context>
        <name>TfrmTwoFactorActivate</name>
        <message id="TfrmTwoFactorActivate.Caption">
            <source>Norvane Enterprise Server</source>
            <translation>Norvane Enterprise Server</translation>
        </message>
        <message id="TfrmTwoFactorActivate.lblTitle">
            <source>Activate 2-Factor Authentication (2FA)</source>
            <translation>Zwei-Faktor-Authentifizierung (2FA) aktivieren</translation>
        </message>
        <message id="TfrmTwoFactorActivate.lblScan">
            <source>Norvane Enterprise Server requires 2-factor authentication to access your account. To enable the feature, open your authenticator app and scan the QR code:</source>
            <translation>Norvane Enterprise Server verlangt für den Zugriff auf Ihr Konto eine Zwei-Faktor-Authentifizierung. Um sie einzurichten, öffnen Sie Ihre Authenticator-App und scannen Sie den QR-Code:</translation>
        </message>
        <message id="TfrmTwoFactorActivate.lblManual">
            <source>If you cannot use the QR scanner, enter the secret key manually:</source>
            <translation>Wenn Sie den QR-Scanner nicht verwenden können, geben Sie den geheimen Schlüssel manuell ein:</translation>
        </message>
        <message id="TfrmTwoFactorActivate.lblConfirm">
            <source>To confirm activation, enter the 6-digit code from the app:</source>
            <translation>Geben Sie zur Bestätigung den 6-stelligen Code aus der App ein:</translation>
        </message>
        <message id="TfrmTwoFactorActivate.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmTwoFactorActivate.btnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>TfrmTwoFactorCode</name>
        <message id="TfrmTwoFactorCode.Caption">
            <source>Norvane Enterprise Server</source>
            <translation>Norvane Enterprise Server</translation>
        </message>
        <message id="TfrmTwoFactorCode.lblTitle">
            <source>2-Factor Authentication (2FA)</source>
            <translation>Zwei-Faktor-Authentifizierung (2FA)</translation>
        </message>
        <message id="TfrmTwoFactorCode.lblCode">
            <source>Authentication code:</source>
            <translation>Authentifizierungscode:</translation>
        </message>
        <message id="TfrmTwoFactorCode.chkTrustThisDevice">
            <source>Trust this computer</source>
            <translation>Diesem Computer vertrauen</translation>
        </message>
        <message id="TfrmTwoFactorCode.lblContact">
            <source>If you cannot receive the code mentioned above, please contact your administrator of Norvane Enterprise Server.</source>
            <translation>Wenn Sie den oben genannten Code nicht erhalten können, wenden Sie sich bitte an den Administrator des Norvane Enterprise Servers.</translation>
        </message>
        <message id="TfrmTwoFactorCode.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmTwoFactorCode.btnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>TfrmUpdateIcons</name>
        <message id="TfrmUpdateIcons.IDS_9">
            <source>Updating web icons. Please wait...</source>
            <translation>Web-Symbole werden aktualisiert. Bitte warten...</translation>
        </message>
        <message id="TfrmUpdateIcons.IDS_12">
            <source>Successfully updated: %d icons; failed: %d icons</source>
            <translation>Erfolgreich aktualisiert: %d Symbole; fehlgeschlagen: %d Symbole</translation>
        </message>
        <message id="TfrmUpdateIcons.btnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>TfrmUpdatePassword</name>
        <message id="TfrmUpdatePassword.lblMainInstruction">
            <source>Would you like to update the existing password entry?</source>
            <translation>Möchten Sie den vorhandenen Passworteintrag aktualisieren?</translation>
        </message>
        <message id="TfrmUpdatePassword.lblPassword">
            <source>Password:</source>
            <translation>Passwort:</translation>
        </message>
        <message id="TfrmUpdatePassword.lblConfirm">
            <source>Confirm:</source>
            <translation>Bestätigen:</translation>
        </message>
        <message id="TfrmUpdatePassword.bbnOk">
            <source>Update</source>
            <translation>Aktualisieren</translation>
        </message>
        <message id="TfrmUpdatePassword.bbnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>TfrmUpdateURL</name>
        <message id="TfrmUpdateURL.lblMainInstruction">
            <source>One or more entries have the same user name and password. Would you like to associate this URL with one of them or create a new entry?</source>
            <translation>Ein oder mehrere Einträge haben denselben Benutzernamen und dasselbe Passwort. Möchten Sie diese URL einem davon zuordnen oder einen neuen Eintrag erstellen?</translation>
        </message>
        <message id="TfrmUpdateURL.btnAssociate">
            <source>Associate URL with an existing password entry</source>
            <translation>URL einem vorhandenen Passworteintrag zuordnen</translation>
        </message>
        <message id="TfrmUpdateURL.btnCreate">
            <source>Create a new password entry</source>
            <translation>Einen neuen Passworteintrag erstellen</translation>
        </message>
        <message id="TfrmUpdateURL.Label3">
            <source>Entries with the same user name and password:</source>
            <translation>Einträge mit demselben Benutzernamen und Passwort:</translation>
        </message>
        <message id="TfrmUpdateURL.colDescription">
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
        <message id="TfrmUpdateURL.colDefaultURL">
            <source>Default URL</source>
            <translation>Standard-URL</translation>
        </message>
        <message id="TfrmUpdateURL.colLastModified">
            <source>Last modified</source>
            <translation>Zuletzt geändert</translation>
        </message>
        <message id="TfrmUpdateURL.Label4">
            <source>URL or Mask to associate:</source>
            <translation>Zuzuordnende URL oder Maske:</translation>
        </message>
        <message id="TfrmUpdateURL.rbCustomMask">
            <source>Custom URL Mask:</source>
            <translation>Eigene URL-Maske:</translation>
        </message>
        <message id="TfrmUpdateURL.lblDescription">
            <source>Description:</source>
            <translation>Beschreibung:</translation>
        </message>
        <message id="TfrmUpdateURL.lblLogin">
            <source>User Name:</source>
            <translation>Benutzername:</translation>
        </message>
        <message id="TfrmUpdateURL.lblPassword">
            <source>Password:</source>
            <translation>Passwort:</translation>
        </message>
        <message id="TfrmUpdateURL.lblURL">
            <source>URL:</source>
            <translation>URL:</translation>
        </message>
        <message id="TfrmUpdateURL.edtURL.Hint">
            <source>Enter the address of the Website for which the current password will be used</source>
            <translation>Geben Sie die Adresse der Website ein, für die das aktuelle Passwort verwendet wird</translation>
        </message>
        <message id="TfrmUpdateURL.lblGroup">
            <source>Folder:</source>
            <translation>Ordner:</translation>
        </message>
        <message id="TfrmUpdateURL.btnBack">
            <source>&lt; &amp;Back</source>
            <translation>&lt; &amp;Zurück</translation>
        </message>
        <message id="TfrmUpdateURL.bbnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message id="TfrmUpdateURL.IDS_4">
            <source>&amp;Finish</source>
            <translation>&amp;Fertig stellen</translation>
        </message>
        <message id="TfrmUpdateURL.IDS_5">
            <source>&amp;Next &gt;</source>
            <translation>&amp;Weiter &gt;</translation>
        </message>
    </context>
    <context>
        <name>TfrmVideo</name>
        <message id="TfrmVideo.Caption">
            <source>Welcome to Norvane!</source>
            <translation>Willkommen bei Norvane!</translation>
        </message>
        <message id="TfrmVideo.acFastReverse">
            <source>Fast reverse</source>
            <translation>Schneller Rücklauf</translation>
        </message>
        <message id="TfrmVideo.acFastReverse.Hint">
            <source>Fast reverse</source>
            <translation>Schneller Rücklauf</translation>
        </message>
        <message id="TfrmVideo.acPlay">
            <source>Play</source>
            <translation>Wiedergabe</translation>
        </message>
        <message id="TfrmVideo.acPlay.Hint">
            <source>Play</source>
            <translation>Wiedergabe</translation>
        </message>
        <message id="TfrmVideo.acPause">
            <source>Pause</source>
            <translation>Pause</translation>
        </message>
        <message id="TfrmVideo.acPause.Hint">
            <source>Pause</source>
            <translation>Pause</translation>
        </message>
        <message id="TfrmVideo.acFastForward">
            <source>Fast forward</source>
            <translation>Schneller Vorlauf</translation>
        </message>
        <message id="TfrmVideo.acFastForward.Hint">
            <source>Fast forward</source>
            <translation>Schneller Vorlauf</translation>
        </message>
    </context>
    <context>
        <name>TfrmViewer</name>
        <message id="TfrmViewer.acClose">
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message id="TfrmViewer.acClose.Hint">
            <source>Closes the window</source>
            <translation>Schließt das Fenster</translation>
        </message>
        <message id="TfrmViewer.IDS_5">
            <source>%s - Norvane Internal Viewer</source>
            <translation>%s - Norvane Interner Betrachter</translation>
        </message>
    </context>
    <context>
        <name>TfrmVirtualKbd</name>
        <message id="TfrmVirtualKbd.Caption">
            <source>%s - Virtual Keyboard</source>
            <translation>%s - Bildschirmtastatur</translation>
        </message>
        <message id="TfrmVirtualKbd.lblSettings">
            <source>Settings</source>
            <translation>Einstellungen</translation>
        </message>
        <message id="TfrmVirtualKbd.Label1">
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message id="TfrmVirtualKbd.tbEmulateCursors">
            <source>Emulate fake cursors</source>
            <translation>Falsche Mauszeiger anzeigen</translation>
        </message>
        <message id="TfrmVirtualKbd.tbDisablePressEffect">
            <source>Disable press effect</source>
            <translation>Tastendruck nicht anzeigen</translation>
        </message>
        <message id="TfrmVirtualKbd.IDS_0">
            <source>Warning! You are you using a character set that is different from the the operating system's default. This may cause several symbols to be stored in an incorrect format.</source>
            <translation>Warnung! Sie verwenden einen anderen Zeichensatz als den Standard des Betriebssystems. Dadurch können manche Zeichen falsch gespeichert werden.</translation>
        </message>
        <message id="TfrmVirtualKbd.IDS_1">
            <source>The virtual keyboard cannot type into the windows of other programs here: that needs an X11 session.</source>
            <translation>Die virtuelle Tastatur kann hier nicht in die Fenster anderer Programme schreiben: Dafür ist eine X11-Sitzung nötig.</translation>
        </message>
    </context>
    <context>
        <name>TfrmWaitScreen</name>
        <message id="TfrmWaitScreen.Label1">
            <source>Application is sending data to server. Please wait...</source>
            <translation>Die Anwendung sendet Daten an den Server. Bitte warten...</translation>
        </message>
        <message id="TfrmWaitScreen.btnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message id="TfrmWaitScreen.txtCheckingPassword">
            <source>Checking the password. Please wait...</source>
            <translation>Das Passwort wird geprüft. Bitte warten...</translation>
        </message>
    </context>
    <context>
        <name>TfrmUpdateSettings</name>
        <message id="TfrmUpdateSettings.Caption">
            <source>Update Settings</source>
            <translation>Update-Einstellungen</translation>
        </message>
        <message id="TfrmUpdateSettings.GroupBox1">
            <source>Automatic Updates: </source>
            <translation>Automatische Updates: </translation>
        </message>
        <message id="TfrmUpdateSettings.rbAutoDownload">
            <source>Download new updates automatically and prompt me to install them</source>
            <translation>Neue Updates automatisch herunterladen und mich zur Installation auffordern</translation>
        </message>
        <message id="TfrmUpdateSettings.rbAutoPrompt">
            <source>Notify me when new updates are available</source>
            <translation>Mich benachrichtigen, wenn neue Updates verfügbar sind</translation>
        </message>
        <message id="TfrmUpdateSettings.rbNoAutoUpdates">
            <source>Do not check for updates automatically (not recommended)</source>
            <translation>Nicht automatisch nach Updates suchen (nicht empfohlen)</translation>
        </message>
        <message id="TfrmUpdateSettings.lblInterval">
            <source>Check for updates interval (days):</source>
            <translation>Intervall der Update-Suche (Tage):</translation>
        </message>
        <message id="TfrmUpdateSettings.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmUpdateSettings.btnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>TfrmUpdater</name>
        <message id="TfrmUpdater.Label1">
            <source>Updates for Norvane 16</source>
            <translation>Updates für Norvane 16</translation>
        </message>
        <message id="TfrmUpdater.Label2">
            <source>Found updates:</source>
            <translation>Gefundene Updates:</translation>
        </message>
        <message id="TfrmUpdater.lblWhatsNew">
            <source>Read what is new...</source>
            <translation>Was ist neu...</translation>
        </message>
        <message id="TfrmUpdater.btnSettings">
            <source>Settings</source>
            <translation>Einstellungen</translation>
        </message>
        <message id="TfrmUpdater.btnDownload">
            <source>Download</source>
            <translation>Herunterladen</translation>
        </message>
        <message id="TfrmUpdater.btnInstall">
            <source>Install</source>
            <translation>Installieren</translation>
        </message>
        <message id="TfrmUpdater.btnCancel">
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message id="TfrmUpdater.colName">
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message id="TfrmUpdater.colImportance">
            <source>Importance</source>
            <translation>Wichtigkeit</translation>
        </message>
        <message id="TfrmUpdater.colDate">
            <source>Date</source>
            <translation>Datum</translation>
        </message>
        <message id="TfrmUpdater.colSize">
            <source>Size</source>
            <translation>Größe</translation>
        </message>
        <message id="TfrmUpdater.IDS_15">
            <source>Downloading updates...</source>
            <translation>Updates werden heruntergeladen...</translation>
        </message>
        <message id="TfrmUpdater.IDS_16">
            <source>Could not download setup file.</source>
            <translation>Die Setup-Datei konnte nicht heruntergeladen werden.</translation>
        </message>
        <message id="TfrmUpdater.IDS_17">
            <source>Error:</source>
            <translation>Fehler:</translation>
        </message>
        <message id="TfrmUpdater.IDS_19">
            <source>Update available. Click here to install them.</source>
            <translation>Update verfügbar. Hier klicken, um es zu installieren.</translation>
        </message>
        <message id="TfrmUpdater.IDS_20">
            <source>Search for Updates</source>
            <translation>Nach Updates suchen</translation>
        </message>
        <message id="TfrmUpdater.IDS_21">
            <source>Status:</source>
            <translation>Status:</translation>
        </message>
        <message id="TfrmUpdater.IDS_22">
            <source>No updates available</source>
            <translation>Keine Updates verfügbar</translation>
        </message>
        <message id="TfrmUpdater.IDS_24">
            <source>Updates downloaded and ready for installation.</source>
            <translation>Updates heruntergeladen und bereit zur Installation.</translation>
        </message>
        <message id="TfrmUpdater.IDS_29">
            <source>%s is up to date.</source>
            <translation>%s ist auf dem neuesten Stand.</translation>
        </message>
        <message id="TfrmUpdater.IDS_30">
            <source>Searching for updates...</source>
            <translation>Suche nach Updates...</translation>
        </message>
        <message id="TfrmUpdater.IDS_31">
            <source>New updates available. Click here to download them.</source>
            <translation>Neue Updates verfügbar. Hier klicken, um sie herunterzuladen.</translation>
        </message>
        <message id="TfrmUpdater.IDS_32">
            <source>Could not access information file.</source>
            <translation>Auf die Informationsdatei konnte nicht zugegriffen werden.</translation>
        </message>
        <message id="TfrmUpdater.IDS_37">
            <source>Updates available for download.</source>
            <translation>Updates zum Herunterladen verfügbar.</translation>
        </message>
        <message id="TfrmUpdater.strSOptional">
            <source>Optional</source>
            <translation>Optional</translation>
        </message>
        <message id="TfrmUpdater.strSRecommended">
            <source>Recommended</source>
            <translation>Empfohlen</translation>
        </message>
        <message id="TfrmUpdater.strSImportant">
            <source>Important</source>
            <translation>Wichtig</translation>
        </message>
        <message id="TfrmUpdater.strSCritical">
            <source>Critical</source>
            <translation>Kritisch</translation>
        </message>
        <message id="TfrmUpdater.txtNoServer">
            <source>No update server is set.</source>
            <translation>Es ist kein Update-Server eingestellt.</translation>
        </message>
        <message id="TfrmUpdater.txtCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message id="TfrmUpdater.txtCancelled">
            <source>The download was cancelled.</source>
            <translation>Der Download wurde abgebrochen.</translation>
        </message>
        <message id="TfrmUpdater.txtOpenPackage">
            <source>The update %s is ready.
Open it with the package installer now?</source>
            <translation>Das Update %s ist bereit.
Jetzt mit der Paketinstallation öffnen?</translation>
        </message>
        <message id="TfrmUpdater.txtAptCommand">
            <source>To install the update, run:
%s</source>
            <translation>Um das Update zu installieren, führen Sie aus:
%s</translation>
        </message>
        <message id="TfrmUpdater.txtNotPackage">
            <source>The downloaded file is no Debian package and is not opened:
%s</source>
            <translation>Die heruntergeladene Datei ist kein Debian-Paket und wird nicht geöffnet:
%s</translation>
        </message>
        <message id="TfrmUpdater.txtNotVerified">
            <source>The downloaded file no longer carries a valid signature and is not opened:
%s</source>
            <translation>Die heruntergeladene Datei trägt keine gültige Signatur mehr und wird nicht geöffnet:
%s</translation>
        </message>
    </context>
    <context>
        <name>TfrmExternalFiles</name>
        <message id="TfrmExternalFiles.tsEncryptCaption">
            <source>%s - Encrypt</source>
            <translation>%s - Verschlüsseln</translation>
        </message>
        <message id="TfrmExternalFiles.tsDecryptCaption">
            <source>%s - Decrypt</source>
            <translation>%s - Entschlüsseln</translation>
        </message>
        <message id="TfrmExternalFiles.tsEraseCaption">
            <source>%s - Erase</source>
            <translation>%s - Löschen</translation>
        </message>
        <message id="TfrmExternalFiles.tsProgressCaption">
            <source>%s - Processing...</source>
            <translation>%s - Verarbeitung...</translation>
        </message>
        <message id="TfrmExternalFiles.lblVKbd">
            <source>Show virtual keyboard</source>
            <translation>Virtuelle Tastatur anzeigen</translation>
        </message>
        <message id="TfrmExternalFiles.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmExternalFiles.btnContinue">
            <source>Continue</source>
            <translation>Weiter</translation>
        </message>
        <message id="TfrmExternalFiles.btnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message id="TfrmExternalFiles.lblPassword1">
            <source>Enter &amp;password:</source>
            <translation>&amp;Passwort eingeben:</translation>
        </message>
        <message id="TfrmExternalFiles.sbtnShowText">
            <source>Show</source>
            <translation>Anzeigen</translation>
        </message>
        <message id="TfrmExternalFiles.sbtnShowText.Hint">
            <source>Show/Hide Password</source>
            <translation>Passwort anzeigen/verbergen</translation>
        </message>
        <message id="TfrmExternalFiles.lblPassword2">
            <source>&amp;Confirm password:</source>
            <translation>Passwort &amp;bestätigen:</translation>
        </message>
        <message id="TfrmExternalFiles.bbnGenPass">
            <source>Generate</source>
            <translation>Erzeugen</translation>
        </message>
        <message id="TfrmExternalFiles.bbnGenPass.Hint">
            <source>Generate random password</source>
            <translation>Zufälliges Passwort erzeugen</translation>
        </message>
        <message id="TfrmExternalFiles.labQuality">
            <source>Quality:</source>
            <translation>Qualität:</translation>
        </message>
        <message id="TfrmExternalFiles.lblBlanks">
            <source>The password begins or ends with blanks. They are not part of it.</source>
            <translation>Das Passwort beginnt oder endet mit Leerzeichen. Sie gehören nicht dazu.</translation>
        </message>
        <message id="TfrmExternalFiles.chkWipeFiles">
            <source>&amp;Delete original file(s) after encryption</source>
            <translation>Originaldatei(en) nach der Verschlüsselung &amp;löschen</translation>
        </message>
        <message id="TfrmExternalFiles.chkSelfExtract">
            <source>Create a self-&amp;extracting archive</source>
            <translation>Selbst&amp;entpackendes Archiv erstellen</translation>
        </message>
        <message id="TfrmExternalFiles.chkSingleFile">
            <source>Create a &amp;single output file</source>
            <translation>&amp;Eine einzige Ausgabedatei erstellen</translation>
        </message>
        <message id="TfrmExternalFiles.chkStoreWithNV">
            <source>Store password with Norvane</source>
            <translation>Passwort in Norvane speichern</translation>
        </message>
        <message id="TfrmExternalFiles.lblPassword4">
            <source>&amp;Enter password:</source>
            <translation>Passwort &amp;eingeben:</translation>
        </message>
        <message id="TfrmExternalFiles.chkDeleteFile">
            <source>&amp;Delete encrypted file(s) after decryption</source>
            <translation>Verschlüsselte Datei(en) nach der Entschlüsselung &amp;löschen</translation>
        </message>
        <message id="TfrmExternalFiles.Label4">
            <source>WARNING!

You are about to delete these files completely.
After this operation it will be impossible to restore the files!

Are you sure you want to continue?</source>
            <translation>WARNUNG!

Sie sind dabei, diese Dateien vollständig zu löschen.
Nach diesem Vorgang können die Dateien nicht wiederhergestellt werden!

Möchten Sie wirklich fortfahren?</translation>
        </message>
        <message id="TfrmExternalFiles.lblPassword3">
            <source>Use &amp;password:</source>
            <translation>&amp;Passwort verwenden:</translation>
        </message>
        <message id="TfrmExternalFiles.btnStoreWithNV">
            <source>To store the password with Norvane, click here.</source>
            <translation>Klicken Sie hier, um das Passwort in Norvane zu speichern.</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_12">
            <source>Encrypt</source>
            <translation>Verschlüsseln</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_13">
            <source>Decrypt</source>
            <translation>Entschlüsseln</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_14">
            <source>Erase</source>
            <translation>Löschen</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_15">
            <source>Retry</source>
            <translation>Wiederholen</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_16">
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_36">
            <source>Hide</source>
            <translation>Verbergen</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_37">
            <source>Show</source>
            <translation>Anzeigen</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_3">
            <source>%d file(s) have been succesfully encrypted.</source>
            <translation>%d Datei(en) wurden erfolgreich verschlüsselt.</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_4">
            <source>%d file(s) have been succesfully decrypted.</source>
            <translation>%d Datei(en) wurden erfolgreich entschlüsselt.</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_10">
            <source>%d file(s) have been succesfully erased.</source>
            <translation>%d Datei(en) wurden erfolgreich gelöscht.</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_17">
            <source>WARNING!</source>
            <translation>WARNUNG!</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_1">
            <source>The following file(s) could not be deleted:</source>
            <translation>Die folgenden Dateien konnten nicht gelöscht werden:</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_0">
            <source>%d files could not be erased!</source>
            <translation>%d Dateien konnten nicht gelöscht werden!</translation>
        </message>
        <message id="TfrmExternalFiles.ID_WrongDir">
            <source>Invalid input file format. Please refer the program help for input parameters description.</source>
            <translation>Ungültiges Format der Eingabedatei. Die Beschreibung der Eingabeparameter finden Sie in der Hilfe des Programms.</translation>
        </message>
        <message id="TfrmExternalFiles.ID_FileExists">
            <source>File &quot;%s&quot; already exists!
Do you want to overwrite it?</source>
            <translation>Die Datei "%s" existiert bereits!
Möchten Sie sie überschreiben?</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_7">
            <source>Encryption of &quot;%s&quot; failed. %s</source>
            <translation>Die Verschlüsselung von "%s" ist fehlgeschlagen. %s</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_5">
            <source>File &quot;%s&quot; is either corrupted or encrypted with different password. To try a different password, change it and click Retry.</source>
            <translation>Die Datei "%s" ist entweder beschädigt oder mit einem anderen Passwort verschlüsselt. Um ein anderes Passwort zu versuchen, ändern Sie es und klicken Sie auf Wiederholen.</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_6">
            <source>Decryption of &quot;%s&quot; failed. %s</source>
            <translation>Die Entschlüsselung von "%s" ist fehlgeschlagen. %s</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_11">
            <source>Erasing of &quot;%s&quot; failed. %s</source>
            <translation>Das Löschen von "%s" ist fehlgeschlagen. %s</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_21">
            <source>Error creating Self-Decrypting Archive</source>
            <translation>Fehler beim Erstellen des selbstentschlüsselnden Archivs</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_22">
            <source>Could not open file for writing.</source>
            <translation>Die Datei konnte nicht zum Schreiben geöffnet werden.</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_24">
            <source>Could not add resource.</source>
            <translation>Die Ressource konnte nicht hinzugefügt werden.</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_25">
            <source>Could not write changes to file.</source>
            <translation>Die Änderungen konnten nicht in die Datei geschrieben werden.</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_18">
            <source>The password could not be saved in Norvane. In order to save the password in Norvane, Norvane must be started and a file must be loaded and unlocked.</source>
            <translation>Das Passwort konnte nicht in Norvane gespeichert werden. Dazu muss Norvane gestartet und eine Datei geladen und entsperrt sein.</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_5A">
            <source>Hide virtual keyboard</source>
            <translation>Virtuelle Tastatur verbergen</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_6A">
            <source>Show virtual keyboard</source>
            <translation>Virtuelle Tastatur anzeigen</translation>
        </message>
        <message id="TfrmExternalFiles.ID_USAGE">
            <source>A valid command identifier and an existing file name must be provided for using the tool.

Syntax:

nvFileTools &lt;-encrypt|-decrypt|-erase&gt; &lt;FileName&gt;

-encrypt: file encryption
-decrypt: file decryption
-erase: file erasing
&lt;FileName&gt; - file, containing names of the working directory name and files to process.</source>
            <translation>Für die Verwendung des Programms müssen ein gültiger Befehl und ein vorhandener Dateiname angegeben werden.

Syntax:

nvFileTools &lt;-encrypt|-decrypt|-erase&gt; &lt;Dateiname&gt;

-encrypt: Dateien verschlüsseln
-decrypt: Dateien entschlüsseln
-erase: Dateien löschen
&lt;Dateiname&gt; - Datei mit dem Namen des Arbeitsordners und den zu verarbeitenden Dateien.</translation>
        </message>
        <message id="TfrmExternalFiles.ID_FileNotFound">
            <source>File %s could not found.</source>
            <translation>Die Datei %s wurde nicht gefunden.</translation>
        </message>
        <message id="TfrmExternalFiles.txtListRefused">
            <source>The list of files was refused: %s</source>
            <translation>Die Liste der Dateien wurde abgelehnt: %s</translation>
        </message>
    </context>
    <context>
        <name>TfrmFileToolsRandPass</name>
        <message id="TfrmFileToolsRandPass.Caption">
            <source>Password Generator</source>
            <translation>Passwortgenerator</translation>
        </message>
        <message id="TfrmFileToolsRandPass.lblMove">
            <source>Move the mouse over this area to generate random data:</source>
            <translation>Bewegen Sie die Maus über diesen Bereich, um Zufallsdaten zu erzeugen:</translation>
        </message>
        <message id="TfrmFileToolsRandPass.grpTypes">
            <source> Character types used for generating password:</source>
            <translation> Zeichentypen für die Passworterzeugung:</translation>
        </message>
        <message id="TfrmFileToolsRandPass.chkLowercase">
            <source>Lowercase</source>
            <translation>Kleinbuchstaben</translation>
        </message>
        <message id="TfrmFileToolsRandPass.chkUpperCase">
            <source>Uppercase</source>
            <translation>Großbuchstaben</translation>
        </message>
        <message id="TfrmFileToolsRandPass.chkBoxNumbers">
            <source>Numbers</source>
            <translation>Ziffern</translation>
        </message>
        <message id="TfrmFileToolsRandPass.chkSpecialChr">
            <source>Special</source>
            <translation>Sonderzeichen</translation>
        </message>
        <message id="TfrmFileToolsRandPass.chkExcludeBad">
            <source>Exclude similar-looking characters</source>
            <translation>Ähnlich aussehende Zeichen ausschließen</translation>
        </message>
        <message id="TfrmFileToolsRandPass.grpPassword">
            <source> Password: </source>
            <translation> Passwort: </translation>
        </message>
        <message id="TfrmFileToolsRandPass.lblMaxChar">
            <source>Maximum number of characters in generated password:</source>
            <translation>Höchstzahl der Zeichen im erzeugten Passwort:</translation>
        </message>
        <message id="TfrmFileToolsRandPass.btnCopyToClipboard">
            <source>Copy</source>
            <translation>Kopieren</translation>
        </message>
        <message id="TfrmFileToolsRandPass.btnClear">
            <source>Clear</source>
            <translation>Leeren</translation>
        </message>
        <message id="TfrmFileToolsRandPass.btnOk">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmFileToolsRandPass.btnCancel">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message id="TfrmFileToolsRandPass.IDS_9">
            <source>Show</source>
            <translation>Anzeigen</translation>
        </message>
        <message id="TfrmFileToolsRandPass.IDS_10">
            <source>Hide</source>
            <translation>Verbergen</translation>
        </message>
    </context>
</TS>
