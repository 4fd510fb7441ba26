<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
    <context>
        <name>TAzureSignIn</name>
        <message id="TAzureSignIn.txtWait">
            <source>Please sign in with your Azure AD account in your default browser.</source>
            <translation>Meld u in uw standaardbrowser aan met uw Azure AD-account.</translation>
        </message>
        <message id="TAzureSignIn.txtSignedIn">
            <source>You are signed in with your Azure AD account.</source>
            <translation>U bent aangemeld met uw Azure AD-account.</translation>
        </message>
        <message id="TAzureSignIn.txtReturn">
            <source>You can close this browser window and return to %s.</source>
            <translation>U kunt dit browservenster sluiten en terugkeren naar %s.</translation>
        </message>
        <message id="TAzureSignIn.txtFailed">
            <source>The Azure AD sign-in did not succeed.</source>
            <translation>Het aanmelden bij Azure AD is niet gelukt.</translation>
        </message>
    </context>
    <context>
        <name>TEditorTools</name>
        <message id="TEditorTools.txtRunProgram">
            <source>&quot;%s&quot; is a program or script. Do you really want to run it?</source>
            <translation>&quot;%s&quot; is een programma of script. Wilt u het echt uitvoeren?</translation>
        </message>
    </context>
    <context>
        <name>TFilePreviewFrame</name>
        <message id="TFilePreviewFrame.SNoPreviewAvailable">
            <source>No Preview Available</source>
            <translation>Geen voorbeeld beschikbaar</translation>
        </message>
    </context>
    <context>
        <name>TServerPrompts</name>
        <message id="TServerPrompts.IDS_2">
            <source>Unable to log in to Norvane Enterprise Server.</source>
            <translation>Kan niet aanmelden bij Norvane Enterprise Server.</translation>
        </message>
        <message id="TServerPrompts.IDS_WindowsSignInFailed">
            <source>The Windows sign-in failed.</source>
            <translation>De Windows-aanmelding is mislukt.</translation>
        </message>
        <message id="TServerPrompts.IDS_7">
            <source>Unexpected disconnection from server.</source>
            <translation>Onverwacht verbroken verbinding met de server.</translation>
        </message>
        <message id="TServerPrompts.IDS_10">
            <source>Connection timeout.</source>
            <translation>Time-out van de verbinding.</translation>
        </message>
        <message id="TServerPrompts.IDS_11">
            <source>Operation aborted.</source>
            <translation>Bewerking afgebroken.</translation>
        </message>
        <message id="TServerPrompts.IDS_26">
            <source>Not connected to server.</source>
            <translation>Niet verbonden met de server.</translation>
        </message>
        <message id="TServerPrompts.IDS_27">
            <source>Object not found on server.</source>
            <translation>Object niet gevonden op de server.</translation>
        </message>
        <message id="TServerPrompts.IDS_28">
            <source>Object was locked by different user. Please try again later.</source>
            <translation>Het object is door een andere gebruiker vergrendeld. Probeer het later opnieuw.</translation>
        </message>
        <message id="TServerPrompts.IDS_29">
            <source>Access denied.</source>
            <translation>Toegang geweigerd.</translation>
        </message>
        <message id="TServerPrompts.IDS_30">
            <source>The Server is not running.</source>
            <translation>De server draait niet.</translation>
        </message>
        <message id="TServerPrompts.IDS_31">
            <source>Object was corrupted.</source>
            <translation>Het object is beschadigd.</translation>
        </message>
        <message id="TServerPrompts.IDS_32">
            <source>User already exists.</source>
            <translation>De gebruiker bestaat al.</translation>
        </message>
        <message id="TServerPrompts.IDS_35">
            <source>This operation requires Administrator account.</source>
            <translation>Voor deze bewerking is een beheerdersaccount nodig.</translation>
        </message>
        <message id="TServerPrompts.IDS_36">
            <source>Internal server error.</source>
            <translation>Interne serverfout.</translation>
        </message>
        <message id="TServerPrompts.IDS_37">
            <source>Registration error.</source>
            <translation>Registratiefout.</translation>
        </message>
        <message id="TServerPrompts.IDS_38">
            <source>The folder already exists.</source>
            <translation>De map bestaat al.</translation>
        </message>
        <message id="TServerPrompts.IDS_39">
            <source>The folder is not empty.</source>
            <translation>De map is niet leeg.</translation>
        </message>
        <message id="TServerPrompts.IDS_ServerBusy">
            <source>The server is still answering another request. Please try again.</source>
            <translation>De server beantwoordt nog een ander verzoek. Probeer het opnieuw.</translation>
        </message>
        <message id="TServerPrompts.IDS_OfflineRefused">
            <source>This change cannot be made while the database is offline.</source>
            <translation>Deze wijziging kan niet worden gemaakt zolang de database offline is.</translation>
        </message>
        <message id="TServerPrompts.IDS_NoServerDatabase">
            <source>No server database is open.</source>
            <translation>Er is geen serverdatabase geopend.</translation>
        </message>
        <message id="TServerPrompts.IDS_33">
            <source>Password on the server has been successfully changed.</source>
            <translation>Het wachtwoord op de server is gewijzigd.</translation>
        </message>
        <message id="TServerPrompts.IDS_34">
            <source>Failed to change password on the server.</source>
            <translation>Het wachtwoord op de server kon niet worden gewijzigd.</translation>
        </message>
        <message id="TServerPrompts.IDS_54">
            <source>Could not connect to the Enterprise Server.</source>
            <translation>Kan geen verbinding maken met de Enterprise Server.</translation>
        </message>
        <message id="TServerPrompts.IDS_55">
            <source>Error code: %d</source>
            <translation>Foutcode: %d</translation>
        </message>
        <message id="TServerPrompts.IDS_56">
            <source>Please make sure that your firewall allows the connection to Norvane Enterprise Server. Both the client and server should use the same SSL/TLS settings.</source>
            <translation>Zorg ervoor dat uw firewall de verbinding met Norvane Enterprise Server toestaat. Client en server moeten dezelfde SSL/TLS-instellingen gebruiken.</translation>
        </message>
        <message id="TServerPrompts.IDS_57">
            <source>Offline Mode</source>
            <translation>Offlinemodus</translation>
        </message>
        <message id="TServerPrompts.IDS_102">
            <source>Error generating shared key:</source>
            <translation>Fout bij het maken van de gedeelde sleutel:</translation>
        </message>
        <message id="TServerPrompts.IDS_Close">
            <source>Close</source>
            <translation>Sluiten</translation>
        </message>
        <message id="TServerPrompts.IDS_ServerDisconnect">
            <source>Disconnected from %s:%s</source>
            <translation>Verbinding met %s:%s verbroken</translation>
        </message>
        <message id="TServerPrompts.IDS_Reconnecting">
            <source>Reconnecting to server. Attempt #%d</source>
            <translation>Opnieuw verbinden met de server. Poging #%d</translation>
        </message>
        <message id="TServerPrompts.IDS_Reconnected">
            <source>Reconnected to server.</source>
            <translation>Opnieuw verbonden met de server.</translation>
        </message>
        <message id="TServerPrompts.IDS_NotReconnected">
            <source>Could not reconnect to server.</source>
            <translation>Kan niet opnieuw verbinden met de server.</translation>
        </message>
        <message id="TServerPrompts.IDS_64">
            <source>Reconnect</source>
            <translation>Opnieuw verbinden</translation>
        </message>
    </context>
    <context>
        <name>TTaskDialog</name>
        <message id="TTaskDialog.IDS_ShowDetails">
            <source>Show details</source>
            <translation>Details weergeven</translation>
        </message>
        <message id="TTaskDialog.IDS_HideDetails">
            <source>Hide details</source>
            <translation>Details verbergen</translation>
        </message>
    </context>
    <context>
        <name>TVirtualKeyboardLabel</name>
        <message id="TVirtualKeyboardLabel.IDS_Show">
            <source>Show virtual keyboard</source>
            <translation>Virtueel toetsenbord tonen</translation>
        </message>
        <message id="TVirtualKeyboardLabel.IDS_Hide">
            <source>Hide virtual keyboard</source>
            <translation>Virtueel toetsenbord verbergen</translation>
        </message>
    </context>
    <context>
        <name>TaskDialogCertificate</name>
        <message id="TaskDialogCertificate.IDS_8">
            <source>Cannot verify the peer certificate.</source>
            <translation>Het certificaat van de tegenpartij kan niet worden gecontroleerd.</translation>
        </message>
        <message id="TaskDialogCertificate.IDS_9">
            <source>Do you still want to connect to the Server?</source>
            <translation>Wilt u toch verbinding maken met de server?</translation>
        </message>
        <message id="TaskDialogCertificate.IDS_Depth">
            <source>Depth: %d</source>
            <translation>Diepte: %d</translation>
        </message>
        <message id="TaskDialogCertificate.IDS_VerifyResult">
            <source>Verify result: %d</source>
            <translation>Controleresultaat: %d</translation>
        </message>
        <message id="TaskDialogCertificate.IDS_Thumbprint">
            <source>Thumbprint: %s</source>
            <translation>Vingerafdruk: %s</translation>
        </message>
        <message id="TaskDialogCertificate.IDS_ErrorCode">
            <source>Error code: %d</source>
            <translation>Foutcode: %d</translation>
        </message>
        <message id="TaskDialogCertificate.IDS_View">
            <source>View Certificate</source>
            <translation>Certificaat weergeven</translation>
        </message>
        <message id="TaskDialogCertificate.IDS_Connect">
            <source>Connect</source>
            <translation>Verbinden</translation>
        </message>
        <message id="TaskDialogCertificate.IDS_Disconnect">
            <source>Disconnect</source>
            <translation>Verbinding verbreken</translation>
        </message>
        <message id="TaskDialogCertificate.IDS_Always">
            <source>Always trust this certificate for this server</source>
            <translation>Dit certificaat voor deze server altijd vertrouwen</translation>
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
            <translation>Ctrl+</translation>
        </message>
        <message id="TdmMenus.strSmkcShift">
            <source>Shift+</source>
            <translation>Shift+</translation>
        </message>
        <message id="TdmMenus.strSmkcDel">
            <source>Del</source>
            <translation>Del</translation>
        </message>
        <message id="TdmMenus.strSmkcIns">
            <source>Ins</source>
            <translation>Ins</translation>
        </message>
        <message id="TdmMenus.strSmkcDown">
            <source>Down</source>
            <translation>Omlaag</translation>
        </message>
        <message id="TdmMenus.strSmkcRight">
            <source>Right</source>
            <translation>Rechts</translation>
        </message>
        <message id="TdmMenus.strSmkcUp">
            <source>Up</source>
            <translation>Omhoog</translation>
        </message>
        <message id="TdmMenus.strSmkcLeft">
            <source>Left</source>
            <translation>Links</translation>
        </message>
        <message id="TdmMenus.strSmkcHome">
            <source>Home</source>
            <translation>Home</translation>
        </message>
        <message id="TdmMenus.strSmkcEnd">
            <source>End</source>
            <translation>End</translation>
        </message>
        <message id="TdmMenus.strSmkcPgDn">
            <source>PgDn</source>
            <translation>PgDn</translation>
        </message>
        <message id="TdmMenus.strSmkcPgUp">
            <source>PgUp</source>
            <translation>PgUp</translation>
        </message>
        <message id="TdmMenus.strSmkcSpace">
            <source>Space</source>
            <translation>Spatie</translation>
        </message>
        <message id="TdmMenus.strSmkcEnter">
            <source>Enter</source>
            <translation>Enter</translation>
        </message>
        <message id="TdmMenus.strSmkcEsc">
            <source>Esc</source>
            <translation>Esc</translation>
        </message>
        <message id="TdmMenus.strSmkcTab">
            <source>Tab</source>
            <translation>Tab</translation>
        </message>
        <message id="TdmMenus.strSmkcBkSp">
            <source>BkSp</source>
            <translation>BkSp</translation>
        </message>
    </context>
    <context>
        <name>TdmStorage</name>
        <message id="TdmStorage.IDS_24a">
            <source>years</source>
            <translation>jaar</translation>
        </message>
        <message id="TdmStorage.IDS_24">
            <source>year(s)</source>
            <translation>jaar</translation>
        </message>
        <message id="TdmStorage.IDS_35">
            <source>nonillion years</source>
            <translation>quintiljard jaar</translation>
        </message>
        <message id="TdmStorage.IDS_36">
            <source>octillion years</source>
            <translation>quadriljard jaar</translation>
        </message>
        <message id="TdmStorage.IDS_37">
            <source>septillion years</source>
            <translation>quadriljoen jaar</translation>
        </message>
        <message id="TdmStorage.IDS_38">
            <source>sextillion years</source>
            <translation>triljard jaar</translation>
        </message>
        <message id="TdmStorage.IDS_39">
            <source>quintillion years</source>
            <translation>triljoen jaar</translation>
        </message>
        <message id="TdmStorage.IDS_40">
            <source>quadrillion years</source>
            <translation>biljard jaar</translation>
        </message>
        <message id="TdmStorage.IDS_41">
            <source>trillion years</source>
            <translation>biljoen jaar</translation>
        </message>
        <message id="TdmStorage.IDS_42">
            <source>billion years</source>
            <translation>miljard jaar</translation>
        </message>
        <message id="TdmStorage.IDS_43">
            <source>million years</source>
            <translation>miljoen jaar</translation>
        </message>
        <message id="TdmStorage.IDS_44">
            <source>thousand years</source>
            <translation>duizend jaar</translation>
        </message>
        <message id="TdmStorage.IDS_46">
            <source>month(s)</source>
            <translation>maand(en)</translation>
        </message>
        <message id="TdmStorage.IDS_47">
            <source>day(s)</source>
            <translation>dag(en)</translation>
        </message>
        <message id="TdmStorage.IDS_48">
            <source>hour(s)</source>
            <translation>uur</translation>
        </message>
        <message id="TdmStorage.IDS_49">
            <source>minutes</source>
            <translation>minuten</translation>
        </message>
        <message id="TdmStorage.IDS_50">
            <source>seconds</source>
            <translation>seconden</translation>
        </message>
        <message id="TdmStorage.IDS_51">
            <source>&lt; 1 second</source>
            <translation>&lt; 1 seconde</translation>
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
            <translation>%d bytes</translation>
        </message>
        <message id="TdmStorage.IDS_61">
            <source>Length: %d chars; Entropy: %d bits; Dictionary similarity: %f %%</source>
            <translation>Lengte: %d tekens; entropie: %d bits; overeenkomst met woordenboek: %f %%</translation>
        </message>
        <message id="TdmStorage.IDS_62">
            <source>The password is vulnerable to dictionary attacks.</source>
            <translation>Het wachtwoord is kwetsbaar voor woordenboekaanvallen.</translation>
        </message>
        <message id="TdmStorage.IDS_3A">
            <source>Could be cracked in: </source>
            <translation>Te kraken in: </translation>
        </message>
        <message id="TdmStorage.IDS_63">
            <source>This certificate is not time valid.</source>
            <translation>Dit certificaat is op dit moment niet geldig.</translation>
        </message>
        <message id="TdmStorage.IDS_64">
            <source>This certificate is not time nested.</source>
            <translation>De geldigheidsduur van dit certificaat valt niet binnen die van de uitgever.</translation>
        </message>
        <message id="TdmStorage.IDS_65">
            <source>Trust for this certificate has been revoked.</source>
            <translation>Het vertrouwen in dit certificaat is ingetrokken.</translation>
        </message>
        <message id="TdmStorage.IDS_66">
            <source>The certificate does not have a valid signature.</source>
            <translation>Het certificaat heeft geen geldige handtekening.</translation>
        </message>
        <message id="TdmStorage.IDS_67">
            <source>The certificate is not valid for its proposed usage.</source>
            <translation>Het certificaat is niet geldig voor het beoogde gebruik.</translation>
        </message>
        <message id="TdmStorage.IDS_68">
            <source>The certificate is based on an untrusted root.</source>
            <translation>Het certificaat is gebaseerd op een niet-vertrouwd basiscertificaat.</translation>
        </message>
        <message id="TdmStorage.IDS_69">
            <source>The revocation status of the certificate is unknown.</source>
            <translation>De intrekkingsstatus van het certificaat is onbekend.</translation>
        </message>
        <message id="TdmStorage.IDS_70">
            <source>One of the certificates in the chain was issued by a certification authority that the original certificate had certified.</source>
            <translation>Een van de certificaten in de keten is uitgegeven door een certificeringsinstantie die door het oorspronkelijke certificaat was gecertificeerd.</translation>
        </message>
        <message id="TdmStorage.IDS_71">
            <source>No error found for this certificate.</source>
            <translation>Er is geen fout gevonden voor dit certificaat.</translation>
        </message>
        <message id="TdmStorage.IDS_3">
            <source>Select...</source>
            <translation>Selecteren...</translation>
        </message>
        <message id="TdmStorage.IDS_4">
            <source>Black</source>
            <translation>Zwart</translation>
        </message>
        <message id="TdmStorage.IDS_5">
            <source>Maroon</source>
            <translation>Kastanjebruin</translation>
        </message>
        <message id="TdmStorage.IDS_6">
            <source>Green</source>
            <translation>Groen</translation>
        </message>
        <message id="TdmStorage.IDS_7">
            <source>Olive</source>
            <translation>Olijfgroen</translation>
        </message>
        <message id="TdmStorage.IDS_8">
            <source>Navy</source>
            <translation>Marineblauw</translation>
        </message>
        <message id="TdmStorage.IDS_9">
            <source>Purple</source>
            <translation>Paars</translation>
        </message>
        <message id="TdmStorage.IDS_10">
            <source>Teal</source>
            <translation>Blauwgroen</translation>
        </message>
        <message id="TdmStorage.IDS_11">
            <source>Gray</source>
            <translation>Grijs</translation>
        </message>
        <message id="TdmStorage.IDS_12">
            <source>Silver</source>
            <translation>Zilver</translation>
        </message>
        <message id="TdmStorage.IDS_13">
            <source>Red</source>
            <translation>Rood</translation>
        </message>
        <message id="TdmStorage.IDS_14">
            <source>Lime</source>
            <translation>Limoen</translation>
        </message>
        <message id="TdmStorage.IDS_15">
            <source>Yellow</source>
            <translation>Geel</translation>
        </message>
        <message id="TdmStorage.IDS_16">
            <source>Blue</source>
            <translation>Blauw</translation>
        </message>
        <message id="TdmStorage.IDS_17">
            <source>Fuchsia</source>
            <translation>Fuchsia</translation>
        </message>
        <message id="TdmStorage.IDS_18">
            <source>Aqua</source>
            <translation>Cyaan</translation>
        </message>
        <message id="TdmStorage.IDS_19">
            <source>White</source>
            <translation>Wit</translation>
        </message>
        <message id="TdmStorage.IDS_20">
            <source>Money Green</source>
            <translation>Mintgroen</translation>
        </message>
        <message id="TdmStorage.IDS_21">
            <source>Sky Blue</source>
            <translation>Hemelsblauw</translation>
        </message>
        <message id="TdmStorage.IDS_22">
            <source>Cream</source>
            <translation>Crème</translation>
        </message>
        <message id="TdmStorage.IDS_23">
            <source>Medium Gray</source>
            <translation>Middelgrijs</translation>
        </message>
        <message id="TdmStorage.IDS_25">
            <source>Reading of passwords is disabled.</source>
            <translation>Het lezen van wachtwoorden is uitgeschakeld.</translation>
        </message>
        <message id="TdmStorage.IDS_26">
            <source>Modifying of existing entries is disabled.</source>
            <translation>Het wijzigen van bestaande items is uitgeschakeld.</translation>
        </message>
        <message id="TdmStorage.IDS_27">
            <source>Adding of new entries is disabled.</source>
            <translation>Het toevoegen van nieuwe items is uitgeschakeld.</translation>
        </message>
        <message id="TdmStorage.IDS_28">
            <source>Deleting of entries is disabled.</source>
            <translation>Het verwijderen van items is uitgeschakeld.</translation>
        </message>
        <message id="TdmStorage.IDS_29">
            <source>This feature is disabled in Norvane Enterprise Server.</source>
            <translation>Deze functie is uitgeschakeld in Norvane Enterprise Server.</translation>
        </message>
        <message id="TdmStorage.IDS_32">
            <source>Printing of entries is disabled in Norvane Enterprise Server.</source>
            <translation>Het afdrukken van items is uitgeschakeld in Norvane Enterprise Server.</translation>
        </message>
        <message id="TdmStorage.IDS_33">
            <source>Export of entries is disabled in Norvane Enterprise Server.</source>
            <translation>Het exporteren van items is uitgeschakeld in Norvane Enterprise Server.</translation>
        </message>
        <message id="TdmStorage.IDS_34">
            <source>Saving the database is disabled in Norvane Enterprise Server.</source>
            <translation>Het opslaan van de database is uitgeschakeld in Norvane Enterprise Server.</translation>
        </message>
        <message id="TdmStorage.IDS_45">
            <source>Synchronizing of the database was disabled on the Norvane Enterprise Server.</source>
            <translation>Het synchroniseren van de database is uitgeschakeld op de Norvane Enterprise Server.</translation>
        </message>
        <message id="TdmStorage.IDS_25A">
            <source>Access to the entry is disabled.</source>
            <translation>De toegang tot het item is uitgeschakeld.</translation>
        </message>
        <message id="TdmStorage.IDS_95">
            <source>An active connection to Norvane Server at &quot;%s&quot; is required to access this entry.</source>
            <translation>Voor toegang tot dit item is een actieve verbinding met Norvane Server op &quot;%s&quot; vereist.</translation>
        </message>
        <message id="TdmStorage.IDS_96">
            <source>Agree</source>
            <translation>Akkoord</translation>
        </message>
        <message id="TdmStorage.IDS_97">
            <source>Warning</source>
            <translation>Waarschuwing</translation>
        </message>
        <message id="TdmStorage.IDS_90">
            <source>Norvane wants to open an unknown program or document.</source>
            <translation>Norvane wil een onbekend programma of document openen.</translation>
        </message>
        <message id="TdmStorage.IDS_92">
            <source>Do not show me the &amp;warning for this URI again</source>
            <translation>De &amp;waarschuwing voor deze URI niet meer tonen</translation>
        </message>
        <message id="TdmStorage.IDS_93">
            <source>&amp;Allow</source>
            <translation>&amp;Toestaan</translation>
        </message>
        <message id="TdmStorage.IDS_94">
            <source>Do &amp;not allow</source>
            <translation>&amp;Niet toestaan</translation>
        </message>
        <message id="TdmStorage.Warning_0.Title">
            <source>No database is loaded.</source>
            <translation>Er is geen database geladen.</translation>
        </message>
        <message id="TdmStorage.Warning_0.Text">
            <source>Click here in order to create a new or open an existing database.</source>
            <translation>Klik hier om een nieuwe database te maken of een bestaande te openen.</translation>
        </message>
        <message id="TdmStorage.Warning_1.Title">
            <source>Weak Password.</source>
            <translation>Zwak wachtwoord.</translation>
        </message>
        <message id="TdmStorage.Warning_1.Text">
            <source>The master password you have entered is very weak. We highly recommend to you use a stronger password.</source>
            <translation>Het hoofdwachtwoord dat u hebt ingevoerd, is erg zwak. We raden u sterk aan een sterker wachtwoord te gebruiken.</translation>
        </message>
        <message id="TdmStorage.Warning_1.LearnMoreText">
            <source>Click here for tips on creating strong passwords!</source>
            <translation>Klik hier voor tips over het maken van sterke wachtwoorden!</translation>
        </message>
        <message id="TdmStorage.Warning_1.Description">
            <source>Weak master password.</source>
            <translation>Zwak hoofdwachtwoord.</translation>
        </message>
        <message id="TdmStorage.Warning_2.Title">
            <source>FTP Security.</source>
            <translation>FTP-beveiliging.</translation>
        </message>
        <message id="TdmStorage.Warning_2.Text">
            <source>If your server supports Secure FTP (SFTP) protocol, use SFTP instead of FTP.</source>
            <translation>Als uw server het protocol Secure FTP (SFTP) ondersteunt, gebruik dan SFTP in plaats van FTP.</translation>
        </message>
        <message id="TdmStorage.Warning_2.Description">
            <source>Recommendation to use secure FTP protocol.</source>
            <translation>Aanbeveling om het beveiligde FTP-protocol te gebruiken.</translation>
        </message>
        <message id="TdmStorage.Warning_3.Title">
            <source>You are about to save the attachment on disk and open it with an associated program.</source>
            <translation>U staat op het punt de bijlage op schijf op te slaan en met het gekoppelde programma te openen.</translation>
        </message>
        <message id="TdmStorage.Warning_3.Text">
            <source>The extracted file will remain on the disk in unprotected form. Do not forget to delete the file from the disk when you have finished using it!</source>
            <translation>Het uitgepakte bestand blijft onbeveiligd op de schijf staan. Vergeet niet het bestand van de schijf te verwijderen wanneer u het niet meer nodig hebt!</translation>
        </message>
        <message id="TdmStorage.Warning_3.Description">
            <source>Extraction of encrypted data on disk.</source>
            <translation>Uitpakken van versleutelde gegevens naar schijf.</translation>
        </message>
        <message id="TdmStorage.Warning_4.Title">
            <source>Weak Master Password</source>
            <translation>Zwak hoofdwachtwoord</translation>
        </message>
        <message id="TdmStorage.Warning_4.Text">
            <source>Your database is encrypted with a weak master password. We highly recommend that you use a stronger password.

To change the master password, click on Database/DB Properties and then 'Authentication/Change...'.</source>
            <translation>Uw database is versleuteld met een zwak hoofdwachtwoord. We raden u sterk aan een sterker wachtwoord te gebruiken.

Om het hoofdwachtwoord te wijzigen, klikt u op Database/DB-eigenschappen en vervolgens op 'Verificatie/Wijzigen...'.</translation>
        </message>
        <message id="TdmStorage.Warning_5.Title">
            <source>Too many password entries in the root folder.</source>
            <translation>Te veel wachtwoorditems in de hoofdmap.</translation>
        </message>
        <message id="TdmStorage.Warning_5.Text">
            <source>Most of your password entries are stored in the root folder. For better program performance, we recommend organizing them into several sub-folders.</source>
            <translation>De meeste van uw wachtwoorditems staan in de hoofdmap. Voor betere prestaties van het programma raden we aan ze over meerdere submappen te verdelen.</translation>
        </message>
        <message id="TdmStorage.Warning_5.Description">
            <source>Too many entries in the root folder.</source>
            <translation>Te veel items in de hoofdmap.</translation>
        </message>
        <message id="TdmStorage.Warning_6.Title">
            <source>The database is too large.</source>
            <translation>De database is te groot.</translation>
        </message>
        <message id="TdmStorage.Warning_6.Text">
            <source>Your database has reached the size of %f MB. For better program performance and easier password management, we would recommend to remove obsolete entries, unused icons and attachments. 

Click here to start the Clean-up tool.</source>
            <translation>Uw database heeft een grootte van %f MB bereikt. Voor betere prestaties van het programma en eenvoudiger wachtwoordbeheer raden we aan verouderde items en ongebruikte pictogrammen en bijlagen te verwijderen. 

Klik hier om het opschoonprogramma te starten.</translation>
        </message>
        <message id="TdmStorage.Warning_7.Title">
            <source>Data copied to the Clipboard.</source>
            <translation>Gegevens naar het klembord gekopieerd.</translation>
        </message>
        <message id="TdmStorage.Warning_8.Title">
            <source>Norvane is running in locked state.</source>
            <translation>Norvane draait in vergrendelde toestand.</translation>
        </message>
        <message id="TdmStorage.Warning_8.Text">
            <source>Unlock the program to activate external forms processing.</source>
            <translation>Ontgrendel het programma om het verwerken van externe formulieren te activeren.</translation>
        </message>
        <message id="TdmStorage.Warning_9.Title">
            <source>Disconnected from Norvane Enterprise Server.</source>
            <translation>Verbinding met Norvane Enterprise Server verbroken.</translation>
        </message>
        <message id="TdmStorage.Warning_10.Title">
            <source>Moving non-empty folders.</source>
            <translation>Niet-lege mappen verplaatsen.</translation>
        </message>
        <message id="TdmStorage.Warning_11.Title">
            <source>Enterprise Server Offline</source>
            <translation>Enterprise Server offline</translation>
        </message>
        <message id="TdmStorage.Warning_11.Text">
            <source>You are opening the database in offline mode, which means a local copy and not via the Enterprise Server. 

Continue?</source>
            <translation>U opent de database in offlinemodus, dat wil zeggen een lokale kopie en niet via de Enterprise Server. 

Doorgaan?</translation>
        </message>
        <message id="TdmStorage.Warning_11.Link">
            <source>What is the offline mode?</source>
            <translation>Wat is de offlinemodus?</translation>
        </message>
        <message id="TdmStorage.Warning_11.Description">
            <source>Switch to offline mode.</source>
            <translation>Overschakelen naar offlinemodus.</translation>
        </message>
        <message id="TdmStorage.strsExpired">
            <source>Expired</source>
            <translation>Verlopen</translation>
        </message>
        <message id="TdmStorage.strsHigh">
            <source>High</source>
            <translation>Hoog</translation>
        </message>
        <message id="TdmStorage.strsMedium">
            <source>Medium</source>
            <translation>Gemiddeld</translation>
        </message>
        <message id="TdmStorage.strsLow">
            <source>Low</source>
            <translation>Laag</translation>
        </message>
        <message id="TdmStorage.strsOther">
            <source>Other</source>
            <translation>Overig</translation>
        </message>
        <message id="TdmStorage.strSPartnerID">
            <source>Partner ID</source>
            <translation>Partner-ID</translation>
        </message>
        <message id="TdmStorage.strSFileTransfer">
            <source>File transfer</source>
            <translation>Bestandsoverdracht</translation>
        </message>
        <message id="TdmStorage.strSRemoteControl">
            <source>Remote control</source>
            <translation>Externe besturing</translation>
        </message>
        <message id="TdmStorage.strsRDP">
            <source>Remote Desktop Connection</source>
            <translation>Verbinding met extern bureaublad</translation>
        </message>
        <message id="TdmStorage.strsLocationDisabled">
            <source>This storage location is disabled.</source>
            <translation>Deze opslaglocatie is uitgeschakeld.</translation>
        </message>
        <message id="TdmStorage.strsTitle">
            <source>Norvane - Local Policy</source>
            <translation>Norvane - Lokaal beleid</translation>
        </message>
        <message id="TdmStorage.strsDocument">
            <source>Document</source>
            <translation>Document</translation>
        </message>
        <message id="TdmStorage.strsClipbrdEmpties">
            <source>It will be deleted in %d seconds.</source>
            <translation>Het wordt over %d seconden gewist.</translation>
        </message>
        <message id="TdmStorage.strsCopiedToClipbrd">
            <source>%s copied into Clipboard.</source>
            <translation>%s naar het klembord gekopieerd.</translation>
        </message>
        <message id="TdmStorage.strSLastAccessed">
            <source>Last accessed:</source>
            <translation>Laatst geopend:</translation>
        </message>
        <message id="TdmStorage.strsInformation">
            <source>Information</source>
            <translation>Informatie</translation>
        </message>
        <message id="TdmStorage.strsIdentity">
            <source>Identity</source>
            <translation>Identiteit</translation>
        </message>
        <message id="TdmStorage.strsLicense">
            <source>Software License</source>
            <translation>Softwarelicentie</translation>
        </message>
        <message id="TdmStorage.strsCreditCard">
            <source>Credit Card</source>
            <translation>Creditcard</translation>
        </message>
        <message id="TdmStorage.strsAlways">
            <source>Always</source>
            <translation>Altijd</translation>
        </message>
        <message id="TdmStorage.strsOften">
            <source>Often</source>
            <translation>Vaak</translation>
        </message>
        <message id="TdmStorage.strsFrequently">
            <source>Frequently</source>
            <translation>Regelmatig</translation>
        </message>
        <message id="TdmStorage.strsOccasionally">
            <source>Occasionally</source>
            <translation>Af en toe</translation>
        </message>
        <message id="TdmStorage.strsRarely">
            <source>Rarely</source>
            <translation>Zelden</translation>
        </message>
        <message id="TdmStorage.strSType">
            <source>Type:</source>
            <translation>Type:</translation>
        </message>
        <message id="TdmStorage.strsECCard">
            <source>Banking</source>
            <translation>Bankgegevens</translation>
        </message>
        <message id="TdmStorage.strsEncryptedFile">
            <source>Encrypted File</source>
            <translation>Versleuteld bestand</translation>
        </message>
        <message id="TdmStorage.strsUsageFrequency">
            <source>Frequency of use:</source>
            <translation>Gebruiksfrequentie:</translation>
        </message>
        <message id="TdmStorage.strsPolicyWarning">
            <source>Passwords Policy Warning</source>
            <translation>Waarschuwing van het wachtwoordbeleid</translation>
        </message>
        <message id="TdmStorage.strsMarkAsSafe">
            <source>Ignore password policies for this entry</source>
            <translation>Wachtwoordbeleid voor dit item negeren</translation>
        </message>
        <message id="TdmStorage.strsMasterPasswordSpecials">
            <source> - Special symbols (&amp;, !, #, ...)</source>
            <translation> - Speciale tekens (&amp;, !, #, ...)</translation>
        </message>
        <message id="TdmStorage.strsMasterPasswordLows">
            <source> - Lowercase letters (a-z)</source>
            <translation> - Kleine letters (a-z)</translation>
        </message>
        <message id="TdmStorage.strsMasterPasswordNumerals">
            <source> - Numerals (0-9)</source>
            <translation> - Cijfers (0-9)</translation>
        </message>
        <message id="TdmStorage.strsMasterPasswordCaps">
            <source> - UPPERCASE letters (A-Z)</source>
            <translation> - HOOFDLETTERS (A-Z)</translation>
        </message>
        <message id="TdmStorage.strsMasterPasswordMustInclude">
            <source>- it includes at least %d of the following %d groups of characters:</source>
            <translation>- het bevat ten minste %d van de volgende %d tekengroepen:</translation>
        </message>
        <message id="TdmStorage.strsMasterPasswordMustInclude2">
            <source>- it includes the following groups of characters:</source>
            <translation>- het bevat de volgende tekengroepen:</translation>
        </message>
        <message id="TdmStorage.strsMasterPasswordMinAge">
            <source>You will be able to change the authentication settings in %d day(s).</source>
            <translation>U kunt de verificatie-instellingen over %d dag(en) wijzigen.</translation>
        </message>
        <message id="TdmStorage.strsMasterPasswordExpired">
            <source>Your master password has expired. Please change the master password in the next dialog box.</source>
            <translation>Uw hoofdwachtwoord is verlopen. Wijzig het hoofdwachtwoord in het volgende dialoogvenster.</translation>
        </message>
        <message id="TdmStorage.strsMasterPasswordMeetCompexity">
            <source>- it contains at least 3 of the following symbol groups: Capitals (A-Z), small letters (a-z), digits (0-9), special symbols (for ex. §, $, !);</source>
            <translation>- het bevat ten minste 3 van de volgende tekengroepen: hoofdletters (A-Z), kleine letters (a-z), cijfers (0-9), speciale tekens (bijv. §, $, !);</translation>
        </message>
        <message id="TdmStorage.strsMasterPasswordHistory">
            <source>- it must not be identical to %d recently used master passwords;</source>
            <translation>- het mag niet gelijk zijn aan een van de %d laatst gebruikte hoofdwachtwoorden;</translation>
        </message>
        <message id="TdmStorage.strsMasterPasswordMinLength">
            <source>- it contains at least %d symbols;</source>
            <translation>- het bevat ten minste %d tekens;</translation>
        </message>
        <message id="TdmStorage.strsMasterPasswordNotMeet">
            <source>The entered password does not meet the General Security Policy.
Please choose another password, which complies with the following criteria:</source>
            <translation>Het ingevoerde wachtwoord voldoet niet aan het algemene beveiligingsbeleid.
Kies een ander wachtwoord dat aan de volgende criteria voldoet:</translation>
        </message>
        <message id="TdmStorage.strsFeatureDisabled">
            <source>This feature is disabled.</source>
            <translation>Deze functie is uitgeschakeld.</translation>
        </message>
        <message id="TdmStorage.strsExpiredOn">
            <source>Expired on:</source>
            <translation>Verlopen op:</translation>
        </message>
        <message id="TdmStorage.strsNever">
            <source>Never</source>
            <translation>Nooit</translation>
        </message>
        <message id="TdmStorage.strsKeyboard">
            <source>Keyboard</source>
            <translation>Toetsenbord</translation>
        </message>
        <message id="TdmStorage.strsClipbordII">
            <source>Clipboard II</source>
            <translation>Klembord II</translation>
        </message>
        <message id="TdmStorage.strsClipbordI">
            <source>Clipboard I</source>
            <translation>Klembord I</translation>
        </message>
        <message id="TdmStorage.strSWaitingForUSB">
            <source>The USB drive has been unplugged from the system!
The application will wait for it to be plugged in again before continuing...</source>
            <translation>Het USB-station is van het systeem losgekoppeld!
Het programma wacht tot het weer is aangesloten voordat het verdergaat...</translation>
        </message>
        <message id="TdmStorage.txtError">
            <source>Error: %s</source>
            <translation>Fout: %s</translation>
        </message>
        <message id="TdmStorage.txtErrorOpeningFile">
            <source>Cannot load the key file &quot;%s&quot;.</source>
            <translation>Het sleutelbestand &quot;%s&quot; kan niet worden geladen.</translation>
        </message>
        <message id="TdmStorage.txtErrorSavingFile">
            <source>Cannot save the key file &quot;%s&quot;.</source>
            <translation>Het sleutelbestand &quot;%s&quot; kan niet worden opgeslagen.</translation>
        </message>
        <message id="TdmStorage.txtPassInComment">
            <source>Description must not contain the password!</source>
            <translation>De beschrijving mag het wachtwoord niet bevatten!</translation>
        </message>
        <message id="TdmStorage.txtPassInHint">
            <source>Hint must not contain the password!</source>
            <translation>De hint mag het wachtwoord niet bevatten!</translation>
        </message>
        <message id="TdmStorage.txtPassword">
            <source>Password</source>
            <translation>Wachtwoord</translation>
        </message>
        <message id="TdmStorage.ids_error">
            <source>Error!</source>
            <translation>Fout!</translation>
        </message>
        <message id="TdmStorage.ids_weakpwd">
            <source>Weak password.</source>
            <translation>Zwak wachtwoord.</translation>
        </message>
        <message id="TdmStorage.ids_weakpwdlearn">
            <source>Click here for tips on creating strong passwords!</source>
            <translation>Klik hier voor tips over het maken van sterke wachtwoorden!</translation>
        </message>
        <message id="TdmStorage.ID_PASS_WARNING">
            <source>If you forget your master password, you will no longer be able to access the passwords in the selected database again.

Are you sure that you will remember this master password and want to use it?</source>
            <translation>Als u uw hoofdwachtwoord vergeet, hebt u geen toegang meer tot de wachtwoorden in de geselecteerde database.

Weet u zeker dat u dit hoofdwachtwoord onthoudt en wilt u het gebruiken?</translation>
        </message>
        <message id="TdmStorage.ID_DECRYPT">
            <source>Decrypt</source>
            <translation>Ontsleutelen</translation>
        </message>
        <message id="TdmStorage.ID_ENCRYPT">
            <source>Encrypt with %s</source>
            <translation>Versleutelen met %s</translation>
        </message>
        <message id="TdmStorage.ID_ERASE">
            <source>Erase with %s</source>
            <translation>Wissen met %s</translation>
        </message>
        <message id="TdmStorage.ids_information">
            <source>Information</source>
            <translation>Informatie</translation>
        </message>
        <message id="TdmStorage.txtSettingsInFile">
            <source>These settings are stored in the database and not in the global program options!

In order to keep these settings, please make sure you saved your database.</source>
            <translation>Deze instellingen worden in de database opgeslagen en niet in de algemene programma-opties!

Sla uw database op om deze instellingen te behouden.</translation>
        </message>
        <message id="TdmStorage.IDS_CardType">
            <source>Card</source>
            <translation>Kaart</translation>
        </message>
        <message id="TdmStorage.IDS_CardHolder">
            <source>Card Holder</source>
            <translation>Kaarthouder</translation>
        </message>
        <message id="TdmStorage.IDS_CardNumber">
            <source>Card Number</source>
            <translation>Kaartnummer</translation>
        </message>
        <message id="TdmStorage.IDS_CardExpires">
            <source>Expires On</source>
            <translation>Geldig tot</translation>
        </message>
        <message id="TdmStorage.IDS_CardCode">
            <source>Security code</source>
            <translation>Beveiligingscode</translation>
        </message>
        <message id="TdmStorage.IDS_CardPhone">
            <source>Service Phone</source>
            <translation>Servicetelefoon</translation>
        </message>
        <message id="TdmStorage.IDS_CardURL">
            <source>Service URL</source>
            <translation>Service-URL</translation>
        </message>
        <message id="TdmStorage.IDS_CardAdditionalCode">
            <source>Additional Code</source>
            <translation>Extra code</translation>
        </message>
        <message id="TdmStorage.IDS_CardAdditionalInfo">
            <source>Additional Information</source>
            <translation>Aanvullende informatie</translation>
        </message>
        <message id="TdmStorage.IDS_CardPIN">
            <source>PIN</source>
            <translation>Pincode</translation>
        </message>
        <message id="TdmStorage.IDS_LicenseProduct">
            <source>Product</source>
            <translation>Product</translation>
        </message>
        <message id="TdmStorage.IDS_LicenseVersion">
            <source>Version</source>
            <translation>Versie</translation>
        </message>
        <message id="TdmStorage.IDS_LicenseName">
            <source>Registered Name</source>
            <translation>Geregistreerde naam</translation>
        </message>
        <message id="TdmStorage.IDS_LicenseKey">
            <source>License Key</source>
            <translation>Licentiesleutel</translation>
        </message>
        <message id="TdmStorage.IDS_LicenseAdditionalKey">
            <source>Additional Key</source>
            <translation>Extra sleutel</translation>
        </message>
        <message id="TdmStorage.IDS_LicenseURL">
            <source>Download URL</source>
            <translation>Download-URL</translation>
        </message>
        <message id="TdmStorage.IDS_LicenseProtected">
            <source>None</source>
            <translation>Geen</translation>
        </message>
        <message id="TdmStorage.IDS_LicenseUserName">
            <source>User Name</source>
            <translation>Gebruikersnaam</translation>
        </message>
        <message id="TdmStorage.IDS_LicensePassword">
            <source>Password</source>
            <translation>Wachtwoord</translation>
        </message>
        <message id="TdmStorage.IDS_LicensePurchaseDate">
            <source>Purchase Date</source>
            <translation>Aankoopdatum</translation>
        </message>
        <message id="TdmStorage.IDS_LicenseOrderNumber">
            <source>Order Number</source>
            <translation>Bestelnummer</translation>
        </message>
        <message id="TdmStorage.IDS_LicenseEmail">
            <source>Email Address</source>
            <translation>E-mailadres</translation>
        </message>
        <message id="TdmStorage.IDS_LicenseExpires">
            <source>Expires on</source>
            <translation>Verloopt op</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityName">
            <source>Account Name/ID</source>
            <translation>Accountnaam/-ID</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityEmail">
            <source>Email Address</source>
            <translation>E-mailadres</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityFirstName">
            <source>First Name</source>
            <translation>Voornaam</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityLastName">
            <source>Last Name</source>
            <translation>Achternaam</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityCompany">
            <source>Company</source>
            <translation>Bedrijf</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityAddress1">
            <source>Street</source>
            <translation>Straat</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityAddress2">
            <source>Address 2</source>
            <translation>Adresregel 2</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityCity">
            <source>City</source>
            <translation>Plaats</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityState">
            <source>State (Province)</source>
            <translation>Staat (provincie)</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityZIP">
            <source>ZIP</source>
            <translation>Postcode</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityCountry">
            <source>Country</source>
            <translation>Land</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityPhone">
            <source>Phone</source>
            <translation>Telefoon</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityWebsite">
            <source>Web Site</source>
            <translation>Website</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityBirthDate">
            <source>Birth Date</source>
            <translation>Geboortedatum</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityMobile">
            <source>Mobile</source>
            <translation>Mobiel</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityFax">
            <source>Fax</source>
            <translation>Fax</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityHouseNumber">
            <source>House number</source>
            <translation>Huisnummer</translation>
        </message>
        <message id="TdmStorage.IDS_InformationText">
            <source>Text</source>
            <translation>Tekst</translation>
        </message>
        <message id="TdmStorage.IDS_ECHolder">
            <source>Card Holder</source>
            <translation>Kaarthouder</translation>
        </message>
        <message id="TdmStorage.IDS_ECAccountNumber">
            <source>Account Number</source>
            <translation>Rekeningnummer</translation>
        </message>
        <message id="TdmStorage.IDS_ECBLZ">
            <source>Bank code number</source>
            <translation>Bankcode</translation>
        </message>
        <message id="TdmStorage.IDS_ECBankName">
            <source>Bank Name</source>
            <translation>Naam van de bank</translation>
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
            <translation>Kaartnummer</translation>
        </message>
        <message id="TdmStorage.IDS_ECPhone">
            <source>Service Phone</source>
            <translation>Servicetelefoon</translation>
        </message>
        <message id="TdmStorage.IDS_ECLegitimacyID">
            <source>Legitimacy ID</source>
            <translation>Legitimatie-ID</translation>
        </message>
        <message id="TdmStorage.IDS_ECPIN">
            <source>PIN</source>
            <translation>Pincode</translation>
        </message>
        <message id="TdmStorage.IDS_DocumentSize">
            <source>Size</source>
            <translation>Grootte</translation>
        </message>
        <message id="TdmStorage.IDS_DocumentFolder">
            <source>Default folder</source>
            <translation>Standaardmap</translation>
        </message>
        <message id="TdmStorage.IDS_DocumentFile">
            <source>Path on disk</source>
            <translation>Pad op schijf</translation>
        </message>
        <message id="TdmStorage.IDS_PuTTyProtocol">
            <source>Protocol</source>
            <translation>Protocol</translation>
        </message>
        <message id="TdmStorage.IDS_PuTTyKeyFile">
            <source>Key File</source>
            <translation>Sleutelbestand</translation>
        </message>
        <message id="TdmStorage.IDS_PuTTyKeyPassword">
            <source>Key Password</source>
            <translation>Sleutelwachtwoord</translation>
        </message>
        <message id="TdmStorage.IDS_PuTTyPort">
            <source>Port</source>
            <translation>Poort</translation>
        </message>
        <message id="TdmStorage.IDS_TeamViewerMode">
            <source>Mode</source>
            <translation>Modus</translation>
        </message>
        <message id="TdmStorage.txtAddressIsOption">
            <source>The address &quot;%s&quot; cannot be opened.</source>
            <translation>Het adres &quot;%s&quot; kan niet worden geopend.</translation>
        </message>
        <message id="TdmStorage.txtNoPasswordOnCommandLine">
            <source>The address or its parameters hold the password placeholder &lt;PASS&gt;. Passwords are not handed to other programs on their command line, where other programs could read them.</source>
            <translation>Het adres of de parameters ervan bevatten de tijdelijke aanduiding &lt;PASS&gt; voor het wachtwoord. Wachtwoorden worden niet via de opdrachtregel aan andere programma's doorgegeven, waar andere programma's ze zouden kunnen lezen.</translation>
        </message>
        <message id="TdmStorage.txtCannotStart">
            <source>Cannot start &quot;%s&quot;.</source>
            <translation>&quot;%s&quot; kan niet worden gestart.</translation>
        </message>
        <message id="TdmStorage.txtCannotOpen">
            <source>No program is set up to open &quot;%s&quot;.</source>
            <translation>Er is geen programma ingesteld om &quot;%s&quot; te openen.</translation>
        </message>
    </context>
    <context>
        <name>TfrmAbout</name>
        <message id="TfrmAbout.IDS_ABOUT">
            <source>About %s</source>
            <translation>Over %s</translation>
        </message>
        <message id="TfrmAbout.VersionLabel">
            <source>Program version: %s</source>
            <translation>Programmaversie: %s</translation>
        </message>
        <message id="TfrmAbout.IDS_0">
            <source>(32-bit)</source>
            <translation>(32-bits)</translation>
        </message>
        <message id="TfrmAbout.IDS_1">
            <source>(64-bit)</source>
            <translation>(64-bits)</translation>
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
            <translation>https://www.orlimet.com/nl</translation>
        </message>
        <message id="TfrmAbout.LabelSupport">
            <source>Technical Support</source>
            <translation>Technische ondersteuning</translation>
        </message>
        <message id="TfrmAbout.LabelProductHome">
            <source>Visit Norvane website</source>
            <translation>Website van Norvane bezoeken</translation>
        </message>
        <message id="TfrmAbout.lblWarning">
            <source>Warning: this program is protected by copyright law. Copying or distributing it, or any part of it, without permission is prohibited.</source>
            <translation>Waarschuwing: dit programma is auteursrechtelijk beschermd. Het is verboden het geheel of gedeeltelijk zonder toestemming te kopiëren of te verspreiden.</translation>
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
            <translation>Wilt u een nieuw wachtwoorditem toevoegen?</translation>
        </message>
        <message id="TfrmAddPassword.lblDescription">
            <source>Description:</source>
            <translation>Omschrijving:</translation>
        </message>
        <message id="TfrmAddPassword.lblUserName">
            <source>User Name:</source>
            <translation>Gebruikersnaam:</translation>
        </message>
        <message id="TfrmAddPassword.lblPassword">
            <source>Password:</source>
            <translation>Wachtwoord:</translation>
        </message>
        <message id="TfrmAddPassword.lblURL">
            <source>URL:</source>
            <translation>URL:</translation>
        </message>
        <message id="TfrmAddPassword.lblFolder">
            <source>Folder:</source>
            <translation>Map:</translation>
        </message>
        <message id="TfrmAddPassword.chkDoNotAddon">
            <source>Do not use auto-complete for this password</source>
            <translation>Automatisch aanvullen niet gebruiken voor dit wachtwoord</translation>
        </message>
        <message id="TfrmAddPassword.btnAdvanced">
            <source>&amp;Advanced...</source>
            <translation>&amp;Geavanceerd...</translation>
        </message>
        <message id="TfrmAddPassword.bbnOk">
            <source>Add</source>
            <translation>Toevoegen</translation>
        </message>
        <message id="TfrmAddPassword.btnNever">
            <source>Ignore this URL</source>
            <translation>Deze URL negeren</translation>
        </message>
        <message id="TfrmAddPassword.bbnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message id="TfrmAddPassword.IDS_1">
            <source>Ignore this URL (%s)</source>
            <translation>Deze URL negeren (%s)</translation>
        </message>
        <message id="TfrmAddPassword.IDS_2">
            <source>Ignore this website (%s)</source>
            <translation>Deze website negeren (%s)</translation>
        </message>
    </context>
    <context>
        <name>TfrmAddTemplate</name>
        <message id="TfrmAddTemplate.Caption">
            <source>Auto-complete Sequence</source>
            <translation>Reeks voor automatisch invullen</translation>
        </message>
        <message id="TfrmAddTemplate.acAdd">
            <source>Add</source>
            <translation>Toevoegen</translation>
        </message>
        <message id="TfrmAddTemplate.acEdit">
            <source>Edit</source>
            <translation>Bewerken</translation>
        </message>
        <message id="TfrmAddTemplate.acDelete">
            <source>Delete</source>
            <translation>Verwijderen</translation>
        </message>
        <message id="TfrmAddTemplate.acClear">
            <source>Clear all</source>
            <translation>Alles wissen</translation>
        </message>
        <message id="TfrmAddTemplate.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmAddTemplate.btnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message id="TfrmAddTemplate.txtSequenceExist">
            <source>This auto-complete sequence already exists!</source>
            <translation>Deze reeks voor automatisch invullen bestaat al!</translation>
        </message>
        <message id="TfrmAddTemplate.IDS_17A">
            <source>Are you sure you want to delete all the sequences?</source>
            <translation>Weet u zeker dat u alle reeksen wilt verwijderen?</translation>
        </message>
    </context>
    <context>
        <name>TfrmAddURLTemplate</name>
        <message id="TfrmAddURLTemplate.Caption">
            <source>Associate URL or Template</source>
            <translation>URL of sjabloon koppelen</translation>
        </message>
        <message id="TfrmAddURLTemplate.lblHeading">
            <source>URL or Mask to associate:</source>
            <translation>Te koppelen URL of masker:</translation>
        </message>
        <message id="TfrmAddURLTemplate.rbCustomMask">
            <source>Custom URL or Mask:</source>
            <translation>Eigen URL of masker:</translation>
        </message>
        <message id="TfrmAddURLTemplate.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmAddURLTemplate.btnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
    </context>
    <context>
        <name>TfrmAskPassword</name>
        <message id="TfrmAskPassword.Label1">
            <source>Attention!</source>
            <translation>Let op!</translation>
        </message>
        <message id="TfrmAskPassword.lblPrevent">
            <source>During this operation, your passwords and other confidential data might be exported in unprotected form!</source>
            <translation>Tijdens deze bewerking kunnen uw wachtwoorden en andere vertrouwelijke gegevens onbeveiligd worden geëxporteerd!</translation>
        </message>
        <message id="TfrmAskPassword.labPassword">
            <source>To start the operation, enter your data.</source>
            <translation>Voer uw gegevens in om de bewerking te starten.</translation>
        </message>
        <message id="TfrmAskPassword.lblPassword">
            <source>Master password:</source>
            <translation>Hoofdwachtwoord:</translation>
        </message>
        <message id="TfrmAskPassword.lblExtKeyFile">
            <source>Key file:</source>
            <translation>Sleutelbestand:</translation>
        </message>
        <message id="TfrmAskPassword.btnExtKeyFile.Hint">
            <source>Open key file</source>
            <translation>Sleutelbestand openen</translation>
        </message>
        <message id="TfrmAskPassword.sbEye.Hint">
            <source>Show/Hide Password</source>
            <translation>Wachtwoord tonen/verbergen</translation>
        </message>
        <message id="TfrmAskPassword.OpenKeyDialog.Filter">
            <source>Key files (*.nvk)|*.nvk|All Files (*.*)|*.*</source>
            <translation>Sleutelbestanden (*.nvk)|*.nvk|Alle bestanden (*.*)|*.*</translation>
        </message>
        <message id="TfrmAskPassword.IDS_5A">
            <source>Hide virtual keyboard</source>
            <translation>Virtueel toetsenbord verbergen</translation>
        </message>
        <message id="TfrmAskPassword.IDS_6A">
            <source>Show virtual keyboard</source>
            <translation>Virtueel toetsenbord tonen</translation>
        </message>
        <message id="TfrmAskPassword.bbnOk">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmAskPassword.bbnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message id="TfrmAskPassword.ID_wrongpass">
            <source>The master password is incorrect. Please re-enter your password. Passwords are case-sensitive. Make sure CAPS LOCK is not on.</source>
            <translation>Het hoofdwachtwoord is onjuist. Voer uw wachtwoord opnieuw in. Wachtwoorden zijn hoofdlettergevoelig. Controleer of CAPS LOCK niet is ingeschakeld.</translation>
        </message>
        <message id="TfrmAskPassword.txtNoSignIn">
            <source>The account that protects this database is not signed in here.</source>
            <translation>Het account dat deze database beveiligt, is hier niet aangemeld.</translation>
        </message>
        <message id="TfrmAskPassword.txtBlock">
            <source>To prevent Brute-Force attacks the dialog box is disabled for %d sec.</source>
            <translation>Ter voorkoming van brute-force-aanvallen is het dialoogvenster %d sec. uitgeschakeld.</translation>
        </message>
    </context>
    <context>
        <name>TfrmAskSecondPassword</name>
        <message id="TfrmAskSecondPassword.lblHeading">
            <source>Second Password Required</source>
            <translation>Tweede wachtwoord vereist</translation>
        </message>
        <message id="TfrmAskSecondPassword.lblText">
            <source>To continue, enter the corresponding second password.  If you do not know the password, please contact a responsible person.</source>
            <translation>Voer het bijbehorende tweede wachtwoord in om door te gaan.  Als u het wachtwoord niet kent, neem dan contact op met een verantwoordelijke persoon.</translation>
        </message>
        <message id="TfrmAskSecondPassword.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmAskSecondPassword.btnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message id="TfrmAskSecondPassword.IDS_0">
            <source>Invalid password.</source>
            <translation>Ongeldig wachtwoord.</translation>
        </message>
        <message id="TfrmAskSecondPassword.IDS_5A">
            <source>Hide virtual keyboard</source>
            <translation>Virtueel toetsenbord verbergen</translation>
        </message>
        <message id="TfrmAskSecondPassword.IDS_6A">
            <source>Show virtual keyboard</source>
            <translation>Virtueel toetsenbord tonen</translation>
        </message>
    </context>
    <context>
        <name>TfrmAuthentication</name>
        <message id="TfrmAuthentication.Caption">
            <source>Authentication Method</source>
            <translation>Verificatiemethode</translation>
        </message>
        <message id="TfrmAuthentication.tsSFTP">
            <source>SFTP (per SSH2)</source>
            <translation>SFTP (via SSH2)</translation>
        </message>
        <message id="TfrmAuthentication.tsImplicit">
            <source>Implicit SSL/TLS</source>
            <translation>Impliciete SSL/TLS</translation>
        </message>
        <message id="TfrmAuthentication.tsExplicit">
            <source>Explicit SSL/TLS</source>
            <translation>Expliciete SSL/TLS</translation>
        </message>
        <message id="TfrmAuthentication.rgMethod">
            <source>Method</source>
            <translation>Methode</translation>
        </message>
        <message id="TfrmAuthentication.rbPassword">
            <source>Password</source>
            <translation>Wachtwoord</translation>
        </message>
        <message id="TfrmAuthentication.rbKey">
            <source>Public/private key</source>
            <translation>Openbare/persoonlijke sleutel</translation>
        </message>
        <message id="TfrmAuthentication.rbBoth">
            <source>Both</source>
            <translation>Beide</translation>
        </message>
        <message id="TfrmAuthentication.lblKeyFile">
            <source>Private key file name:</source>
            <translation>Bestandsnaam persoonlijke sleutel:</translation>
        </message>
        <message id="TfrmAuthentication.lblKeyPassword">
            <source>Private key password:</source>
            <translation>Wachtwoord persoonlijke sleutel:</translation>
        </message>
        <message id="TfrmAuthentication.grpCertificate">
            <source> Client certificate: </source>
            <translation> Clientcertificaat: </translation>
        </message>
        <message id="TfrmAuthentication.lblCertFile">
            <source>Certificate:</source>
            <translation>Certificaat:</translation>
        </message>
        <message id="TfrmAuthentication.lblCertKey">
            <source>Private key:</source>
            <translation>Persoonlijke sleutel:</translation>
        </message>
        <message id="TfrmAuthentication.Filter">
            <source>All files</source>
            <translation>Alle bestanden</translation>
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
            <translation>Annuleren</translation>
        </message>
    </context>
    <context>
        <name>TfrmAutoCompleteMode</name>
        <message id="TfrmAutoCompleteMode.Caption">
            <source>%s - auto-complete mode</source>
            <translation>%s - automatisch invullen</translation>
        </message>
        <message id="TfrmAutoCompleteMode.Label1">
            <source>Click on the first input field of the target window to auto-complete fields, or click Cancel auto-complete mode to exit.</source>
            <translation>Klik in het eerste invoerveld van het doelvenster om de velden automatisch in te vullen, of klik op Annuleren om deze modus te verlaten.</translation>
        </message>
        <message id="TfrmAutoCompleteMode.btnCancel">
            <source>Cancel (Esc)</source>
            <translation>Annuleren (Esc)</translation>
        </message>
        <message id="TfrmAutoCompleteMode.ID_SuggestCaption">
            <source>Norvane - suggest password mode</source>
            <translation>Norvane - wachtwoord voorstellen</translation>
        </message>
        <message id="TfrmAutoCompleteMode.ID_Suggest2">
            <source>Click on the browser's address bar to find a password, 
or click &quot;Cancel suggest password mode&quot; to exit.</source>
            <translation>Klik op de adresbalk van de browser om een wachtwoord te vinden, 
of klik op &quot;Wachtwoord voorstellen annuleren&quot; om af te sluiten.</translation>
        </message>
        <message id="TfrmAutoCompleteMode.ID_Suggest1">
            <source>Cancel &quot;suggest password&quot; mode</source>
            <translation>&quot;Wachtwoord voorstellen&quot; annuleren</translation>
        </message>
    </context>
    <context>
        <name>TfrmCertificateView</name>
        <message id="TfrmCertificateView.Caption">
            <source>Certificate</source>
            <translation>Certificaat</translation>
        </message>
        <message id="TfrmCertificateView.lblSubject">
            <source>Issued to:</source>
            <translation>Uitgegeven aan:</translation>
        </message>
        <message id="TfrmCertificateView.lblIssuer">
            <source>Issued by:</source>
            <translation>Uitgegeven door:</translation>
        </message>
        <message id="TfrmCertificateView.lblValidFrom">
            <source>Valid from:</source>
            <translation>Geldig vanaf:</translation>
        </message>
        <message id="TfrmCertificateView.lblValidTo">
            <source>Valid to:</source>
            <translation>Geldig tot:</translation>
        </message>
        <message id="TfrmCertificateView.lblSerialNumber">
            <source>Serial number:</source>
            <translation>Serienummer:</translation>
        </message>
        <message id="TfrmCertificateView.lblThumbprint">
            <source>Thumbprint (SHA-256):</source>
            <translation>Vingerafdruk (SHA-256):</translation>
        </message>
        <message id="TfrmCertificateView.lblChain">
            <source>Certification path:</source>
            <translation>Certificeringspad:</translation>
        </message>
        <message id="TfrmCertificateView.btnClose">
            <source>Close</source>
            <translation>Sluiten</translation>
        </message>
    </context>
    <context>
        <name>TfrmChangePass</name>
        <message id="TfrmChangePass.Caption">
            <source>Change authentication settings</source>
            <translation>Verificatie-instellingen wijzigen</translation>
        </message>
        <message id="TfrmChangePass.lblHeadline1">
            <source>Change authentication settings</source>
            <translation>Verificatie-instellingen wijzigen</translation>
        </message>
        <message id="TfrmChangePass.lblInfo1">
            <source>Please enter the current master password and/or key file:</source>
            <translation>Voer het huidige hoofdwachtwoord en/of sleutelbestand in:</translation>
        </message>
        <message id="TfrmChangePass.labPassword">
            <source>Old master password:</source>
            <translation>Oud hoofdwachtwoord:</translation>
        </message>
        <message id="TfrmChangePass.Label2">
            <source>Old key file:</source>
            <translation>Oud sleutelbestand:</translation>
        </message>
        <message id="TfrmChangePass.lblHeadline2">
            <source>New authentication settings</source>
            <translation>Nieuwe verificatie-instellingen</translation>
        </message>
        <message id="TfrmChangePass.lblInfo2">
            <source>Specify how the database should be protected from now:</source>
            <translation>Geef aan hoe de database voortaan beveiligd moet worden:</translation>
        </message>
        <message id="TfrmChangePass.Label4">
            <source>Authentication by:</source>
            <translation>Verificatie met:</translation>
        </message>
        <message id="TfrmChangePass.atPasswordOnly">
            <source>Master password</source>
            <translation>Hoofdwachtwoord</translation>
        </message>
        <message id="TfrmChangePass.atPasswordAndExtKey">
            <source>Master password and key file</source>
            <translation>Hoofdwachtwoord en sleutelbestand</translation>
        </message>
        <message id="TfrmChangePass.atExtKeyOnly">
            <source>Key file</source>
            <translation>Sleutelbestand</translation>
        </message>
        <message id="TfrmChangePass.labNewPassword">
            <source>New master password:</source>
            <translation>Nieuw hoofdwachtwoord:</translation>
        </message>
        <message id="TfrmChangePass.labRetypeNew">
            <source>Confirm master password:</source>
            <translation>Hoofdwachtwoord bevestigen:</translation>
        </message>
        <message id="TfrmChangePass.lblExtKeyFile">
            <source>New key file:</source>
            <translation>Nieuw sleutelbestand:</translation>
        </message>
        <message id="TfrmChangePass.btnExtKeyGenerate.Hint">
            <source>Generate key file</source>
            <translation>Sleutelbestand genereren</translation>
        </message>
        <message id="TfrmChangePass.btnExtKeyFile.Hint">
            <source>Open key file</source>
            <translation>Sleutelbestand openen</translation>
        </message>
        <message id="TfrmChangePass.btnExtKeyFileOld.Hint">
            <source>Open key file</source>
            <translation>Sleutelbestand openen</translation>
        </message>
        <message id="TfrmChangePass.sbOldEye.Hint">
            <source>Show/Hide Password</source>
            <translation>Wachtwoord tonen/verbergen</translation>
        </message>
        <message id="TfrmChangePass.sbNewEye.Hint">
            <source>Show/Hide Password</source>
            <translation>Wachtwoord tonen/verbergen</translation>
        </message>
        <message id="TfrmChangePass.edbRetypeNewRightButton.Hint">
            <source>Generate master password</source>
            <translation>Hoofdwachtwoord genereren</translation>
        </message>
        <message id="TfrmChangePass.chkAdvancedEncryption">
            <source>Advanced encryption</source>
            <translation>Geavanceerde versleuteling</translation>
        </message>
        <message id="TfrmChangePass.lblHeadline3">
            <source>Wizard completed</source>
            <translation>Wizard voltooid</translation>
        </message>
        <message id="TfrmChangePass.lblInfo3">
            <source>Enter a description of the file and a hint for the password.</source>
            <translation>Voer een beschrijving van het bestand en een hint voor het wachtwoord in.</translation>
        </message>
        <message id="TfrmChangePass.labListComments">
            <source>Database description:</source>
            <translation>Beschrijving van de database:</translation>
        </message>
        <message id="TfrmChangePass.Label1">
            <source>Hint:</source>
            <translation>Hint:</translation>
        </message>
        <message id="TfrmChangePass.lblFinish">
            <source>Click &amp;Finish to close the wizard.</source>
            <translation>Klik op &amp;Voltooien om de wizard te sluiten.</translation>
        </message>
        <message id="TfrmChangePass.btnBack">
            <source>&lt; &amp;Back</source>
            <translation>&lt; &amp;Vorige</translation>
        </message>
        <message id="TfrmChangePass.btnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message id="TfrmChangePass.IDS_1">
            <source>&amp;Finish</source>
            <translation>&amp;Voltooien</translation>
        </message>
        <message id="TfrmChangePass.IDS_2">
            <source>&amp;Next &gt;</source>
            <translation>&amp;Volgende &gt;</translation>
        </message>
        <message id="TfrmChangePass.IDS_5">
            <source>Hide virtual keyboard</source>
            <translation>Virtueel toetsenbord verbergen</translation>
        </message>
        <message id="TfrmChangePass.IDS_6">
            <source>Show virtual keyboard</source>
            <translation>Virtueel toetsenbord tonen</translation>
        </message>
        <message id="TfrmChangePass.OpenKeyDialog.Filter">
            <source>Key files (*.nvk)|*.nvk|All Files (*.*)|*.*</source>
            <translation>Sleutelbestanden (*.nvk)|*.nvk|Alle bestanden (*.*)|*.*</translation>
        </message>
        <message id="TfrmChangePass.txtInvalExtKey">
            <source>The new key file is invalid.</source>
            <translation>Het nieuwe sleutelbestand is ongeldig.</translation>
        </message>
        <message id="TfrmChangePass.txtInvalLAK">
            <source>Incorrect old master password and/or external key file.</source>
            <translation>Onjuist oud hoofdwachtwoord en/of extern sleutelbestand.</translation>
        </message>
        <message id="TfrmChangePass.txtNoSignIn">
            <source>The account that protects this database is not signed in here.</source>
            <translation>Het account dat deze database beveiligt, is hier niet aangemeld.</translation>
        </message>
        <message id="TfrmChangePass.txtNoPassword">
            <source>Please enter a password.</source>
            <translation>Voer een wachtwoord in.</translation>
        </message>
        <message id="TfrmChangePass.txtLAKRetype">
            <source>The entered new passwords do not coincide.</source>
            <translation>De ingevoerde nieuwe wachtwoorden komen niet overeen.</translation>
        </message>
        <message id="TfrmChangePass.txtDocumentsError">
            <source>Error saving the documents storage.</source>
            <translation>Fout bij het opslaan van de documentopslag.</translation>
        </message>
    </context>
    <context>
        <name>TfrmChangeServerPass</name>
        <message id="TfrmChangeServerPass.Caption">
            <source>Change password on server</source>
            <translation>Wachtwoord op de server wijzigen</translation>
        </message>
        <message id="TfrmChangeServerPass.lblOldPassword">
            <source>Old password:</source>
            <translation>Oud wachtwoord:</translation>
        </message>
        <message id="TfrmChangeServerPass.lblNewPassword">
            <source>New password:</source>
            <translation>Nieuw wachtwoord:</translation>
        </message>
        <message id="TfrmChangeServerPass.lblRetypeNew">
            <source>Confirm password:</source>
            <translation>Wachtwoord bevestigen:</translation>
        </message>
        <message id="TfrmChangeServerPass.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmChangeServerPass.btnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
    </context>
    <context>
        <name>TfrmChangeType</name>
        <message id="TfrmChangeType.Caption">
            <source>Change entry type</source>
            <translation>Itemtype wijzigen</translation>
        </message>
        <message id="TfrmChangeType.lblTypeCaption">
            <source>Current type:</source>
            <translation>Huidig type:</translation>
        </message>
        <message id="TfrmChangeType.lblNewType">
            <source>Convert to:</source>
            <translation>Omzetten naar:</translation>
        </message>
        <message id="TfrmChangeType.lblFieldNames">
            <source>Associate field names:</source>
            <translation>Veldnamen koppelen:</translation>
        </message>
        <message id="TfrmChangeType.btnOK">
            <source>Convert</source>
            <translation>Omzetten</translation>
        </message>
        <message id="TfrmChangeType.btnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message id="TfrmChangeType.IDS_2">
            <source>Multiple types</source>
            <translation>Meerdere typen</translation>
        </message>
        <message id="TfrmChangeType.IDS_3a">
            <source>Error updating item on server.</source>
            <translation>Fout bij het bijwerken van het item op de server.</translation>
        </message>
        <message id="TfrmChangeType.IDS_1a">
            <source>Error locking the item.</source>
            <translation>Fout bij het vergrendelen van het item.</translation>
        </message>
        <message id="TfrmChangeType.IDS_COL0">
            <source>Current entry</source>
            <translation>Huidig item</translation>
        </message>
        <message id="TfrmChangeType.IDS_COL1">
            <source>New entry</source>
            <translation>Nieuw item</translation>
        </message>
        <message id="TfrmChangeType.IDS_4">
            <source>These custom fields have no place in the new type: %s</source>
            <translation>Deze eigen velden hebben geen plaats in het nieuwe type: %s</translation>
        </message>
        <message id="TfrmChangeType.IDS_5">
            <source>They stay in the entry's history. Convert anyway?</source>
            <translation>Ze blijven bewaard in de geschiedenis van het item. Toch omzetten?</translation>
        </message>
    </context>
    <context>
        <name>TfrmCompareDetails</name>
        <message id="TfrmCompareDetails.Caption">
            <source>Compare Passwords</source>
            <translation>Wachtwoorden vergelijken</translation>
        </message>
        <message id="TfrmCompareDetails.lblReport">
            <source>Report on Differences:</source>
            <translation>Rapport van verschillen:</translation>
        </message>
        <message id="TfrmCompareDetails.CheckBox1">
            <source>Mask passwords and other sensitive data</source>
            <translation>Wachtwoorden en andere gevoelige gegevens maskeren</translation>
        </message>
        <message id="TfrmCompareDetails.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmCompareDetails.tbCopyToClipboard">
            <source>Copy to Clipboard</source>
            <translation>Naar klembord kopiëren</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_COLP">
            <source>Property</source>
            <translation>Eigenschap</translation>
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
            <translation>Item #1 [%s]</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_1">
            <source>Entry #2 [%s]</source>
            <translation>Item #2 [%s]</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_2">
            <source>Description</source>
            <translation>Beschrijving</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_3">
            <source>Image</source>
            <translation>Afbeelding</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_4">
            <source>User Name</source>
            <translation>Gebruikersnaam</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_6">
            <source>Password</source>
            <translation>Wachtwoord</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_8">
            <source>Last modified</source>
            <translation>Laatst gewijzigd</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_9">
            <source>Expires</source>
            <translation>Verloopt</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_10">
            <source>URL (Local File)</source>
            <translation>URL (lokaal bestand)</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_12">
            <source>Comments</source>
            <translation>Opmerkingen</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_13">
            <source>Associated URLs</source>
            <translation>Gekoppelde URL's</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_14">
            <source>Importance</source>
            <translation>Belang</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_15">
            <source>Template</source>
            <translation>Sjabloon</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_16">
            <source>Auto-Complete Method</source>
            <translation>Methode voor automatisch invullen</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_17">
            <source>Command Line</source>
            <translation>Opdrachtregel</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_18">
            <source>Category</source>
            <translation>Categorie</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_19">
            <source>Custom Browser</source>
            <translation>Eigen browser</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_20">
            <source>Custom Fields</source>
            <translation>Eigen velden</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_21">
            <source>Name</source>
            <translation>Naam</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_22">
            <source>Value</source>
            <translation>Waarde</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_23">
            <source>Tags</source>
            <translation>Labels</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_24">
            <source>2FA Secret</source>
            <translation>2FA-geheim</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_25">
            <source>Warning message</source>
            <translation>Waarschuwingsbericht</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_26">
            <source>Warning level</source>
            <translation>Waarschuwingsniveau</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_27">
            <source>Verification text</source>
            <translation>Verificatietekst</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_28">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_30">
            <source>TANs</source>
            <translation>TAN's</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_31">
            <source>Number</source>
            <translation>Nummer</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_34">
            <source>Used on</source>
            <translation>Gebruikt op</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_35">
            <source>Amount</source>
            <translation>Bedrag</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_37">
            <source>Confirmation Code</source>
            <translation>Bevestigingscode</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_52">
            <source>Attachments</source>
            <translation>Bijlagen</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_53">
            <source>File Name</source>
            <translation>Bestandsnaam</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_54">
            <source>Path on Disk</source>
            <translation>Pad op schijf</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_ACM0">
            <source>Default</source>
            <translation>Standaard</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_ACM1">
            <source>Clipboard (Shift+Insert)</source>
            <translation>Klembord (Shift+Insert)</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_ACM2">
            <source>Clipboard (Ctrl+V)</source>
            <translation>Klembord (Ctrl+V)</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_ACM3">
            <source>Keyboard</source>
            <translation>Toetsenbord</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_ACM4">
            <source>Obfuscated</source>
            <translation>Versluierd</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_ACM5">
            <source>Window messages</source>
            <translation>Vensterberichten</translation>
        </message>
    </context>
    <context>
        <name>TfrmConfirmReason</name>
        <message id="TfrmConfirmReason.IDS_0">
            <source>Confirm deletion.</source>
            <translation>Verwijderen bevestigen.</translation>
        </message>
        <message id="TfrmConfirmReason.IDS_1">
            <source>Delete</source>
            <translation>Verwijderen</translation>
        </message>
        <message id="TfrmConfirmReason.IDS_2">
            <source>Reason of deletion (required):</source>
            <translation>Reden van verwijderen (verplicht):</translation>
        </message>
        <message id="TfrmConfirmReason.IDS_3">
            <source>Reason of deletion (optional):</source>
            <translation>Reden van verwijderen (optioneel):</translation>
        </message>
        <message id="TfrmConfirmReason.IDS_4">
            <source>Confirm printing entries.</source>
            <translation>Afdrukken van items bevestigen.</translation>
        </message>
        <message id="TfrmConfirmReason.IDS_5">
            <source>Print</source>
            <translation>Afdrukken</translation>
        </message>
        <message id="TfrmConfirmReason.IDS_6">
            <source>Reason of printing (required):</source>
            <translation>Reden van afdrukken (verplicht):</translation>
        </message>
        <message id="TfrmConfirmReason.IDS_8">
            <source>Confirm exporting entries.</source>
            <translation>Exporteren van items bevestigen.</translation>
        </message>
        <message id="TfrmConfirmReason.IDS_9">
            <source>Export</source>
            <translation>Exporteren</translation>
        </message>
        <message id="TfrmConfirmReason.IDS_10">
            <source>Reason of exporting (required):</source>
            <translation>Reden van exporteren (verplicht):</translation>
        </message>
        <message id="TfrmConfirmReason.bbnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
    </context>
    <context>
        <name>TfrmCreateInstall</name>
        <message id="TfrmCreateInstall.Caption">
            <source>Install Norvane on a removable storage device</source>
            <translation>Norvane op een verwisselbaar opslagapparaat installeren</translation>
        </message>
        <message id="TfrmCreateInstall.lblHeadline">
            <source>Install/Upgrade Norvane on removable media</source>
            <translation>Norvane op verwisselbare media installeren/bijwerken</translation>
        </message>
        <message id="TfrmCreateInstall.lblIntro">
            <source>Please select a removable storage device (USB flash drive, removable drive, etc.) where you want to install/upgrade Norvane as well as the files to be copied.</source>
            <translation>Kies een verwisselbaar opslagapparaat (USB-stick, verwisselbare schijf enz.) waarop u Norvane wilt installeren/bijwerken, en de bestanden die gekopieerd moeten worden.</translation>
        </message>
        <message id="TfrmCreateInstall.lblDisk">
            <source>&amp;Removable drive:</source>
            <translation>&amp;Verwisselbaar station:</translation>
        </message>
        <message id="TfrmCreateInstall.lblFiles">
            <source>&amp;Copy/Update databases:</source>
            <translation>Databases &amp;kopiëren/bijwerken:</translation>
        </message>
        <message id="TfrmCreateInstall.colName">
            <source>Name:</source>
            <translation>Naam:</translation>
        </message>
        <message id="TfrmCreateInstall.colModified">
            <source>Last modified</source>
            <translation>Laatst gewijzigd</translation>
        </message>
        <message id="TfrmCreateInstall.miCheckAll">
            <source>Check all</source>
            <translation>Alles aanvinken</translation>
        </message>
        <message id="TfrmCreateInstall.miUncheckAll">
            <source>Uncheck all</source>
            <translation>Alles uitvinken</translation>
        </message>
        <message id="TfrmCreateInstall.chkIniFile">
            <source>Update Norvane configuration file on the target medium</source>
            <translation>Norvane-configuratiebestand op het doelmedium bijwerken</translation>
        </message>
        <message id="TfrmCreateInstall.chkInfFile">
            <source>Update Autorun.inf to launch Norvane automatically</source>
            <translation>Autorun.inf bijwerken om Norvane automatisch te starten</translation>
        </message>
        <message id="TfrmCreateInstall.lblProgressHead">
            <source>Installation progress</source>
            <translation>Voortgang van de installatie</translation>
        </message>
        <message id="TfrmCreateInstall.lblWait">
            <source>Please wait...</source>
            <translation>Even geduld...</translation>
        </message>
        <message id="TfrmCreateInstall.lblSourceCaption">
            <source>Source:</source>
            <translation>Bron:</translation>
        </message>
        <message id="TfrmCreateInstall.lblTargetCaption">
            <source>Target:</source>
            <translation>Doel:</translation>
        </message>
        <message id="TfrmCreateInstall.lblFileProgress">
            <source>File progress:</source>
            <translation>Voortgang van het bestand:</translation>
        </message>
        <message id="TfrmCreateInstall.lblTotalProgress">
            <source>Total progress</source>
            <translation>Totale voortgang</translation>
        </message>
        <message id="TfrmCreateInstall.lblFinishHead">
            <source>Installation completed</source>
            <translation>Installatie voltooid</translation>
        </message>
        <message id="TfrmCreateInstall.lblFinishText">
            <source>Norvane has been successfully installed/upgraded.</source>
            <translation>Norvane is met succes geïnstalleerd/bijgewerkt.</translation>
        </message>
        <message id="TfrmCreateInstall.lblLog">
            <source>Install log:</source>
            <translation>Installatielogboek:</translation>
        </message>
        <message id="TfrmCreateInstall.btBack">
            <source>&lt;&lt; &amp;Back</source>
            <translation>&lt;&lt; &amp;Vorige</translation>
        </message>
        <message id="TfrmCreateInstall.btCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message id="TfrmCreateInstall.STR_0">
            <source>Not enough space on disk %s 
Required: %d Kbytes
Available: %d Kbytes</source>
            <translation>Onvoldoende ruimte op schijf %s 
Vereist: %d KB
Beschikbaar: %d KB</translation>
        </message>
        <message id="TfrmCreateInstall.STR_2">
            <source>Copying: %s - %s</source>
            <translation>Kopiëren: %s - %s</translation>
        </message>
        <message id="TfrmCreateInstall.STR_3">
            <source>Norvane installation in %s is up-to-date and does not require any further actions. 
Click OK to exit the wizard.</source>
            <translation>De Norvane-installatie in %s is actueel en vereist geen verdere acties. 
Klik op OK om de wizard af te sluiten.</translation>
        </message>
        <message id="TfrmCreateInstall.STR_4">
            <source>Cannot access disk %s
Error: %s</source>
            <translation>Geen toegang tot schijf %s
Fout: %s</translation>
        </message>
        <message id="TfrmCreateInstall.STR_5">
            <source>Are you sure you want to exit?</source>
            <translation>Weet u zeker dat u wilt afsluiten?</translation>
        </message>
        <message id="TfrmCreateInstall.STR_6">
            <source>&amp;Finish</source>
            <translation>&amp;Voltooien</translation>
        </message>
        <message id="TfrmCreateInstall.STR_7">
            <source>&amp;Next &gt;&gt;</source>
            <translation>&amp;Volgende &gt;&gt;</translation>
        </message>
        <message id="TfrmCreateInstall.txtSuccess">
            <source>Success</source>
            <translation>Geslaagd</translation>
        </message>
        <message id="TfrmCreateInstall.txtUSB">
            <source>USB drive</source>
            <translation>USB-station</translation>
        </message>
        <message id="TfrmCreateInstall.txtCard">
            <source>Memory card</source>
            <translation>Geheugenkaart</translation>
        </message>
        <message id="TfrmCreateInstall.txtRemovable">
            <source>Removable drive</source>
            <translation>Verwisselbaar station</translation>
        </message>
    </context>
    <context>
        <name>TfrmCreateTemplate</name>
        <message id="TfrmCreateTemplate.Caption">
            <source>Auto-complete sequence</source>
            <translation>Reeks voor automatisch invullen</translation>
        </message>
        <message id="TfrmCreateTemplate.bbnUser.Hint">
            <source>Enters user name into the target edit box</source>
            <translation>Voert de gebruikersnaam in het doelveld in</translation>
        </message>
        <message id="TfrmCreateTemplate.bbnTab.Hint">
            <source>Jumps to the next input element</source>
            <translation>Springt naar het volgende invoerelement</translation>
        </message>
        <message id="TfrmCreateTemplate.bbnPass.Hint">
            <source>Enters password into the target edit box</source>
            <translation>Voert het wachtwoord in het doelveld in</translation>
        </message>
        <message id="TfrmCreateTemplate.bbnEnter.Hint">
            <source>Emulates click on the key &quot;Enter&quot;</source>
            <translation>Simuleert een druk op de toets &quot;Enter&quot;</translation>
        </message>
        <message id="TfrmCreateTemplate.btnSpace.Hint">
            <source>Emulates click on the key &quot;Space&quot;</source>
            <translation>Simuleert een druk op de toets &quot;Spatie&quot;</translation>
        </message>
        <message id="TfrmCreateTemplate.btnClear.Hint">
            <source>Clears the target edit box.</source>
            <translation>Maakt het doelveld leeg.</translation>
        </message>
        <message id="TfrmCreateTemplate.miArrowLeft.Hint">
            <source>Emulates click on the key &quot;Left Arrow&quot;</source>
            <translation>Simuleert een druk op de toets &quot;Pijl links&quot;</translation>
        </message>
        <message id="TfrmCreateTemplate.miArrowUp.Hint">
            <source>Emulates click on the key &quot;Up Arrow&quot;</source>
            <translation>Simuleert een druk op de toets &quot;Pijl omhoog&quot;</translation>
        </message>
        <message id="TfrmCreateTemplate.miArrowRight.Hint">
            <source>Emulates click on the key &quot;Right Arrow&quot;</source>
            <translation>Simuleert een druk op de toets &quot;Pijl rechts&quot;</translation>
        </message>
        <message id="TfrmCreateTemplate.miArrowDown.Hint">
            <source>Emulates click on the key &quot;Arrow Down&quot;</source>
            <translation>Simuleert een druk op de toets &quot;Pijl omlaag&quot;</translation>
        </message>
        <message id="TfrmCreateTemplate.miHome.Hint">
            <source>Emulates click on the key &quot;Home&quot;</source>
            <translation>Simuleert een druk op de toets &quot;Home&quot;</translation>
        </message>
        <message id="TfrmCreateTemplate.miEnd.Hint">
            <source>Emulates click on the key &quot;End&quot;</source>
            <translation>Simuleert een druk op de toets &quot;End&quot;</translation>
        </message>
        <message id="TfrmCreateTemplate.miDelete.Hint">
            <source>Emulates click on the key &quot;Del&quot;</source>
            <translation>Simuleert een druk op de toets &quot;Del&quot;</translation>
        </message>
        <message id="TfrmCreateTemplate.miBackspace.Hint">
            <source>Emulates click on the key &quot;Backspace&quot;</source>
            <translation>Simuleert een druk op de toets &quot;Backspace&quot;</translation>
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
            <translation>1 sec</translation>
        </message>
        <message id="TfrmCreateTemplate.miDelay5000">
            <source>5 sec</source>
            <translation>5 sec</translation>
        </message>
        <message id="TfrmCreateTemplate.miDelay10000">
            <source>10 sec</source>
            <translation>10 sec</translation>
        </message>
        <message id="TfrmCreateTemplate.miDelay30000">
            <source>30 sec</source>
            <translation>30 sec</translation>
        </message>
        <message id="TfrmCreateTemplate.miDelay100.Hint">
            <source>Inserts 100 ms pause in auto-complete process.</source>
            <translation>Voegt een pauze van 100 ms in het automatisch invullen in.</translation>
        </message>
        <message id="TfrmCreateTemplate.miDelay500.Hint">
            <source>Inserts 500 ms pause in auto-complete process.</source>
            <translation>Voegt een pauze van 500 ms in het automatisch invullen in.</translation>
        </message>
        <message id="TfrmCreateTemplate.miDelay1000.Hint">
            <source>Inserts 1 sec pause in auto-complete process.</source>
            <translation>Voegt een pauze van 1 sec in het automatisch invullen in.</translation>
        </message>
        <message id="TfrmCreateTemplate.miDelay5000.Hint">
            <source>Inserts 5 sec pause in auto-complete process.</source>
            <translation>Voegt een pauze van 5 sec in het automatisch invullen in.</translation>
        </message>
        <message id="TfrmCreateTemplate.miDelay10000.Hint">
            <source>Inserts 10 sec pause in auto-complete process.</source>
            <translation>Voegt een pauze van 10 sec in het automatisch invullen in.</translation>
        </message>
        <message id="TfrmCreateTemplate.miDelay30000.Hint">
            <source>Inserts 30 sec pause in auto-complete process.</source>
            <translation>Voegt een pauze van 30 sec in het automatisch invullen in.</translation>
        </message>
        <message id="TfrmCreateTemplate.btCustomField">
            <source>Custom</source>
            <translation>Aangepast</translation>
        </message>
        <message id="TfrmCreateTemplate.btnMoveUp">
            <source>Move Up</source>
            <translation>Omhoog</translation>
        </message>
        <message id="TfrmCreateTemplate.btnMoveDown">
            <source>Move Down</source>
            <translation>Omlaag</translation>
        </message>
        <message id="TfrmCreateTemplate.btnDelete">
            <source>Delete</source>
            <translation>Verwijderen</translation>
        </message>
        <message id="TfrmCreateTemplate.btnClearAll">
            <source>Clear All</source>
            <translation>Alles wissen</translation>
        </message>
        <message id="TfrmCreateTemplate.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmCreateTemplate.btnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message id="TfrmCreateTemplate.colNumber">
            <source>#</source>
            <translation>#</translation>
        </message>
        <message id="TfrmCreateTemplate.colAction">
            <source>Action</source>
            <translation>Actie</translation>
        </message>
        <message id="TfrmCreateTemplate.colDescription">
            <source>Description</source>
            <translation>Beschrijving</translation>
        </message>
        <message id="TfrmCreateTemplate.IDS_0">
            <source>Enters &quot;%s&quot; into the target edit box</source>
            <translation>Voert &quot;%s&quot; in het doelveld in</translation>
        </message>
        <message id="TfrmCreateTemplate.IDS_1">
            <source>Additional</source>
            <translation>Extra</translation>
        </message>
    </context>
    <context>
        <name>TfrmCustomBrowser</name>
        <message id="TfrmCustomBrowser.Caption">
            <source>Custom Browser</source>
            <translation>Eigen browser</translation>
        </message>
        <message id="TfrmCustomBrowser.lblDescription">
            <source>Description:</source>
            <translation>Omschrijving:</translation>
        </message>
        <message id="TfrmCustomBrowser.lblPath">
            <source>Path to .exe file:</source>
            <translation>Pad naar .exe-bestand:</translation>
        </message>
        <message id="TfrmCustomBrowser.lblParameters">
            <source>Parameters:</source>
            <translation>Parameters:</translation>
        </message>
        <message id="TfrmCustomBrowser.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmCustomBrowser.btnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message id="TfrmCustomBrowser.txtExecutableFiles">
            <source>Executable file</source>
            <translation>Uitvoerbaar bestand</translation>
        </message>
        <message id="TfrmCustomBrowser.txtAllFiles">
            <source>All files</source>
            <translation>Alle bestanden</translation>
        </message>
    </context>
    <context>
        <name>TfrmCustomBrowsers</name>
        <message id="TfrmCustomBrowsers.Caption">
            <source>Custom Web Browsers</source>
            <translation>Eigen webbrowsers</translation>
        </message>
        <message id="TfrmCustomBrowsers.acAdd">
            <source>Add</source>
            <translation>Toevoegen</translation>
        </message>
        <message id="TfrmCustomBrowsers.acEdit">
            <source>Edit</source>
            <translation>Bewerken</translation>
        </message>
        <message id="TfrmCustomBrowsers.acDelete">
            <source>Delete</source>
            <translation>Verwijderen</translation>
        </message>
        <message id="TfrmCustomBrowsers.acClear">
            <source>Clear all</source>
            <translation>Alles wissen</translation>
        </message>
        <message id="TfrmCustomBrowsers.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmCustomBrowsers.btnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message id="TfrmCustomBrowsers.IDS_17">
            <source>Are you sure you want to delete the selected items?</source>
            <translation>Weet u zeker dat u de geselecteerde items wilt verwijderen?</translation>
        </message>
        <message id="TfrmCustomBrowsers.IDS_17A">
            <source>Are you sure you want to delete all the items?</source>
            <translation>Weet u zeker dat u alle items wilt verwijderen?</translation>
        </message>
    </context>
    <context>
        <name>TfrmCustomMode</name>
        <message id="TfrmCustomMode.Caption">
            <source>Custom Mode Editor</source>
            <translation>Editor voor de aangepaste modus</translation>
        </message>
        <message id="TfrmCustomMode.tsCommands">
            <source>Available Commands</source>
            <translation>Beschikbare opdrachten</translation>
        </message>
        <message id="TfrmCustomMode.lblCategories">
            <source>Categories:</source>
            <translation>Categorieën:</translation>
        </message>
        <message id="TfrmCustomMode.lblActions">
            <source>Commands:</source>
            <translation>Opdrachten:</translation>
        </message>
        <message id="TfrmCustomMode.colCommand">
            <source>Command</source>
            <translation>Opdracht</translation>
        </message>
        <message id="TfrmCustomMode.colHotKey">
            <source>Hot Key</source>
            <translation>Sneltoets</translation>
        </message>
        <message id="TfrmCustomMode.colDescription">
            <source>Description</source>
            <translation>Beschrijving</translation>
        </message>
        <message id="TfrmCustomMode.miCheckAll">
            <source>Check all</source>
            <translation>Alles aanvinken</translation>
        </message>
        <message id="TfrmCustomMode.miUncheckAll">
            <source>Uncheck all</source>
            <translation>Alles uitvinken</translation>
        </message>
        <message id="TfrmCustomMode.miInvert">
            <source>Remove check marks</source>
            <translation>Vinkjes omkeren</translation>
        </message>
        <message id="TfrmCustomMode.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmCustomMode.btnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message id="TfrmCustomMode.catFile">
            <source>File</source>
            <translation>Bestand</translation>
        </message>
        <message id="TfrmCustomMode.catEntry">
            <source>Entry</source>
            <translation>Item</translation>
        </message>
        <message id="TfrmCustomMode.catEdit">
            <source>Edit</source>
            <translation>Bewerken</translation>
        </message>
        <message id="TfrmCustomMode.catFolder">
            <source>Folder</source>
            <translation>Map</translation>
        </message>
        <message id="TfrmCustomMode.catSearch">
            <source>Search</source>
            <translation>Zoeken</translation>
        </message>
        <message id="TfrmCustomMode.catTools">
            <source>Tools</source>
            <translation>Extra</translation>
        </message>
    </context>
    <context>
        <name>TfrmCustomizeTopBar</name>
        <message id="TfrmCustomizeTopBar.Caption">
            <source>Customize Top Bar</source>
            <translation>Bovenbalk aanpassen</translation>
        </message>
        <message id="TfrmCustomizeTopBar.lblAvailable">
            <source>Available toolbar buttons:</source>
            <translation>Beschikbare knoppen:</translation>
        </message>
        <message id="TfrmCustomizeTopBar.lblCurrent">
            <source>Current toolbar buttons:</source>
            <translation>Huidige knoppen:</translation>
        </message>
        <message id="TfrmCustomizeTopBar.btnAdd">
            <source>Add -&gt;</source>
            <translation>Toevoegen -&gt;</translation>
        </message>
        <message id="TfrmCustomizeTopBar.btnRemove">
            <source>&lt;- Remove</source>
            <translation>&lt;- Verwijderen</translation>
        </message>
        <message id="TfrmCustomizeTopBar.btnClose">
            <source>Close</source>
            <translation>Sluiten</translation>
        </message>
        <message id="TfrmCustomizeTopBar.btnReset">
            <source>Reset</source>
            <translation>Herstellen</translation>
        </message>
        <message id="TfrmCustomizeTopBar.btnMoveUp">
            <source>Move Up</source>
            <translation>Omhoog</translation>
        </message>
        <message id="TfrmCustomizeTopBar.btnMoveDown">
            <source>Move Down</source>
            <translation>Omlaag</translation>
        </message>
        <message id="TfrmCustomizeTopBar.chkTopBarUserTextButton">
            <source>User name as text button</source>
            <translation>Gebruikersnaam als tekstknop</translation>
        </message>
        <message id="TfrmCustomizeTopBar.chkTopBarPasswordTextButton">
            <source>Password as text button</source>
            <translation>Wachtwoord als tekstknop</translation>
        </message>
        <message id="TfrmCustomizeTopBar.lblMaxTextLength">
            <source>Max. text length:</source>
            <translation>Max. tekstlengte:</translation>
        </message>
    </context>
    <context>
        <name>TfrmDocumentEntry</name>
        <message id="TfrmDocumentEntry.Caption">
            <source>Document</source>
            <translation>Document</translation>
        </message>
        <message id="TfrmDocumentEntry.tsGeneral">
            <source>General</source>
            <translation>Algemeen</translation>
        </message>
        <message id="TfrmDocumentEntry.lblDescription">
            <source>Document:</source>
            <translation>Document:</translation>
        </message>
        <message id="TfrmDocumentEntry.lblFileOnDisk">
            <source>Original path:</source>
            <translation>Oorspronkelijk pad:</translation>
        </message>
        <message id="TfrmDocumentEntry.btnOpenFolder.Hint">
            <source>Open the containing folder</source>
            <translation>Bovenliggende map openen</translation>
        </message>
        <message id="TfrmDocumentEntry.btnErase">
            <source>Erase</source>
            <translation>Wissen</translation>
        </message>
        <message id="TfrmDocumentEntry.lblDefaultFolder">
            <source>Default folder:</source>
            <translation>Standaardmap:</translation>
        </message>
        <message id="TfrmDocumentEntry.btnBrowseFolder.Hint">
            <source>Choose the default folder</source>
            <translation>Standaardmap kiezen</translation>
        </message>
        <message id="TfrmDocumentEntry.lblType">
            <source>Type:</source>
            <translation>Type:</translation>
        </message>
        <message id="TfrmDocumentEntry.lblSize">
            <source>Size:</source>
            <translation>Grootte:</translation>
        </message>
        <message id="TfrmDocumentEntry.lblModified">
            <source>Modified:</source>
            <translation>Gewijzigd:</translation>
        </message>
        <message id="TfrmDocumentEntry.lblCategory">
            <source>Category:</source>
            <translation>Categorie:</translation>
        </message>
        <message id="TfrmDocumentEntry.btnSelectCategory">
            <source>Select</source>
            <translation>Kiezen</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_2">
            <source>Edit Categories</source>
            <translation>Categorieën bewerken</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_3">
            <source>Categories</source>
            <translation>Categorieën</translation>
        </message>
        <message id="TfrmDocumentEntry.lblComments">
            <source>Comment:</source>
            <translation>Opmerking:</translation>
        </message>
        <message id="TfrmDocumentEntry.btnView">
            <source>View</source>
            <translation>Bekijken</translation>
        </message>
        <message id="TfrmDocumentEntry.btnEdit">
            <source>Edit</source>
            <translation>Bewerken</translation>
        </message>
        <message id="TfrmDocumentEntry.btnImport">
            <source>Import</source>
            <translation>Importeren</translation>
        </message>
        <message id="TfrmDocumentEntry.btnExport">
            <source>Export</source>
            <translation>Exporteren</translation>
        </message>
        <message id="TfrmDocumentEntry.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmDocumentEntry.btnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_0">
            <source>Could not load the document from the database.</source>
            <translation>Het document kon niet uit de database worden geladen.</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_4">
            <source>The document in the database has a different filename. Do you really want to replace it with the selected file?</source>
            <translation>Het document in de database heeft een andere bestandsnaam. Wilt u het echt vervangen door het gekozen bestand?</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_5">
            <source>Replace/Overwrite</source>
            <translation>Vervangen/Overschrijven</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_6">
            <source>Temporary</source>
            <translation>Tijdelijk</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_7">
            <source>The file &quot;%s&quot; on disk has been modified.
Do you want to update it in the database?</source>
            <translation>Het bestand &quot;%s&quot; op schijf is gewijzigd.
Wilt u het in de database bijwerken?</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_8">
            <source>[Read-Only]</source>
            <translation>[Alleen-lezen]</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_9">
            <source>Error opening the document.</source>
            <translation>Fout bij het openen van het document.</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_12">
            <source>The document size exceeds the supported limit of 256 MB.</source>
            <translation>De grootte van het document overschrijdt de ondersteunde limiet van 256 MB.</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_13">
            <source>Erase irrevocably</source>
            <translation>Onherroepelijk wissen</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_14">
            <source>WARNING!</source>
            <translation>WAARSCHUWING!</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_15">
            <source>Do you really want to delete &quot;%s&quot; from disk permanently?</source>
            <translation>Wilt u &quot;%s&quot; echt definitief van de schijf verwijderen?</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_16">
            <source>The document has been deleted permanently.</source>
            <translation>Het document is definitief verwijderd.</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_17">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_61">
            <source>The document &quot;%s&quot; is to be opened from its stored folder.</source>
            <translation>Het document &quot;%s&quot; wordt geopend vanuit de opgeslagen map.</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_61A">
            <source>Do you want to write it to &quot;%s&quot; or open the document in the private temporary folder?</source>
            <translation>Wilt u het naar &quot;%s&quot; schrijven of het document in de privé tijdelijke map openen?</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_62">
            <source>The document could not be stored; it stays unchanged in the database.</source>
            <translation>Het document kon niet worden opgeslagen; het blijft ongewijzigd in de database.</translation>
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
            <translation>Hoofdwachtwoordgenerator</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.tsGenerator">
            <source>Password Generator</source>
            <translation>Wachtwoordgenerator</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.tsLeets">
            <source>Leetspeak Conversion Table</source>
            <translation>Leetspeak-omzettabel</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.lblInfo">
            <source>The Master Password Generator uses the initial letters of every word in a phrase to build a new string using the Leet Conversion Table.</source>
            <translation>De hoofdwachtwoordgenerator maakt met de leet-omzettabel een nieuwe tekenreeks uit de beginletters van alle woorden van een zin.</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.lblPhrase">
            <source>Please enter below an easy-to-remember phrase of at least 8 words:</source>
            <translation>Voer hieronder een gemakkelijk te onthouden zin van minstens 8 woorden in:</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.lblExample">
            <source>Example: &quot;My dog Max likes to eat 2 big bones every day&quot; gives &quot;MdMlte2bbed&quot;.</source>
            <translation>Voorbeeld: &quot;My dog Max likes to eat 2 big bones every day&quot; geeft &quot;MdMlte2bbed&quot;.</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.lblStyle">
            <source>Convert phrase using:</source>
            <translation>Zin omzetten met:</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.IDS_STYLE0">
            <source>Random case letters and leets (strongest)</source>
            <translation>Willekeurige hoofd- en kleine letters en leets (sterkst)</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.IDS_STYLE1">
            <source>Original case letters and Leet 1 symbols</source>
            <translation>Oorspronkelijke letters en Leet 1-tekens</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.IDS_STYLE2">
            <source>Original case letters and Leet 2 symbols</source>
            <translation>Oorspronkelijke letters en Leet 2-tekens</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.IDS_STYLE3">
            <source>Original case letters (weakest)</source>
            <translation>Oorspronkelijke letters (zwakst)</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.btnGenerate">
            <source>Generate Password</source>
            <translation>Wachtwoord maken</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.lblTemplate">
            <source>Template used:</source>
            <translation>Gebruikt sjabloon:</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.lblLegend">
            <source>Template Legend:</source>
            <translation>Legenda van het sjabloon:</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.lblLegendText">
            <source>O - Original, G - Uppercase letter, k - Lowercase letter, 1 - Leet 1, 2 - Leet 2</source>
            <translation>O - Origineel, G - Hoofdletter, k - Kleine letter, 1 - Leet 1, 2 - Leet 2</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.lblQuality">
            <source>Password quality:</source>
            <translation>Wachtwoordkwaliteit:</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.btnRestore">
            <source>Restore Default Leet-1337 Table</source>
            <translation>Standaard Leet-1337-tabel herstellen</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.btnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.IDS_0">
            <source>Letter</source>
            <translation>Letter</translation>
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
            <translation>Aangepast veld bewerken</translation>
        </message>
        <message id="TfrmEditCustomField.lblName">
            <source>&amp;Name:</source>
            <translation>&amp;Naam:</translation>
        </message>
        <message id="TfrmEditCustomField.lblValue">
            <source>&amp;Value:</source>
            <translation>&amp;Waarde:</translation>
        </message>
        <message id="TfrmEditCustomField.chkVisible">
            <source>Visible in top bar</source>
            <translation>Zichtbaar in de bovenbalk</translation>
        </message>
        <message id="TfrmEditCustomField.lblInputId">
            <source>HTML Input:</source>
            <translation>HTML-invoer:</translation>
        </message>
        <message id="TfrmEditCustomField.edtInputId.TextHint">
            <source>Name of a corresponding HTML input element</source>
            <translation>Naam van een bijbehorend HTML-invoerelement</translation>
        </message>
        <message id="TfrmEditCustomField.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmEditCustomField.btnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message id="TfrmEditCustomField.IDS_5">
            <source>The &quot;=&quot; sign is not allowed for field names!</source>
            <translation>Het teken &quot;=&quot; is niet toegestaan in veldnamen!</translation>
        </message>
        <message id="TfrmEditCustomField.IDS_5a">
            <source>The signs &quot;&lt;&quot; and &quot;&gt;&quot; are not allowed for field names!</source>
            <translation>De tekens &quot;&lt;&quot; en &quot;&gt;&quot; zijn niet toegestaan in veldnamen!</translation>
        </message>
        <message id="TfrmEditCustomField.IDS_55">
            <source>Field &quot;%s&quot; already exists.</source>
            <translation>Het veld &quot;%s&quot; bestaat al.</translation>
        </message>
        <message id="TfrmEditCustomField.IDS_55a">
            <source>&quot;%s&quot; is a reserved word and cannot be used as a custom field name.</source>
            <translation>&quot;%s&quot; is een gereserveerd woord en kan niet als naam van een aangepast veld worden gebruikt.</translation>
        </message>
    </context>
    <context>
        <name>TfrmEditWebFormData</name>
        <message id="TfrmEditWebFormData.Caption">
            <source>Edit Web Form Data</source>
            <translation>Webformuliergegevens bewerken</translation>
        </message>
        <message id="TfrmEditWebFormData.acLoginPage">
            <source>Logon page</source>
            <translation>Aanmeldpagina</translation>
        </message>
        <message id="TfrmEditWebFormData.acBack">
            <source>Back</source>
            <translation>Terug</translation>
        </message>
        <message id="TfrmEditWebFormData.acForward">
            <source>Forward</source>
            <translation>Vooruit</translation>
        </message>
        <message id="TfrmEditWebFormData.acStop">
            <source>Stop</source>
            <translation>Stoppen</translation>
        </message>
        <message id="TfrmEditWebFormData.acFillReal">
            <source>Fill in web form</source>
            <translation>Webformulier invullen</translation>
        </message>
        <message id="TfrmEditWebFormData.acFillReal.Hint">
            <source>Auto-complete</source>
            <translation>Automatisch invullen</translation>
        </message>
        <message id="TfrmEditWebFormData.acUpdate">
            <source>Update web form</source>
            <translation>Webformulier bijwerken</translation>
        </message>
        <message id="TfrmEditWebFormData.acNavigate">
            <source>Navigate</source>
            <translation>Openen</translation>
        </message>
        <message id="TfrmEditWebFormData.acCopyName">
            <source>Copy field name to Clipboard</source>
            <translation>Veldnaam naar het klembord kopiëren</translation>
        </message>
        <message id="TfrmEditWebFormData.acCopyValue">
            <source>Copy field value to Clipboard</source>
            <translation>Veldwaarde naar het klembord kopiëren</translation>
        </message>
        <message id="TfrmEditWebFormData.lblAddress">
            <source>Address:</source>
            <translation>Adres:</translation>
        </message>
        <message id="TfrmEditWebFormData.lblInstruction">
            <source>Make sure the web form has been filled in correctly.  If any fields have wrong positions, please drag and drop elements onto the web form and then click &quot;Update web form&quot;.</source>
            <translation>Controleer of het webformulier correct is ingevuld.  Staan velden op de verkeerde plaats, sleep de elementen dan naar het webformulier en klik op &quot;Webformulier bijwerken&quot;.</translation>
        </message>
        <message id="TfrmEditWebFormData.colField">
            <source>Field</source>
            <translation>Veld</translation>
        </message>
        <message id="TfrmEditWebFormData.colName">
            <source>&lt;/&gt; name</source>
            <translation>&lt;/&gt; naam</translation>
        </message>
        <message id="TfrmEditWebFormData.colType">
            <source>&lt;/&gt; type</source>
            <translation>&lt;/&gt; type</translation>
        </message>
        <message id="TfrmEditWebFormData.btnSave">
            <source>Save</source>
            <translation>Opslaan</translation>
        </message>
        <message id="TfrmEditWebFormData.btnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message id="TfrmEditWebFormData.IDS_4">
            <source>Please wait...</source>
            <translation>Even geduld...</translation>
        </message>
        <message id="TfrmEditWebFormData.txtFillHost">
            <source>Fill in the user name and password of this entry on &quot;%s&quot;?</source>
            <translation>Gebruikersnaam en wachtwoord van dit item invullen op &quot;%s&quot;?</translation>
        </message>
    </context>
    <context>
        <name>TfrmExportWizard</name>
        <message id="TfrmExportWizard.Caption">
            <source>Export wizard</source>
            <translation>Exportwizard</translation>
        </message>
        <message id="TfrmExportWizard.lblWelcome">
            <source>Welcome to the export wizard</source>
            <translation>Welkom bij de exportwizard</translation>
        </message>
        <message id="TfrmExportWizard.lblWelcomeText">
            <source>This Wizard helps you to export data to an external file.</source>
            <translation>Deze wizard helpt u gegevens naar een extern bestand te exporteren.</translation>
        </message>
        <message id="TfrmExportWizard.lblFormat">
            <source>Export format:</source>
            <translation>Exportformaat:</translation>
        </message>
        <message id="TfrmExportWizard.lblTarget">
            <source>Target file:</source>
            <translation>Doelbestand:</translation>
        </message>
        <message id="TfrmExportWizard.btnBrowse">
            <source>Browse...</source>
            <translation>Bladeren...</translation>
        </message>
        <message id="TfrmExportWizard.lblEntriesHead">
            <source>Export content</source>
            <translation>Exportinhoud</translation>
        </message>
        <message id="TfrmExportWizard.lblEntriesText">
            <source>Which password entries do you want to export?</source>
            <translation>Welke wachtwoorditems wilt u exporteren?</translation>
        </message>
        <message id="TfrmExportWizard.rbPrintAll">
            <source>All entries in the database</source>
            <translation>Alle items in de database</translation>
        </message>
        <message id="TfrmExportWizard.rbCurrentView">
            <source>Entries in the active view</source>
            <translation>Items in de actieve weergave</translation>
        </message>
        <message id="TfrmExportWizard.rbPrintSelected">
            <source>Selected entries in:</source>
            <translation>Geselecteerde items in:</translation>
        </message>
        <message id="TfrmExportWizard.chkRecursive">
            <source>Include sub-folders</source>
            <translation>Submappen meenemen</translation>
        </message>
        <message id="TfrmExportWizard.lblCSVHead">
            <source>Export CSV file</source>
            <translation>CSV-bestand exporteren</translation>
        </message>
        <message id="TfrmExportWizard.lblCSVText">
            <source>Specify export parameters for the CSV file</source>
            <translation>Geef de exportinstellingen voor het CSV-bestand op</translation>
        </message>
        <message id="TfrmExportWizard.lblDelimiter">
            <source>Delimiter:</source>
            <translation>Scheidingsteken:</translation>
        </message>
        <message id="TfrmExportWizard.lblQuote">
            <source>Text qualifier:</source>
            <translation>Tekstscheiding:</translation>
        </message>
        <message id="TfrmExportWizard.chkFirstLine">
            <source>First line contains field names.</source>
            <translation>Eerste regel bevat veldnamen.</translation>
        </message>
        <message id="TfrmExportWizard.chkFormulaGuard">
            <source>Protect values that spreadsheets would run as formulas</source>
            <translation>Waarden beschermen die rekenbladen als formules zouden uitvoeren</translation>
        </message>
        <message id="TfrmExportWizard.lblFormulaGuardNote">
            <source>Values that start with =, +, - or @ are written with an apostrophe in front, so they no longer match the stored values.</source>
            <translation>Waarden die met =, +, - of @ beginnen, worden met een apostrof ervoor geschreven en komen dan niet meer overeen met de opgeslagen waarden.</translation>
        </message>
        <message id="TfrmExportWizard.lblFields">
            <source>Ordered list of fields to export:</source>
            <translation>Geordende lijst van te exporteren velden:</translation>
        </message>
        <message id="TfrmExportWizard.btnMoveUp">
            <source>Move Up</source>
            <translation>Omhoog</translation>
        </message>
        <message id="TfrmExportWizard.btnMoveDown">
            <source>Move Down</source>
            <translation>Omlaag</translation>
        </message>
        <message id="TfrmExportWizard.lblStart2">
            <source>Click &quot;Next&quot; to start the export.</source>
            <translation>Klik op "Volgende" om de export te starten.</translation>
        </message>
        <message id="TfrmExportWizard.lblFinishHead">
            <source>Wizard completed</source>
            <translation>Wizard voltooid</translation>
        </message>
        <message id="TfrmExportWizard.lblResultCaption">
            <source>Export Result:</source>
            <translation>Exportresultaat:</translation>
        </message>
        <message id="TfrmExportWizard.chkShowTheFile">
            <source>Show the exported file in the file manager</source>
            <translation>Het geëxporteerde bestand in bestandsbeheer tonen</translation>
        </message>
        <message id="TfrmExportWizard.lblFinishText">
            <source>Click Finish to close the wizard.</source>
            <translation>Klik op Voltooien om de wizard te sluiten.</translation>
        </message>
        <message id="TfrmExportWizard.btnBack">
            <source>&lt; &amp;Back</source>
            <translation>&lt; &amp;Vorige</translation>
        </message>
        <message id="TfrmExportWizard.btnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message id="TfrmExportWizard.IDS_0">
            <source>Are you sure you want to quit the Wizard?</source>
            <translation>Weet u zeker dat u de wizard wilt afsluiten?</translation>
        </message>
        <message id="TfrmExportWizard.IDS_1">
            <source>&amp;Finish</source>
            <translation>&amp;Voltooien</translation>
        </message>
        <message id="TfrmExportWizard.IDS_2">
            <source>&amp;Next &gt;</source>
            <translation>&amp;Volgende &gt;</translation>
        </message>
        <message id="TfrmExportWizard.IDS_30">
            <source>The file %s already exists. Do you want to overwrite it?</source>
            <translation>Het bestand %s bestaat al. Wilt u het overschrijven?</translation>
        </message>
        <message id="TfrmExportWizard.ids_continue">
            <source>Click &quot;Next&quot; to continue.</source>
            <translation>Klik op "Volgende" om verder te gaan.</translation>
        </message>
        <message id="TfrmExportWizard.ids_startimport">
            <source>Click &quot;Next&quot; to start the export.</source>
            <translation>Klik op "Volgende" om de export te starten.</translation>
        </message>
        <message id="TfrmExportWizard.ID_Export">
            <source>Export entries...</source>
            <translation>Items exporteren...</translation>
        </message>
        <message id="TfrmExportWizard.ID_ExpFilter">
            <source>XML file (*.xml);;Comma separated file (*.csv);;Text file (*.txt);;HTML file (*.html)</source>
            <translation>XML-bestand (*.xml);;Kommagescheiden bestand (*.csv);;Tekstbestand (*.txt);;HTML-bestand (*.html)</translation>
        </message>
        <message id="TfrmExportWizard.fmtXML">
            <source>XML Format (*.xml)</source>
            <translation>XML-formaat (*.xml)</translation>
        </message>
        <message id="TfrmExportWizard.fmtCSV">
            <source>CSV Format (*.csv)</source>
            <translation>CSV-formaat (*.csv)</translation>
        </message>
        <message id="TfrmExportWizard.fmtText">
            <source>Plain Text (*.txt)</source>
            <translation>Platte tekst (*.txt)</translation>
        </message>
        <message id="TfrmExportWizard.fmtHTML">
            <source>HTML (*.html)</source>
            <translation>HTML (*.html)</translation>
        </message>
        <message id="TfrmExportWizard.txtXMLCreated">
            <source>Entries successfully exported to XML format.</source>
            <translation>Items met succes naar XML-formaat geëxporteerd.</translation>
        </message>
        <message id="TfrmExportWizard.txtCSVCreated">
            <source>Entries successfully exported to CSV format.</source>
            <translation>Items met succes naar CSV-formaat geëxporteerd.</translation>
        </message>
        <message id="TfrmExportWizard.txtTextFileCreated">
            <source>Entries successfully exported.</source>
            <translation>Items met succes geëxporteerd.</translation>
        </message>
        <message id="TfrmExportWizard.txtHTMLCreated">
            <source>Entries successfully exported to HTML format.</source>
            <translation>Items met succes naar HTML-formaat geëxporteerd.</translation>
        </message>
        <message id="TfrmExportWizard.txtPassListName">
            <source>Database name</source>
            <translation>Databasenaam</translation>
        </message>
        <message id="TfrmExportWizard.txtPassListDescr">
            <source>Database description</source>
            <translation>Databasebeschrijving</translation>
        </message>
        <message id="TfrmExportWizard.txtNone">
            <source>None</source>
            <translation>Geen</translation>
        </message>
        <message id="TfrmExportWizard.txtNoFolder">
            <source>The folder &quot;%s&quot; does not exist.</source>
            <translation>De map &quot;%s&quot; bestaat niet.</translation>
        </message>
        <message id="TfrmExportWizard.txtTargetIsFolder">
            <source>&quot;%s&quot; is a folder. Enter the name of a file.</source>
            <translation>&quot;%s&quot; is een map. Voer de naam van een bestand in.</translation>
        </message>
        <message id="TfrmExportWizard.txtFolderNotWritable">
            <source>Files cannot be created in the folder &quot;%s&quot;.</source>
            <translation>In de map &quot;%s&quot; kunnen geen bestanden worden gemaakt.</translation>
        </message>
        <message id="TfrmExportWizard.colDescription">
            <source>Description</source>
            <translation>Omschrijving</translation>
        </message>
        <message id="TfrmExportWizard.colUser">
            <source>User name</source>
            <translation>Gebruikersnaam</translation>
        </message>
        <message id="TfrmExportWizard.colURL">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmExportWizard.colType">
            <source>Type</source>
            <translation>Type</translation>
        </message>
        <message id="TfrmExportWizard.colPath">
            <source>Path</source>
            <translation>Pad</translation>
        </message>
        <message id="TfrmExportWizard.acCheckAll">
            <source>Check All</source>
            <translation>Alles aanvinken</translation>
        </message>
        <message id="TfrmExportWizard.acUncheckAll">
            <source>Uncheck All</source>
            <translation>Alles uitvinken</translation>
        </message>
        <message id="TfrmExportWizard.acInvertSelection">
            <source>Invert Selection</source>
            <translation>Selectie omkeren</translation>
        </message>
        <message id="TfrmExportWizard.IDS_3">
            <source>Description</source>
            <translation>Omschrijving</translation>
        </message>
        <message id="TfrmExportWizard.IDS_4">
            <source>Importance</source>
            <translation>Belang</translation>
        </message>
        <message id="TfrmExportWizard.IDS_5">
            <source>Password</source>
            <translation>Wachtwoord</translation>
        </message>
        <message id="TfrmExportWizard.IDS_6">
            <source>Last modified</source>
            <translation>Laatst gewijzigd</translation>
        </message>
        <message id="TfrmExportWizard.IDS_7">
            <source>Expiry Date</source>
            <translation>Vervaldatum</translation>
        </message>
        <message id="TfrmExportWizard.IDS_8">
            <source>User Name</source>
            <translation>Gebruikersnaam</translation>
        </message>
        <message id="TfrmExportWizard.IDS_9">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmExportWizard.IDS_10">
            <source>Comments</source>
            <translation>Opmerkingen</translation>
        </message>
        <message id="TfrmExportWizard.IDS_11">
            <source>Category</source>
            <translation>Categorie</translation>
        </message>
        <message id="TfrmExportWizard.IDS_117">
            <source>Tags</source>
            <translation>Labels</translation>
        </message>
        <message id="TfrmExportWizard.IDS_118">
            <source>Author</source>
            <translation>Auteur</translation>
        </message>
        <message id="TfrmExportWizard.strSHigh">
            <source>High</source>
            <translation>Hoog</translation>
        </message>
        <message id="TfrmExportWizard.strSMedium">
            <source>Medium</source>
            <translation>Gemiddeld</translation>
        </message>
        <message id="TfrmExportWizard.strSLow">
            <source>Low</source>
            <translation>Laag</translation>
        </message>
        <message id="TfrmExportWizard.strSImportance">
            <source>Importance:</source>
            <translation>Belang:</translation>
        </message>
        <message id="TfrmExportWizard.strSExpiryDate">
            <source>Expiry date:</source>
            <translation>Vervaldatum:</translation>
        </message>
        <message id="TfrmExportWizard.strSComments">
            <source>Comments:</source>
            <translation>Opmerkingen:</translation>
        </message>
        <message id="TfrmExportWizard.strSCategory">
            <source>Category:</source>
            <translation>Categorie:</translation>
        </message>
        <message id="TfrmExportWizard.strSLastModified">
            <source>Last modified:</source>
            <translation>Laatst gewijzigd:</translation>
        </message>
    </context>
    <context>
        <name>TfrmExtKeyGenerator</name>
        <message id="TfrmExtKeyGenerator.Caption">
            <source>Key file generator</source>
            <translation>Sleutelbestandgenerator</translation>
        </message>
        <message id="TfrmExtKeyGenerator.lblGenerator">
            <source>Move the mouse over this area to generate random data:</source>
            <translation>Beweeg de muis over dit gebied om willekeurige gegevens te maken:</translation>
        </message>
        <message id="TfrmExtKeyGenerator.lblKeyData">
            <source>Key data:</source>
            <translation>Sleutelgegevens:</translation>
        </message>
        <message id="TfrmExtKeyGenerator.lblSaveFile">
            <source>Save key in file:</source>
            <translation>Sleutel opslaan in bestand:</translation>
        </message>
        <message id="TfrmExtKeyGenerator.btnSave">
            <source>Save</source>
            <translation>Opslaan</translation>
        </message>
        <message id="TfrmExtKeyGenerator.btnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message id="TfrmExtKeyGenerator.SaveDialog.Filter">
            <source>Key files (*.nvk)|*.nvk|All Files (*.*)|*.*</source>
            <translation>Sleutelbestanden (*.nvk)|*.nvk|Alle bestanden (*.*)|*.*</translation>
        </message>
        <message id="TfrmExtKeyGenerator.txtErrorOpeningFile">
            <source>Cannot load the key file &quot;%s&quot;.</source>
            <translation>Het sleutelbestand &quot;%s&quot; kan niet worden geladen.</translation>
        </message>
        <message id="TfrmExtKeyGenerator.txtErrorSavingFile">
            <source>Cannot save the key file &quot;%s&quot;.</source>
            <translation>Het sleutelbestand &quot;%s&quot; kan niet worden opgeslagen.</translation>
        </message>
        <message id="TfrmExtKeyGenerator.txtError">
            <source>Error: %s</source>
            <translation>Fout: %s</translation>
        </message>
        <message id="TfrmExtKeyGenerator.txtExistsDefault">
            <source>A file named %s already exists. Do you want to overwrite it?</source>
            <translation>Er bestaat al een bestand met de naam %s. Wilt u het overschrijven?</translation>
        </message>
        <message id="TfrmExtKeyGenerator.txtFileNotFound">
            <source>The system cannot find the file specified.</source>
            <translation>Het systeem kan het opgegeven bestand niet vinden.</translation>
        </message>
        <message id="TfrmExtKeyGenerator.txtInvalidData">
            <source>The data is invalid.</source>
            <translation>De gegevens zijn ongeldig.</translation>
        </message>
    </context>
    <context>
        <name>TfrmExternalPassword</name>
        <message id="TfrmExternalPassword.Caption">
            <source>Action required</source>
            <translation>Actie vereist</translation>
        </message>
        <message id="TfrmExternalPassword.Label1">
            <source>Set password for inbound connections</source>
            <translation>Wachtwoord voor inkomende verbindingen instellen</translation>
        </message>
        <message id="TfrmExternalPassword.lblPrevent">
            <source>For enhanced security, we recommend setting an additional password for accessing Norvane from browser extensions. </source>
            <translation>Voor extra veiligheid raden we aan een extra wachtwoord in te stellen voor toegang tot Norvane vanuit browserextensies. </translation>
        </message>
        <message id="TfrmExternalPassword.lblOldPassword">
            <source>Current password:</source>
            <translation>Huidig wachtwoord:</translation>
        </message>
        <message id="TfrmExternalPassword.lblNewPassword">
            <source>Enter new password:</source>
            <translation>Nieuw wachtwoord invoeren:</translation>
        </message>
        <message id="TfrmExternalPassword.lblConfirmPassword">
            <source>Confirm password:</source>
            <translation>Wachtwoord bevestigen:</translation>
        </message>
        <message id="TfrmExternalPassword.lblUseAddOnPassword">
            <source>Protect access with a password</source>
            <translation>Toegang beveiligen met een wachtwoord</translation>
        </message>
        <message id="TfrmExternalPassword.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmExternalPassword.bbnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message id="TfrmExternalPassword.IDS_0">
            <source>Please enter your current password.</source>
            <translation>Voer uw huidige wachtwoord in.</translation>
        </message>
        <message id="TfrmExternalPassword.IDS_1">
            <source>Invalid password. Please try again.</source>
            <translation>Ongeldig wachtwoord. Probeer het opnieuw.</translation>
        </message>
        <message id="TfrmExternalPassword.IDS_2">
            <source>The entered passwords do not match.</source>
            <translation>De ingevoerde wachtwoorden komen niet overeen.</translation>
        </message>
        <message id="TfrmExternalPassword.IDS_3">
            <source>Remove password for inbound connections</source>
            <translation>Wachtwoord voor inkomende verbindingen verwijderen</translation>
        </message>
        <message id="TfrmExternalPassword.IDS_4">
            <source>Please enter your current password to proceed.</source>
            <translation>Voer uw huidige wachtwoord in om door te gaan.</translation>
        </message>
        <message id="TfrmExternalPassword.IDS_5A">
            <source>Hide virtual keyboard</source>
            <translation>Virtueel toetsenbord verbergen</translation>
        </message>
        <message id="TfrmExternalPassword.IDS_6A">
            <source>Show virtual keyboard</source>
            <translation>Virtueel toetsenbord weergeven</translation>
        </message>
    </context>
    <context>
        <name>TfrmFileProps</name>
        <message id="TfrmFileProps.Caption">
            <source>%s Properties</source>
            <translation>Eigenschappen van %s</translation>
        </message>
        <message id="TfrmFileProps.tsGeneral">
            <source>General</source>
            <translation>Algemeen</translation>
        </message>
        <message id="TfrmFileProps.tsContent">
            <source>Content</source>
            <translation>Inhoud</translation>
        </message>
        <message id="TfrmFileProps.tsAdvanced">
            <source>Advanced</source>
            <translation>Geavanceerd</translation>
        </message>
        <message id="TfrmFileProps.tsNotes">
            <source>Notes</source>
            <translation>Notities</translation>
        </message>
        <message id="TfrmFileProps.tsBackup">
            <source>Backup</source>
            <translation>Back-up</translation>
        </message>
        <message id="TfrmFileProps.tsEntries">
            <source>Entries</source>
            <translation>Items</translation>
        </message>
        <message id="TfrmFileProps.imgIcon.Hint">
            <source>Change icon</source>
            <translation>Pictogram wijzigen</translation>
        </message>
        <message id="TfrmFileProps.lblPathCaption">
            <source>Location:</source>
            <translation>Locatie:</translation>
        </message>
        <message id="TfrmFileProps.lblSizeCaption">
            <source>Size:</source>
            <translation>Grootte:</translation>
        </message>
        <message id="TfrmFileProps.lblModifiedCaption">
            <source>Last modified:</source>
            <translation>Laatst gewijzigd:</translation>
        </message>
        <message id="TfrmFileProps.lblAuthCaption">
            <source>Authentication:</source>
            <translation>Verificatie:</translation>
        </message>
        <message id="TfrmFileProps.atPasswordOnly">
            <source>Master password</source>
            <translation>Hoofdwachtwoord</translation>
        </message>
        <message id="TfrmFileProps.atPasswordAndExtKey">
            <source>Master password and key file</source>
            <translation>Hoofdwachtwoord en sleutelbestand</translation>
        </message>
        <message id="TfrmFileProps.atExtKeyOnly">
            <source>Key file</source>
            <translation>Sleutelbestand</translation>
        </message>
        <message id="TfrmFileProps.btnChangeAuth">
            <source>Change</source>
            <translation>Wijzigen</translation>
        </message>
        <message id="TfrmFileProps.chkCompressed">
            <source>Use compression to reduce the Database size</source>
            <translation>Compressie gebruiken om de database te verkleinen</translation>
        </message>
        <message id="TfrmFileProps.lblContainsCaption">
            <source>Contains:</source>
            <translation>Bevat:</translation>
        </message>
        <message id="TfrmFileProps.grpObjects">
            <source> Database objects: </source>
            <translation> Databaseobjecten: </translation>
        </message>
        <message id="TfrmFileProps.lblCustomIconsCaption">
            <source>Custom icons:</source>
            <translation>Eigen pictogrammen:</translation>
        </message>
        <message id="TfrmFileProps.btnEditIcons">
            <source>Delete icons</source>
            <translation>Pictogrammen verwijderen</translation>
        </message>
        <message id="TfrmFileProps.btnRebuildIcons">
            <source>Update icons</source>
            <translation>Pictogrammen bijwerken</translation>
        </message>
        <message id="TfrmFileProps.lblAttachmentsCaption">
            <source>Attachments:</source>
            <translation>Bijlagen:</translation>
        </message>
        <message id="TfrmFileProps.btnEditAttachments">
            <source>Delete attachments</source>
            <translation>Bijlagen verwijderen</translation>
        </message>
        <message id="TfrmFileProps.lblIgnoredCaption">
            <source>Ignored URLs:</source>
            <translation>Genegeerde URL's:</translation>
        </message>
        <message id="TfrmFileProps.btnIgnored">
            <source>Edit URLs</source>
            <translation>URL's bewerken</translation>
        </message>
        <message id="TfrmFileProps.grpHistory">
            <source> History: </source>
            <translation> Geschiedenis: </translation>
        </message>
        <message id="TfrmFileProps.chkKeepHistory">
            <source>Keep history of password changes</source>
            <translation>Geschiedenis van wachtwoordwijzigingen bewaren</translation>
        </message>
        <message id="TfrmFileProps.lblMaxHistory">
            <source>Max. number of changes in history:</source>
            <translation>Max. aantal wijzigingen in geschiedenis:</translation>
        </message>
        <message id="TfrmFileProps.btnClearHistory">
            <source>Delete history</source>
            <translation>Geschiedenis verwijderen</translation>
        </message>
        <message id="TfrmFileProps.grpRecycle">
            <source> Recycle Bin: </source>
            <translation> Prullenbak: </translation>
        </message>
        <message id="TfrmFileProps.rbRecycleDelete">
            <source>Delete entries immediately</source>
            <translation>Items direct verwijderen</translation>
        </message>
        <message id="TfrmFileProps.rbRecycleKeep">
            <source>Move entries to the Recycle Bin</source>
            <translation>Items naar de prullenbak verplaatsen</translation>
        </message>
        <message id="TfrmFileProps.lblRecycleKeepNumber">
            <source>Max. number of objects in the Recycle Bin:</source>
            <translation>Max. aantal objecten in de prullenbak:</translation>
        </message>
        <message id="TfrmFileProps.btnEmptyRecycleBin">
            <source>Empty Recycle Bin</source>
            <translation>Prullenbak legen</translation>
        </message>
        <message id="TfrmFileProps.grpPolicy">
            <source> Passwords policy: </source>
            <translation> Wachtwoordbeleid: </translation>
        </message>
        <message id="TfrmFileProps.chkPolicyForce">
            <source>Force new/edited passwords to comply with the following policies: </source>
            <translation>Nieuwe/gewijzigde wachtwoorden moeten aan dit beleid voldoen: </translation>
        </message>
        <message id="TfrmFileProps.lblMustInclude">
            <source>Password must include:</source>
            <translation>Wachtwoord moet bevatten:</translation>
        </message>
        <message id="TfrmFileProps.chkboxLowercase">
            <source>Lowercase</source>
            <translation>Kleine letters</translation>
        </message>
        <message id="TfrmFileProps.ChkBoxUppercase">
            <source>Uppercase</source>
            <translation>Hoofdletters</translation>
        </message>
        <message id="TfrmFileProps.chkBoxNumbers">
            <source>Numbers</source>
            <translation>Cijfers</translation>
        </message>
        <message id="TfrmFileProps.chkBoxSpecialChr">
            <source>Special</source>
            <translation>Speciaal</translation>
        </message>
        <message id="TfrmFileProps.rbAllSymbolGroups">
            <source>All selected character types</source>
            <translation>Alle gekozen tekentypen</translation>
        </message>
        <message id="TfrmFileProps.rbAtLeastSymbols">
            <source>At least </source>
            <translation>Minstens </translation>
        </message>
        <message id="TfrmFileProps.lblOfSelected">
            <source>of the selected character types</source>
            <translation>van de gekozen tekentypen</translation>
        </message>
        <message id="TfrmFileProps.lblMinLength">
            <source>Minimum length:</source>
            <translation>Minimale lengte:</translation>
        </message>
        <message id="TfrmFileProps.lblCharacters">
            <source>characters</source>
            <translation>tekens</translation>
        </message>
        <message id="TfrmFileProps.chkDictionary">
            <source>Check password resistance to dictionary attacks</source>
            <translation>Weerstand tegen woordenboekaanvallen controleren</translation>
        </message>
        <message id="TfrmFileProps.ckbViewAsText">
            <source>Passwords hidden by default</source>
            <translation>Wachtwoorden standaard verborgen</translation>
        </message>
        <message id="TfrmFileProps.lblComment">
            <source>Comment:</source>
            <translation>Opmerking:</translation>
        </message>
        <message id="TfrmFileProps.lblHint">
            <source>Hint:</source>
            <translation>Hint:</translation>
        </message>
        <message id="TfrmFileProps.grpEntries">
            <source> Supported entry types:</source>
            <translation> Ondersteunde itemtypen:</translation>
        </message>
        <message id="TfrmFileProps.grpBackupLocations">
            <source> Remote backup locations: </source>
            <translation> Locaties van de back-ups: </translation>
        </message>
        <message id="TfrmFileProps.rbFTP">
            <source>Server:</source>
            <translation>Server:</translation>
        </message>
        <message id="TfrmFileProps.btnManageServers">
            <source>Manage Servers</source>
            <translation>Servers beheren</translation>
        </message>
        <message id="TfrmFileProps.rbLocal">
            <source>Local System:</source>
            <translation>Lokaal systeem:</translation>
        </message>
        <message id="TfrmFileProps.edtUSBFileRightButton.Hint">
            <source>Browse for a folder</source>
            <translation>Map kiezen</translation>
        </message>
        <message id="TfrmFileProps.grpBackupSettings">
            <source> Remote backup settings: </source>
            <translation> Instellingen van de back-ups: </translation>
        </message>
        <message id="TfrmFileProps.chkCreateAuto">
            <source>Create automatic backup every:</source>
            <translation>Automatische back-up elke:</translation>
        </message>
        <message id="TfrmFileProps.lblInterval">
            <source>days</source>
            <translation>dagen</translation>
        </message>
        <message id="TfrmFileProps.btnCreate">
            <source>Create Backup</source>
            <translation>Back-up maken</translation>
        </message>
        <message id="TfrmFileProps.IDS_10">
            <source>Error creating remote backup:</source>
            <translation>Fout bij het maken van de back-up:</translation>
        </message>
        <message id="TfrmFileProps.IDS_11">
            <source>Backup &quot;%s&quot; successfully created.</source>
            <translation>Back-up &quot;%s&quot; is gemaakt.</translation>
        </message>
        <message id="TfrmFileProps.Button1">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmFileProps.Button2">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message id="TfrmFileProps.IDS_0">
            <source>%d folders, %d passwords [%d expired]</source>
            <translation>%d mappen, %d wachtwoorden [%d verlopen]</translation>
        </message>
        <message id="TfrmFileProps.IDS_2">
            <source>Are you sure you want to delete all the history changes?</source>
            <translation>Weet u zeker dat u de hele wijzigingsgeschiedenis wilt verwijderen?</translation>
        </message>
        <message id="TfrmFileProps.IDS_3">
            <source>Are you sure you want to delete all the attachments?</source>
            <translation>Weet u zeker dat u alle bijlagen wilt verwijderen?</translation>
        </message>
        <message id="TfrmFileProps.IDS_4">
            <source>At least one symbol type must be selected!</source>
            <translation>Er moet minstens één tekentype gekozen zijn!</translation>
        </message>
        <message id="TfrmFileProps.IDS_5">
            <source>Are you sure you want to delete all the custom icons?</source>
            <translation>Weet u zeker dat u alle eigen pictogrammen wilt verwijderen?</translation>
        </message>
        <message id="TfrmFileProps.IDS_6">
            <source>%d (%d KB)</source>
            <translation>%d (%d KB)</translation>
        </message>
        <message id="TfrmFileProps.IDS_7">
            <source>Ignored Websites</source>
            <translation>Genegeerde websites</translation>
        </message>
        <message id="TfrmFileProps.IDS_8">
            <source>The browser add-ons are not used with the following sites:</source>
            <translation>De browserinvoegtoepassingen worden op de volgende sites niet gebruikt:</translation>
        </message>
        <message id="TfrmFileProps.IDS_9">
            <source>(Hint: You may use the wildcard * in the URLs.)</source>
            <translation>(Tip: u kunt het jokerteken * in de URL's gebruiken.)</translation>
        </message>
        <message id="TfrmFileProps.IDS_17">
            <source>Not available</source>
            <translation>Niet beschikbaar</translation>
        </message>
        <message id="TfrmFileProps.txtSizeKB">
            <source>%f KB</source>
            <translation>%f KB</translation>
        </message>
        <message id="TfrmFileProps.txtReadOnly">
            <source>[Read Only]</source>
            <translation>[Alleen-lezen]</translation>
        </message>
        <message id="TfrmFileProps.txtNoBackupTarget">
            <source>No backup location is set for this database.</source>
            <translation>Voor deze database is geen back-uplocatie ingesteld.</translation>
        </message>
        <message id="TfrmFileProps.txtPlainFtpBackup">
            <source>Warning: the backup was sent over FTP without encryption.</source>
            <translation>Waarschuwing: de back-up is zonder versleuteling via FTP verzonden.</translation>
        </message>
    </context>
    <context>
        <name>TfrmGlobalFields</name>
        <message id="TfrmGlobalFields.Caption">
            <source>Global fields</source>
            <translation>Globale velden</translation>
        </message>
        <message id="TfrmGlobalFields.acAdd">
            <source>Add</source>
            <translation>Toevoegen</translation>
        </message>
        <message id="TfrmGlobalFields.acEDit">
            <source>Edit</source>
            <translation>Bewerken</translation>
        </message>
        <message id="TfrmGlobalFields.acDelete">
            <source>Delete</source>
            <translation>Verwijderen</translation>
        </message>
        <message id="TfrmGlobalFields.acUp">
            <source>Up</source>
            <translation>Omhoog</translation>
        </message>
        <message id="TfrmGlobalFields.acUp.Hint">
            <source>Move up</source>
            <translation>Omhoog</translation>
        </message>
        <message id="TfrmGlobalFields.acDown">
            <source>Down</source>
            <translation>Omlaag</translation>
        </message>
        <message id="TfrmGlobalFields.acDown.Hint">
            <source>Move down</source>
            <translation>Omlaag</translation>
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
            <translation>Annuleren</translation>
        </message>
        <message id="TfrmGlobalFields.colName">
            <source>Name</source>
            <translation>Naam</translation>
        </message>
        <message id="TfrmGlobalFields.colValue">
            <source>Value</source>
            <translation>Waarde</translation>
        </message>
        <message id="TfrmGlobalFields.IDS_4">
            <source>This will delete the selected custom field (%s). Continue?</source>
            <translation>Het geselecteerde aangepaste veld (%s) wordt verwijderd. Doorgaan?</translation>
        </message>
        <message id="TfrmGlobalFields.IDS_8">
            <source>New field</source>
            <translation>Nieuw veld</translation>
        </message>
    </context>
    <context>
        <name>TfrmGrantAccess</name>
        <message id="TfrmGrantAccess.Caption">
            <source>Grant access</source>
            <translation>Toegang verlenen</translation>
        </message>
        <message id="TfrmGrantAccess.lblHeading">
            <source>Grant access to another user of Norvane Enterprise Server.</source>
            <translation>Toegang verlenen aan een andere gebruiker van Norvane Enterprise Server.</translation>
        </message>
        <message id="TfrmGrantAccess.lblInfo">
            <source>Select a user you want to authorize for the entry, specifying the time limit and access level.</source>
            <translation>Kies de gebruiker die u voor het item wilt machtigen en geef de termijn en het toegangsniveau op.</translation>
        </message>
        <message id="TfrmGrantAccess.colAccount">
            <source>Account</source>
            <translation>Account</translation>
        </message>
        <message id="TfrmGrantAccess.colName">
            <source>Name</source>
            <translation>Naam</translation>
        </message>
        <message id="TfrmGrantAccess.colEmail">
            <source>Email</source>
            <translation>E-mail</translation>
        </message>
        <message id="TfrmGrantAccess.colFullName">
            <source>Full name</source>
            <translation>Volledige naam</translation>
        </message>
        <message id="TfrmGrantAccess.chkValidFrom">
            <source>Valid from:</source>
            <translation>Geldig vanaf:</translation>
        </message>
        <message id="TfrmGrantAccess.chkValidTo">
            <source>Valid to:</source>
            <translation>Geldig tot:</translation>
        </message>
        <message id="TfrmGrantAccess.chkUse">
            <source>Use</source>
            <translation>Gebruiken</translation>
        </message>
        <message id="TfrmGrantAccess.chkRead">
            <source>Read</source>
            <translation>Lezen</translation>
        </message>
        <message id="TfrmGrantAccess.chkModify">
            <source>Modify</source>
            <translation>Wijzigen</translation>
        </message>
        <message id="TfrmGrantAccess.chkDelete">
            <source>Delete</source>
            <translation>Verwijderen</translation>
        </message>
        <message id="TfrmGrantAccess.lblSealHeading">
            <source>Sealed access</source>
            <translation>Verzegelde toegang</translation>
        </message>
        <message id="TfrmGrantAccess.lblSealInfo">
            <source>You can optionally seal the entry. To access a sealed entry for the first time, the user will have to get approval from one of the specified persons.</source>
            <translation>U kunt het item verzegelen. Voor de eerste toegang tot een verzegeld item heeft de gebruiker goedkeuring nodig van een van de opgegeven personen.</translation>
        </message>
        <message id="TfrmGrantAccess.chkSeal">
            <source>Seal access to the object</source>
            <translation>Toegang tot het object verzegelen</translation>
        </message>
        <message id="TfrmGrantAccess.grpApprovers">
            <source> Approval required from one of these users:</source>
            <translation> Goedkeuring nodig van een van deze gebruikers:</translation>
        </message>
        <message id="TfrmGrantAccess.btnAdd">
            <source>Add </source>
            <translation>Toevoegen </translation>
        </message>
        <message id="TfrmGrantAccess.btnDelete">
            <source>Delete</source>
            <translation>Verwijderen</translation>
        </message>
        <message id="TfrmGrantAccess.btnBack">
            <source>&lt; &amp;Back</source>
            <translation>&lt; &amp;Vorige</translation>
        </message>
        <message id="TfrmGrantAccess.bbnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message id="TfrmGrantAccess.IDS_0">
            <source>%s has no Email address defined and will not receive notification. Do you really want to add the user?</source>
            <translation>%s heeft geen e-mailadres en ontvangt geen melding. Wilt u de gebruiker echt toevoegen?</translation>
        </message>
        <message id="TfrmGrantAccess.IDS_3">
            <source>&amp;Next &gt;</source>
            <translation>&amp;Volgende &gt;</translation>
        </message>
        <message id="TfrmGrantAccess.IDS_4">
            <source>&amp;Finish</source>
            <translation>&amp;Voltooien</translation>
        </message>
    </context>
    <context>
        <name>TfrmGroupProps</name>
        <message id="TfrmGroupProps.Caption">
            <source>%s Properties</source>
            <translation>Eigenschappen van %s</translation>
        </message>
        <message id="TfrmGroupProps.lblName">
            <source>Name:</source>
            <translation>Naam:</translation>
        </message>
        <message id="TfrmGroupProps.lblLocationCaption">
            <source>Location:</source>
            <translation>Locatie:</translation>
        </message>
        <message id="TfrmGroupProps.lblContainsCaption">
            <source>Contains:</source>
            <translation>Bevat:</translation>
        </message>
        <message id="TfrmGroupProps.lblCategory">
            <source>Category:</source>
            <translation>Categorie:</translation>
        </message>
        <message id="TfrmGroupProps.lblComments">
            <source>Comments:</source>
            <translation>Opmerkingen:</translation>
        </message>
        <message id="TfrmGroupProps.btnChangeIcon">
            <source>Change icon</source>
            <translation>Pictogram wijzigen</translation>
        </message>
        <message id="TfrmGroupProps.btnDefIcon">
            <source>Reset icon</source>
            <translation>Pictogram herstellen</translation>
        </message>
        <message id="TfrmGroupProps.btnSelCat">
            <source>Select</source>
            <translation>Kiezen</translation>
        </message>
        <message id="TfrmGroupProps.bbnOk">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmGroupProps.bbnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message id="TfrmGroupProps.IDS_0">
            <source>%d folders, %d passwords [%d expired]</source>
            <translation>%d mappen, %d wachtwoorden [%d verlopen]</translation>
        </message>
        <message id="TfrmGroupProps.IDS_1">
            <source>The following parameter is being changed:
  Category
Would you like to apply the change to all sub-items?</source>
            <translation>De volgende parameter wordt gewijzigd:
  Categorie
Wilt u de wijziging op alle onderliggende items toepassen?</translation>
        </message>
        <message id="TfrmGroupProps.IDS_2">
            <source>Edit categories</source>
            <translation>Categorieën bewerken</translation>
        </message>
        <message id="TfrmGroupProps.IDS_3">
            <source>Categories</source>
            <translation>Categorieën</translation>
        </message>
        <message id="TfrmGroupProps.IDS_3a">
            <source>Error updating item on server.</source>
            <translation>Fout bij het bijwerken van het item op de server.</translation>
        </message>
    </context>
    <context>
        <name>TfrmHTMLReport</name>
        <message id="TfrmHTMLReport.Caption">
            <source>Print Entries</source>
            <translation>Items afdrukken</translation>
        </message>
        <message id="TfrmHTMLReport.IDS_5">
            <source>Attachment:</source>
            <translation>Bijlage:</translation>
        </message>
        <message id="TfrmHTMLReport.IDS_6">
            <source>Page %d of %d</source>
            <translation>Pagina %d van %d</translation>
        </message>
        <message id="TfrmHTMLReport.strSUsername">
            <source>User name</source>
            <translation>Gebruikersnaam</translation>
        </message>
        <message id="TfrmHTMLReport.strSPassword">
            <source>Password</source>
            <translation>Wachtwoord</translation>
        </message>
        <message id="TfrmHTMLReport.strSLastModified">
            <source>Last modified:</source>
            <translation>Laatst gewijzigd:</translation>
        </message>
        <message id="TfrmHTMLReport.strSExpiryDate">
            <source>Expiry date:</source>
            <translation>Vervaldatum:</translation>
        </message>
        <message id="TfrmHTMLReport.strSImportance">
            <source>Importance:</source>
            <translation>Belang:</translation>
        </message>
        <message id="TfrmHTMLReport.strSComments">
            <source>Comments:</source>
            <translation>Opmerkingen:</translation>
        </message>
        <message id="TfrmHTMLReport.strSCategory">
            <source>Category:</source>
            <translation>Categorie:</translation>
        </message>
        <message id="TfrmHTMLReport.strSTags">
            <source>Tags:</source>
            <translation>Tags:</translation>
        </message>
        <message id="TfrmHTMLReport.strSAuthor">
            <source>Author:</source>
            <translation>Auteur:</translation>
        </message>
        <message id="TfrmHTMLReport.txtUnableToWrite">
            <source>Unable to write to %s</source>
            <translation>Kan niet schrijven naar %s</translation>
        </message>
        <message id="TfrmHTMLReport.txtNoPrinter">
            <source>No printer driver is currently installed.</source>
            <translation>Er is momenteel geen printerstuurprogramma geïnstalleerd.</translation>
        </message>
        <message id="TfrmHTMLReport.txtPrinterFailed">
            <source>The printer could not print the pages.</source>
            <translation>De printer kon de pagina's niet afdrukken.</translation>
        </message>
        <message id="TfrmHTMLReport.txtPdfFiles">
            <source>PDF files (*.pdf)</source>
            <translation>PDF-bestanden (*.pdf)</translation>
        </message>
        <message id="TfrmHTMLReport.grpEntries">
            <source>Print entries</source>
            <translation>Items afdrukken</translation>
        </message>
        <message id="TfrmHTMLReport.grpFields">
            <source>Print fields</source>
            <translation>Velden afdrukken</translation>
        </message>
        <message id="TfrmHTMLReport.rbPrintAll">
            <source>All passwords</source>
            <translation>Alle wachtwoorden</translation>
        </message>
        <message id="TfrmHTMLReport.rbPrintSelected">
            <source>Selected passwords:</source>
            <translation>Geselecteerde wachtwoorden:</translation>
        </message>
        <message id="TfrmHTMLReport.chkRecursive">
            <source>Include sub-folders</source>
            <translation>Submappen opnemen</translation>
        </message>
        <message id="TfrmHTMLReport.colName">
            <source>Name</source>
            <translation>Naam</translation>
        </message>
        <message id="TfrmHTMLReport.lblSortColumn">
            <source>Ordered by:</source>
            <translation>Gesorteerd op:</translation>
        </message>
        <message id="TfrmHTMLReport.lblSortOrder">
            <source>Direction:</source>
            <translation>Richting:</translation>
        </message>
        <message id="TfrmHTMLReport.sort0">
            <source>Description</source>
            <translation>Beschrijving</translation>
        </message>
        <message id="TfrmHTMLReport.sort1">
            <source>Importance</source>
            <translation>Belang</translation>
        </message>
        <message id="TfrmHTMLReport.sort2">
            <source>Password</source>
            <translation>Wachtwoord</translation>
        </message>
        <message id="TfrmHTMLReport.sort3">
            <source>Modification Date</source>
            <translation>Wijzigingsdatum</translation>
        </message>
        <message id="TfrmHTMLReport.sort4">
            <source>Expiration Date</source>
            <translation>Vervaldatum</translation>
        </message>
        <message id="TfrmHTMLReport.sort5">
            <source>User Name</source>
            <translation>Gebruikersnaam</translation>
        </message>
        <message id="TfrmHTMLReport.sort6">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmHTMLReport.sort7">
            <source>Comment</source>
            <translation>Opmerking</translation>
        </message>
        <message id="TfrmHTMLReport.sort8">
            <source>Category</source>
            <translation>Categorie</translation>
        </message>
        <message id="TfrmHTMLReport.txtAscending">
            <source>ascending</source>
            <translation>oplopend</translation>
        </message>
        <message id="TfrmHTMLReport.txtDescending">
            <source>descending</source>
            <translation>aflopend</translation>
        </message>
        <message id="TfrmHTMLReport.tbCheckAll">
            <source>Check All</source>
            <translation>Alles aanvinken</translation>
        </message>
        <message id="TfrmHTMLReport.tbUncheckAll">
            <source>Uncheck All</source>
            <translation>Alles uitvinken</translation>
        </message>
        <message id="TfrmHTMLReport.TBXItem3">
            <source>Invert Selection</source>
            <translation>Selectie omkeren</translation>
        </message>
        <message id="TfrmHTMLReport.tbxIcons">
            <source>Icons</source>
            <translation>Pictogrammen</translation>
        </message>
        <message id="TfrmHTMLReport.tbxSmallIcons">
            <source>Small Icons</source>
            <translation>Kleine pictogrammen</translation>
        </message>
        <message id="TfrmHTMLReport.tbxList">
            <source>List</source>
            <translation>Lijst</translation>
        </message>
        <message id="TfrmHTMLReport.tbxDetails">
            <source>Details</source>
            <translation>Details</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxDescription">
            <source>Description</source>
            <translation>Beschrijving</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxImportance">
            <source>Importance</source>
            <translation>Belang</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxPass">
            <source>Password</source>
            <translation>Wachtwoord</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxCreation">
            <source>Last modified</source>
            <translation>Laatst gewijzigd</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxExpiry">
            <source>Expiry date</source>
            <translation>Vervaldatum</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxUser">
            <source>User name</source>
            <translation>Gebruikersnaam</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxUrl">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxComment">
            <source>Comment</source>
            <translation>Opmerking</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxCategory">
            <source>Category</source>
            <translation>Categorie</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxCustomFields">
            <source>Custom Fields</source>
            <translation>Aangepaste velden</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxTANs">
            <source>TANs</source>
            <translation>TAN's</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxAttachments">
            <source>Attachments</source>
            <translation>Bijlagen</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxType">
            <source>Type</source>
            <translation>Type</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxLastAccessed">
            <source>Last accessed</source>
            <translation>Laatst geopend</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxTags">
            <source>Tags</source>
            <translation>Tags</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxAuthor">
            <source>Author</source>
            <translation>Auteur</translation>
        </message>
        <message id="TfrmHTMLReport.grpGeneral">
            <source>General</source>
            <translation>Algemeen</translation>
        </message>
        <message id="TfrmHTMLReport.lblTitle">
            <source>Title:</source>
            <translation>Titel:</translation>
        </message>
        <message id="TfrmHTMLReport.rbPortrait">
            <source>Portrait orientation</source>
            <translation>Staand</translation>
        </message>
        <message id="TfrmHTMLReport.rbLandscape">
            <source>Landscape orientation</source>
            <translation>Liggend</translation>
        </message>
        <message id="TfrmHTMLReport.grpMargins">
            <source>Margins (mm)</source>
            <translation>Marges (mm)</translation>
        </message>
        <message id="TfrmHTMLReport.lblLeft">
            <source>Left:</source>
            <translation>Links:</translation>
        </message>
        <message id="TfrmHTMLReport.lblTop">
            <source>Top:</source>
            <translation>Boven:</translation>
        </message>
        <message id="TfrmHTMLReport.lblRight">
            <source>Right:</source>
            <translation>Rechts:</translation>
        </message>
        <message id="TfrmHTMLReport.lblBottom">
            <source>Bottom:</source>
            <translation>Onder:</translation>
        </message>
        <message id="TfrmHTMLReport.grpFonts">
            <source>Fonts</source>
            <translation>Lettertypen</translation>
        </message>
        <message id="TfrmHTMLReport.lblTitleFont">
            <source>Title:</source>
            <translation>Titel:</translation>
        </message>
        <message id="TfrmHTMLReport.lblGroupsFont">
            <source>Folders:</source>
            <translation>Mappen:</translation>
        </message>
        <message id="TfrmHTMLReport.lblEntriesFont">
            <source>Entries:</source>
            <translation>Items:</translation>
        </message>
        <message id="TfrmHTMLReport.txtClickFont">
            <source>Click here to change the font.</source>
            <translation>Klik hier om het lettertype te wijzigen.</translation>
        </message>
        <message id="TfrmHTMLReport.btnPrint">
            <source>Print</source>
            <translation>Afdrukken</translation>
        </message>
        <message id="TfrmHTMLReport.btnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message id="TfrmHTMLReport.acFirst">
            <source>First</source>
            <translation>Eerste</translation>
        </message>
        <message id="TfrmHTMLReport.acFirst.Hint">
            <source>First page</source>
            <translation>Eerste pagina</translation>
        </message>
        <message id="TfrmHTMLReport.acPrevious">
            <source>Previous page</source>
            <translation>Vorige pagina</translation>
        </message>
        <message id="TfrmHTMLReport.acPrevious.Hint">
            <source>Previous page</source>
            <translation>Vorige pagina</translation>
        </message>
        <message id="TfrmHTMLReport.acNext">
            <source>Next</source>
            <translation>Volgende</translation>
        </message>
        <message id="TfrmHTMLReport.acNext.Hint">
            <source>Next page</source>
            <translation>Volgende pagina</translation>
        </message>
        <message id="TfrmHTMLReport.acLast">
            <source>Last</source>
            <translation>Laatste</translation>
        </message>
        <message id="TfrmHTMLReport.acLast.Hint">
            <source>Last page</source>
            <translation>Laatste pagina</translation>
        </message>
        <message id="TfrmHTMLReport.acZoomOut">
            <source>Zoom Out</source>
            <translation>Uitzoomen</translation>
        </message>
        <message id="TfrmHTMLReport.acZoomIn">
            <source>Zoom In</source>
            <translation>Inzoomen</translation>
        </message>
        <message id="TfrmHTMLReport.tbZoom.Hint">
            <source>Zoom</source>
            <translation>Zoom</translation>
        </message>
        <message id="TfrmHTMLReport.txtPageFit">
            <source>Page Fit</source>
            <translation>Hele pagina</translation>
        </message>
        <message id="TfrmHTMLReport.txtPageWidth">
            <source>Page Width</source>
            <translation>Paginabreedte</translation>
        </message>
        <message id="TfrmHTMLReport.acExport">
            <source>Export to PDF</source>
            <translation>Exporteren naar PDF</translation>
        </message>
        <message id="TfrmHTMLReport.acViewContent">
            <source>Content</source>
            <translation>Inhoud</translation>
        </message>
        <message id="TfrmHTMLReport.acViewLayout">
            <source>Layout</source>
            <translation>Opmaak</translation>
        </message>
    </context>
    <context>
        <name>TfrmIgnoreSites</name>
        <message id="TfrmIgnoreSites.Caption">
            <source>Edit List</source>
            <translation>Lijst bewerken</translation>
        </message>
        <message id="TfrmIgnoreSites.acAdd">
            <source>Add</source>
            <translation>Toevoegen</translation>
        </message>
        <message id="TfrmIgnoreSites.acReplace">
            <source>Replace</source>
            <translation>Vervangen</translation>
        </message>
        <message id="TfrmIgnoreSites.acDelete">
            <source>Delete</source>
            <translation>Verwijderen</translation>
        </message>
        <message id="TfrmIgnoreSites.acClear">
            <source>Clear</source>
            <translation>Leegmaken</translation>
        </message>
        <message id="TfrmIgnoreSites.acLoadFromFile">
            <source>Load from file</source>
            <translation>Uit bestand laden</translation>
        </message>
        <message id="TfrmIgnoreSites.acSaveToFile">
            <source>Save to file</source>
            <translation>In bestand opslaan</translation>
        </message>
        <message id="TfrmIgnoreSites.btnOk">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmIgnoreSites.bbnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message id="TfrmIgnoreSites.IDS_Filter">
            <source>Text Files (*.txt *.dat);;Any Files (*)</source>
            <translation>Tekstbestanden (*.txt *.dat);;Alle bestanden (*)</translation>
        </message>
    </context>
    <context>
        <name>TfrmImageLstEditor</name>
        <message id="TfrmImageLstEditor.Caption">
            <source>Select icon</source>
            <translation>Pictogram selecteren</translation>
        </message>
        <message id="TfrmImageLstEditor.TabSheetXP1">
            <source>Standard</source>
            <translation>Standaard</translation>
        </message>
        <message id="TfrmImageLstEditor.TabSheetXP2">
            <source>Custom</source>
            <translation>Aangepast</translation>
        </message>
        <message id="TfrmImageLstEditor.btnAdd">
            <source>Import</source>
            <translation>Importeren</translation>
        </message>
        <message id="TfrmImageLstEditor.btnExport">
            <source>Export</source>
            <translation>Exporteren</translation>
        </message>
        <message id="TfrmImageLstEditor.btnDelete">
            <source>Delete</source>
            <translation>Verwijderen</translation>
        </message>
        <message id="TfrmImageLstEditor.btnClear">
            <source>Clear</source>
            <translation>Wissen</translation>
        </message>
        <message id="TfrmImageLstEditor.Label1">
            <source>View Size:</source>
            <translation>Weergavegrootte:</translation>
        </message>
        <message id="TfrmImageLstEditor.IDS_Large">
            <source>Large</source>
            <translation>Groot</translation>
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
            <translation>Annuleren</translation>
        </message>
        <message id="TfrmImageLstEditor.mifromFiles">
            <source>from Files</source>
            <translation>uit bestanden</translation>
        </message>
        <message id="TfrmImageLstEditor.fromLibrary1">
            <source>from Cache</source>
            <translation>uit de cache</translation>
        </message>
        <message id="TfrmImageLstEditor.fromURL1">
            <source>from URL</source>
            <translation>van URL</translation>
        </message>
        <message id="TfrmImageLstEditor.fromFile1">
            <source>Icons</source>
            <translation>Pictogrammen</translation>
        </message>
        <message id="TfrmImageLstEditor.miExportall">
            <source>Export all</source>
            <translation>Alle exporteren</translation>
        </message>
        <message id="TfrmImageLstEditor.miExportselected">
            <source>Export selected</source>
            <translation>Selectie exporteren</translation>
        </message>
        <message id="TfrmImageLstEditor.IDS_3">
            <source>Error updating image on server.</source>
            <translation>Fout bij het bijwerken van de afbeelding op de server.</translation>
        </message>
        <message id="TfrmImageLstEditor.IDS_7">
            <source>Are you sure you want to delete the selected icon?</source>
            <translation>Weet u zeker dat u het geselecteerde pictogram wilt verwijderen?</translation>
        </message>
        <message id="TfrmImageLstEditor.IDS_8">
            <source>Are you sure you want to delete all custom icons?</source>
            <translation>Weet u zeker dat u alle aangepaste pictogrammen wilt verwijderen?</translation>
        </message>
        <message id="TfrmImageLstEditor.IDS_10">
            <source>Error downloading URL.</source>
            <translation>Fout bij het downloaden van de URL.</translation>
        </message>
        <message id="TfrmImageLstEditor.IDS_13">
            <source>Retrieve Icon</source>
            <translation>Pictogram ophalen</translation>
        </message>
        <message id="TfrmImageLstEditor.IDS_14">
            <source>Enter URL:</source>
            <translation>Voer de URL in:</translation>
        </message>
    </context>
    <context>
        <name>TfrmImportWizard</name>
        <message id="TfrmImportWizard.Caption">
            <source>Import wizard</source>
            <translation>Importwizard</translation>
        </message>
        <message id="TfrmImportWizard.lblWelcome">
            <source>Welcome to the import wizard.</source>
            <translation>Welkom bij de importwizard.</translation>
        </message>
        <message id="TfrmImportWizard.lblWelcomeText">
            <source>This Wizard helps you to import data from an external file.</source>
            <translation>Deze wizard helpt u gegevens uit een extern bestand te importeren.</translation>
        </message>
        <message id="TfrmImportWizard.lblFormat">
            <source>Import format:</source>
            <translation>Importformaat:</translation>
        </message>
        <message id="TfrmImportWizard.lblSource">
            <source>Source file:</source>
            <translation>Bronbestand:</translation>
        </message>
        <message id="TfrmImportWizard.btnBrowse">
            <source>Browse...</source>
            <translation>Bladeren...</translation>
        </message>
        <message id="TfrmImportWizard.lblGroup">
            <source>Target folder:</source>
            <translation>Doelmap:</translation>
        </message>
        <message id="TfrmImportWizard.chkSkipDuplicates">
            <source>Skip duplicates</source>
            <translation>Duplicaten overslaan</translation>
        </message>
        <message id="TfrmImportWizard.lblCSVHead">
            <source>Import CSV file</source>
            <translation>CSV-bestand importeren</translation>
        </message>
        <message id="TfrmImportWizard.lblCSVText">
            <source>Specify import parameters for the selected CSV file</source>
            <translation>Geef de importinstellingen voor het gekozen CSV-bestand op</translation>
        </message>
        <message id="TfrmImportWizard.lblDelimiter">
            <source>Delimiter:</source>
            <translation>Scheidingsteken:</translation>
        </message>
        <message id="TfrmImportWizard.lblQuote">
            <source>Text qualifier:</source>
            <translation>Tekstscheiding:</translation>
        </message>
        <message id="TfrmImportWizard.lblAvailable">
            <source>Available Fields:</source>
            <translation>Beschikbare velden:</translation>
        </message>
        <message id="TfrmImportWizard.lblAssign">
            <source>Assign target and source fields:</source>
            <translation>Doel- en bronvelden koppelen:</translation>
        </message>
        <message id="TfrmImportWizard.colSource">
            <source>Source Field:</source>
            <translation>Bronveld:</translation>
        </message>
        <message id="TfrmImportWizard.colTarget">
            <source>Target Field:</source>
            <translation>Doelveld:</translation>
        </message>
        <message id="TfrmImportWizard.chkFirstLine">
            <source>First line contains field names.</source>
            <translation>Eerste regel bevat veldnamen.</translation>
        </message>
        <message id="TfrmImportWizard.btnClearAssign">
            <source>Clear assignments</source>
            <translation>Koppelingen wissen</translation>
        </message>
        <message id="TfrmImportWizard.lblFinishHead">
            <source>Wizard completed</source>
            <translation>Wizard voltooid</translation>
        </message>
        <message id="TfrmImportWizard.lblResultCaption">
            <source>Import Result:</source>
            <translation>Importresultaat:</translation>
        </message>
        <message id="TfrmImportWizard.lblCountCaption">
            <source>Processed entries:</source>
            <translation>Verwerkte items:</translation>
        </message>
        <message id="TfrmImportWizard.lblInsert">
            <source>Click &quot;Finish&quot; to insert the imported passwords into the current database.</source>
            <translation>Klik op "Voltooien" om de geïmporteerde wachtwoorden in de huidige database in te voegen.</translation>
        </message>
        <message id="TfrmImportWizard.btnBack">
            <source>&lt; &amp;Back</source>
            <translation>&lt; &amp;Vorige</translation>
        </message>
        <message id="TfrmImportWizard.btnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message id="TfrmImportWizard.IDS_0">
            <source>Do you want to quit the Wizard?</source>
            <translation>Wilt u de wizard afsluiten?</translation>
        </message>
        <message id="TfrmImportWizard.IDS_1">
            <source>Finish</source>
            <translation>Voltooien</translation>
        </message>
        <message id="TfrmImportWizard.IDS_2">
            <source>Next &gt;</source>
            <translation>Volgende &gt;</translation>
        </message>
        <message id="TfrmImportWizard.ids_continue">
            <source>Click Next to continue.</source>
            <translation>Klik op Volgende om verder te gaan.</translation>
        </message>
        <message id="TfrmImportWizard.ids_startimport">
            <source>Click Next to start the import.</source>
            <translation>Klik op Volgende om de import te starten.</translation>
        </message>
        <message id="TfrmImportWizard.ID_Import">
            <source>Import passwords...</source>
            <translation>Wachtwoorden importeren...</translation>
        </message>
        <message id="TfrmImportWizard.txtImported">
            <source>Passwords successfully imported!</source>
            <translation>Wachtwoorden met succes geïmporteerd!</translation>
        </message>
        <message id="TfrmImportWizard.IDS_410">
            <source>Not all passwords imported!</source>
            <translation>Niet alle wachtwoorden zijn geïmporteerd!</translation>
        </message>
        <message id="TfrmImportWizard.txtImportError">
            <source>Import Error</source>
            <translation>Importfout</translation>
        </message>
        <message id="TfrmImportWizard.txtFailedHead">
            <source>Import failed</source>
            <translation>Importeren mislukt</translation>
        </message>
        <message id="TfrmImportWizard.txtNothingImported">
            <source>Nothing was imported. Go back to choose another file or format, or close the wizard.</source>
            <translation>Er is niets geïmporteerd. Ga terug om een ander bestand of een andere indeling te kiezen, of sluit de wizard.</translation>
        </message>
        <message id="TfrmImportWizard.txtClose">
            <source>Close</source>
            <translation>Sluiten</translation>
        </message>
        <message id="TfrmImportWizard.IDS_15">
            <source>Error importing passwords on server.</source>
            <translation>Fout bij het importeren van de wachtwoorden op de server.</translation>
        </message>
        <message id="TfrmImportWizard.txtWhereLine">
            <source>(line %d)</source>
            <translation>(regel %d)</translation>
        </message>
        <message id="TfrmImportWizard.txtWhereElement">
            <source>(element %s)</source>
            <translation>(element %s)</translation>
        </message>
        <message id="TfrmImportWizard.txtReading">
            <source>Reading the source file...</source>
            <translation>Het bronbestand wordt gelezen...</translation>
        </message>
        <message id="TfrmImportWizard.txtNoInsertRight">
            <source>You may not add entries to the folder &quot;%s&quot;.</source>
            <translation>U mag geen items toevoegen aan de map "%s".</translation>
        </message>
        <message id="TfrmImportWizard.txtCannotRead">
            <source>The file %s cannot be read.</source>
            <translation>Het bestand %s kan niet worden gelezen.</translation>
        </message>
        <message id="TfrmImportWizard.IDS_3">
            <source>Description</source>
            <translation>Omschrijving</translation>
        </message>
        <message id="TfrmImportWizard.IDS_4">
            <source>Importance</source>
            <translation>Belang</translation>
        </message>
        <message id="TfrmImportWizard.IDS_5">
            <source>Password</source>
            <translation>Wachtwoord</translation>
        </message>
        <message id="TfrmImportWizard.IDS_6">
            <source>Last modified</source>
            <translation>Laatst gewijzigd</translation>
        </message>
        <message id="TfrmImportWizard.IDS_7">
            <source>Expiry Date</source>
            <translation>Vervaldatum</translation>
        </message>
        <message id="TfrmImportWizard.IDS_8">
            <source>User Name</source>
            <translation>Gebruikersnaam</translation>
        </message>
        <message id="TfrmImportWizard.IDS_9">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmImportWizard.IDS_10">
            <source>Comments</source>
            <translation>Opmerkingen</translation>
        </message>
        <message id="TfrmImportWizard.IDS_11">
            <source>Category</source>
            <translation>Categorie</translation>
        </message>
        <message id="TfrmImportWizard.IDS_13">
            <source>High</source>
            <translation>Hoog</translation>
        </message>
        <message id="TfrmImportWizard.IDS_14">
            <source>Low</source>
            <translation>Laag</translation>
        </message>
    </context>
    <context>
        <name>TfrmInternetDlg</name>
        <message id="TfrmInternetDlg.IDS_20">
            <source>Uploading file. Please wait...</source>
            <translation>Bestand wordt geüpload. Even geduld...</translation>
        </message>
        <message id="TfrmInternetDlg.IDS_21">
            <source>Downloading file. Please wait...</source>
            <translation>Bestand wordt gedownload. Even geduld...</translation>
        </message>
        <message id="TfrmInternetDlg.txtListError">
            <source>Error listing directory on server.</source>
            <translation>Fout bij het weergeven van de map op de server.</translation>
        </message>
        <message id="TfrmInternetDlg.txtHostKeyChanged">
            <source>Host fingerprint has changed! Do you still want to connect?</source>
            <translation>De vingerafdruk van de server is gewijzigd! Wilt u toch verbinding maken?</translation>
        </message>
        <message id="TfrmInternetDlg.txtInternet1">
            <source>The database on the server was downloaded by IP %s. The log file indicates that it was NOT downloaded by your computer!</source>
            <translation>De database op de server is gedownload door IP %s. Volgens het logbestand is deze NIET door uw computer gedownload!</translation>
        </message>
        <message id="TfrmInternetDlg.txtInternet2">
            <source>The database on the server was downloaded by IP %s. The log file indicates that it was NOT downloaded by your computer! Are you sure you want to upload the file?</source>
            <translation>De database op de server is gedownload door IP %s. Volgens het logbestand is deze NIET door uw computer gedownload! Weet u zeker dat u het bestand wilt uploaden?</translation>
        </message>
        <message id="TfrmInternetDlg.txtInternet3">
            <source>NOTE: Please make sure NOT to share &quot;Internet files&quot; with multiple users. It was not designed as multi-user environment. If you do share a database with multiple users, your changes may be lost when another user overwrites the file.</source>
            <translation>LET OP: deel &quot;internetbestanden&quot; NIET met meerdere gebruikers. Ze zijn niet bedoeld voor gebruik door meerdere gebruikers. Als u een database met meerdere gebruikers deelt, kunnen uw wijzigingen verloren gaan wanneer een andere gebruiker het bestand overschrijft.</translation>
        </message>
        <message id="TfrmInternetDlg.txtOpenReadOnly">
            <source>Open read-only</source>
            <translation>Alleen-lezen openen</translation>
        </message>
        <message id="TfrmInternetDlg.txtTakeOver">
            <source>Open and take over</source>
            <translation>Openen en overnemen</translation>
        </message>
    </context>
    <context>
        <name>TfrmInternetProfile</name>
        <message id="TfrmInternetProfile.Caption">
            <source>Internet server profile</source>
            <translation>Internetserverprofiel</translation>
        </message>
        <message id="TfrmInternetProfile.lblService">
            <source>Service:</source>
            <translation>Dienst:</translation>
        </message>
        <message id="TfrmInternetProfile.lblProtocol">
            <source>Protocol:</source>
            <translation>Protocol:</translation>
        </message>
        <message id="TfrmInternetProfile.lblHost">
            <source>Address:</source>
            <translation>Adres:</translation>
        </message>
        <message id="TfrmInternetProfile.lblPort">
            <source>Port:</source>
            <translation>Poort:</translation>
        </message>
        <message id="TfrmInternetProfile.lblPath">
            <source>Path:</source>
            <translation>Pad:</translation>
        </message>
        <message id="TfrmInternetProfile.lblUserName">
            <source>Username:</source>
            <translation>Gebruikersnaam:</translation>
        </message>
        <message id="TfrmInternetProfile.lblPassword">
            <source>Password:</source>
            <translation>Wachtwoord:</translation>
        </message>
        <message id="TfrmInternetProfile.chkPassive">
            <source>Passive</source>
            <translation>Passief</translation>
        </message>
        <message id="TfrmInternetProfile.btnAdvanced">
            <source>Advanced...</source>
            <translation>Geavanceerd...</translation>
        </message>
        <message id="TfrmInternetProfile.edtHost.Hint">
            <source>for ex.: ftp.myserver.com</source>
            <translation>bijv.: ftp.mijnserver.nl</translation>
        </message>
        <message id="TfrmInternetProfile.edtPath.Hint">
            <source>for ex.: /Norvane/</source>
            <translation>bijv.: /Norvane/</translation>
        </message>
        <message id="TfrmInternetProfile.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmInternetProfile.btnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
    </context>
    <context>
        <name>TfrmMultipleObjects</name>
        <message id="TfrmMultipleObjects.Caption">
            <source>Multiple Objects Properties</source>
            <translation>Eigenschappen van meerdere objecten</translation>
        </message>
        <message id="TfrmMultipleObjects.tsGeneral">
            <source>General</source>
            <translation>Algemeen</translation>
        </message>
        <message id="TfrmMultipleObjects.lblTypeCaption">
            <source>Type:</source>
            <translation>Type:</translation>
        </message>
        <message id="TfrmMultipleObjects.lblLocationCaption">
            <source>Location:</source>
            <translation>Locatie:</translation>
        </message>
        <message id="TfrmMultipleObjects.lblCategory">
            <source>Category:</source>
            <translation>Categorie:</translation>
        </message>
        <message id="TfrmMultipleObjects.btnSelCat">
            <source>Select...</source>
            <translation>Selecteren...</translation>
        </message>
        <message id="TfrmMultipleObjects.lblImportance">
            <source>Importance:</source>
            <translation>Belang:</translation>
        </message>
        <message id="TfrmMultipleObjects.lblComment">
            <source>Comment:</source>
            <translation>Opmerking:</translation>
        </message>
        <message id="TfrmMultipleObjects.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmMultipleObjects.btnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message id="TfrmMultipleObjects.IDS_High">
            <source>High</source>
            <translation>Hoog</translation>
        </message>
        <message id="TfrmMultipleObjects.IDS_Medium">
            <source>Medium</source>
            <translation>Gemiddeld</translation>
        </message>
        <message id="TfrmMultipleObjects.IDS_Low">
            <source>Low</source>
            <translation>Laag</translation>
        </message>
        <message id="TfrmMultipleObjects.IDS_1a">
            <source>Error locking the item.</source>
            <translation>Fout bij het vergrendelen van het item.</translation>
        </message>
        <message id="TfrmMultipleObjects.IDS_3a">
            <source>Error updating item on server.</source>
            <translation>Fout bij het bijwerken van het item op de server.</translation>
        </message>
        <message id="TfrmMultipleObjects.IDS_5">
            <source>%d objects</source>
            <translation>%d objecten</translation>
        </message>
        <message id="TfrmMultipleObjects.IDS_6">
            <source>All of the type %s</source>
            <translation>Alle van het type %s</translation>
        </message>
        <message id="TfrmMultipleObjects.strSMultipleTypes">
            <source>Multiple types</source>
            <translation>Meerdere typen</translation>
        </message>
        <message id="TfrmMultipleObjects.strSMultipleCategories">
            <source>Multiple categories</source>
            <translation>Meerdere categorieën</translation>
        </message>
        <message id="TfrmMultipleObjects.strSMultipleImportances">
            <source>Multiple importances</source>
            <translation>Meerdere prioriteiten</translation>
        </message>
        <message id="TfrmMultipleObjects.strSMultipleComments">
            <source>Multiple comments</source>
            <translation>Meerdere opmerkingen</translation>
        </message>
        <message id="TfrmMultipleObjects.IDS_2">
            <source>Edit Categories</source>
            <translation>Categorieën bewerken</translation>
        </message>
        <message id="TfrmMultipleObjects.IDS_3">
            <source>Categories</source>
            <translation>Categorieën</translation>
        </message>
    </context>
    <context>
        <name>TfrmNewFile</name>
        <message id="TfrmNewFile.Caption">
            <source>New Database</source>
            <translation>Nieuwe database</translation>
        </message>
        <message id="TfrmNewFile.lblInstruction">
            <source>Specify settings for the new database.</source>
            <translation>Geef de instellingen voor de nieuwe database op.</translation>
        </message>
        <message id="TfrmNewFile.lblListName">
            <source>Database name:</source>
            <translation>Databasenaam:</translation>
        </message>
        <message id="TfrmNewFile.lblAuthenticationType">
            <source>Authentication by:</source>
            <translation>Verificatie met:</translation>
        </message>
        <message id="TfrmNewFile.atPasswordOnly">
            <source>Master password</source>
            <translation>Hoofdwachtwoord</translation>
        </message>
        <message id="TfrmNewFile.atPasswordAndExtKey">
            <source>Master password and key file</source>
            <translation>Hoofdwachtwoord en sleutelbestand</translation>
        </message>
        <message id="TfrmNewFile.atExtKeyOnly">
            <source>Key file</source>
            <translation>Sleutelbestand</translation>
        </message>
        <message id="TfrmNewFile.lblEnterPassword">
            <source>Master password:</source>
            <translation>Hoofdwachtwoord:</translation>
        </message>
        <message id="TfrmNewFile.sbnEnterPassword.Hint">
            <source>Show/Hide Password</source>
            <translation>Wachtwoord tonen/verbergen</translation>
        </message>
        <message id="TfrmNewFile.btnEasyPassword.Hint">
            <source>Generate master password</source>
            <translation>Hoofdwachtwoord genereren</translation>
        </message>
        <message id="TfrmNewFile.lblRetypePassword">
            <source>Re-enter master password:</source>
            <translation>Hoofdwachtwoord herhalen:</translation>
        </message>
        <message id="TfrmNewFile.lblExtKeyFile">
            <source>Key file:</source>
            <translation>Sleutelbestand:</translation>
        </message>
        <message id="TfrmNewFile.btnExtKeyFile.Hint">
            <source>Open key file</source>
            <translation>Sleutelbestand openen</translation>
        </message>
        <message id="TfrmNewFile.btnExtKeyGenerate.Hint">
            <source>Generate key file</source>
            <translation>Sleutelbestand genereren</translation>
        </message>
        <message id="TfrmNewFile.OpenKeyDialog.Filter">
            <source>Key files (*.nvk)|*.nvk|All files (*.*)|*.*</source>
            <translation>Sleutelbestanden (*.nvk)|*.nvk|Alle bestanden (*.*)|*.*</translation>
        </message>
        <message id="TfrmNewFile.lblComments">
            <source>Comment:</source>
            <translation>Opmerking:</translation>
        </message>
        <message id="TfrmNewFile.lblHint">
            <source>Hint for master password:</source>
            <translation>Hint voor het hoofdwachtwoord:</translation>
        </message>
        <message id="TfrmNewFile.chkAdvancedEncryption">
            <source>Advanced encryption</source>
            <translation>Geavanceerde versleuteling</translation>
        </message>
        <message id="TfrmNewFile.IDS_5">
            <source>Hide virtual keyboard</source>
            <translation>Virtueel toetsenbord verbergen</translation>
        </message>
        <message id="TfrmNewFile.IDS_6">
            <source>Show virtual keyboard</source>
            <translation>Virtueel toetsenbord tonen</translation>
        </message>
        <message id="TfrmNewFile.bbnOk">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmNewFile.bbnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message id="TfrmNewFile.ids_Warning">
            <source>Warning!</source>
            <translation>Waarschuwing!</translation>
        </message>
        <message id="TfrmNewFile.txtNoNameFile">
            <source>Please enter a file name.</source>
            <translation>Voer een bestandsnaam in.</translation>
        </message>
        <message id="TfrmNewFile.txtNoPassword">
            <source>Please enter a password.</source>
            <translation>Voer een wachtwoord in.</translation>
        </message>
        <message id="TfrmNewFile.txtLAKNotRetyped">
            <source>The passwords do not match.</source>
            <translation>De wachtwoorden komen niet overeen.</translation>
        </message>
        <message id="TfrmNewFile.txtReplaceList">
            <source>A database with the same name already exists. Do you want to overwrite it?</source>
            <translation>Er bestaat al een database met dezelfde naam. Wilt u deze overschrijven?</translation>
        </message>
        <message id="TfrmNewFile.IDS_280">
            <source>General</source>
            <translation>Algemeen</translation>
        </message>
        <message id="TfrmNewFile.IDS_853">
            <source>Windows</source>
            <translation>Windows</translation>
        </message>
        <message id="TfrmNewFile.IDS_854">
            <source>Private</source>
            <translation>Privé</translation>
        </message>
        <message id="TfrmNewFile.IDS_855">
            <source>Internet</source>
            <translation>Internet</translation>
        </message>
        <message id="TfrmNewFile.IDS_856">
            <source>Home Banking</source>
            <translation>Internetbankieren</translation>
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
            <translation>Eigenschappen van %s</translation>
        </message>
        <message id="TfrmNewModPasswd.txtReadOnly">
            <source>[Read Only]</source>
            <translation>[Alleen-lezen]</translation>
        </message>
        <message id="TfrmNewModPasswd.txtNewPassword">
            <source>New entry</source>
            <translation>Nieuw item</translation>
        </message>
        <message id="TfrmNewModPasswd.ids_Warning">
            <source>Warning</source>
            <translation>Waarschuwing</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_0">
            <source>Please enter description for the entry.</source>
            <translation>Voer een beschrijving voor het item in.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_111">
            <source>Please enter a text.</source>
            <translation>Voer een tekst in.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_82">
            <source>Another entry with the same URL and user name already exists in the database. 
Do you really want to create the new entry?</source>
            <translation>Er bestaat al een ander item met dezelfde URL en gebruikersnaam in de database. 
Wilt u het nieuwe item echt aanmaken?</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_107">
            <source>Could not create the entry on server. Please refresh the view or reconnect to server.</source>
            <translation>Het item kon niet op de server worden aangemaakt. Vernieuw de weergave of maak opnieuw verbinding met de server.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_102">
            <source>The entry has been modified. Are you sure you want to discard the changes?</source>
            <translation>Het item is gewijzigd. Weet u zeker dat u de wijzigingen wilt verwerpen?</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_1a">
            <source>Error locking the item.</source>
            <translation>Fout bij het vergrendelen van het item.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_22">
            <source>&lt;Default Browser&gt;</source>
            <translation>&lt;Standaardbrowser&gt;</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_5A">
            <source>Hide virtual keyboard</source>
            <translation>Virtueel toetsenbord verbergen</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_6A">
            <source>Show virtual keyboard</source>
            <translation>Virtueel toetsenbord tonen</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_86">
            <source>Description</source>
            <translation>Beschrijving</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_87">
            <source>User</source>
            <translation>Gebruiker</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_88">
            <source>Password</source>
            <translation>Wachtwoord</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_89">
            <source>Default URL/File</source>
            <translation>Standaard-URL/bestand</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_105">
            <source>Computer:</source>
            <translation>Computer:</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_117">
            <source>Command line</source>
            <translation>Opdrachtregel</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_95">
            <source>Expires</source>
            <translation>Verloopt</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_96">
            <source>Comments</source>
            <translation>Opmerkingen</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_103">
            <source>Expires on</source>
            <translation>Verloopt op</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_90">
            <source>Category</source>
            <translation>Categorie</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_108">
            <source>Content</source>
            <translation>Inhoud</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_109">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_134">
            <source>Key file</source>
            <translation>Sleutelbestand</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_135">
            <source>Key password</source>
            <translation>Sleutelwachtwoord</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_11">
            <source>Never</source>
            <translation>Nooit</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_85">
            <source>Extend</source>
            <translation>Verlengen</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_116">
            <source>Change icon</source>
            <translation>Pictogram wijzigen</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_118">
            <source>Generate</source>
            <translation>Genereren</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_119">
            <source>Open in browser</source>
            <translation>Openen in browser</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_39">
            <source>%d differences</source>
            <translation>%d verschillen</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_123">
            <source>N/A</source>
            <translation>n.v.t.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_100">
            <source>%d characters</source>
            <translation>%d tekens</translation>
        </message>
        <message id="TfrmNewModPasswd.strSCategory">
            <source>Category:</source>
            <translation>Categorie:</translation>
        </message>
        <message id="TfrmNewModPasswd.strSImportance">
            <source>Importance:</source>
            <translation>Belang:</translation>
        </message>
        <message id="TfrmNewModPasswd.strSHigh">
            <source>High</source>
            <translation>Hoog</translation>
        </message>
        <message id="TfrmNewModPasswd.strSMedium">
            <source>Medium</source>
            <translation>Gemiddeld</translation>
        </message>
        <message id="TfrmNewModPasswd.strSLow">
            <source>Low</source>
            <translation>Laag</translation>
        </message>
        <message id="TfrmNewModPasswd.strSUsername">
            <source>User name</source>
            <translation>Gebruikersnaam</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_Day1">
            <source>1 day</source>
            <translation>1 dag</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_Day5">
            <source>5 days</source>
            <translation>5 dagen</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_Week1">
            <source>1 week</source>
            <translation>1 week</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_Week2">
            <source>2 weeks</source>
            <translation>2 weken</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_Month1">
            <source>1 month</source>
            <translation>1 maand</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_Month3">
            <source>3 months</source>
            <translation>3 maanden</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_Month6">
            <source>6 months</source>
            <translation>6 maanden</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_Year1">
            <source>1 year</source>
            <translation>1 jaar</translation>
        </message>
        <message id="TfrmNewModPasswd.tsGeneral">
            <source>General</source>
            <translation>Algemeen</translation>
        </message>
        <message id="TfrmNewModPasswd.tsAdditional">
            <source>Additional</source>
            <translation>Aanvullend</translation>
        </message>
        <message id="TfrmNewModPasswd.tsURLs">
            <source>URLs</source>
            <translation>URL's</translation>
        </message>
        <message id="TfrmNewModPasswd.tsFields">
            <source>Custom fields</source>
            <translation>Aangepaste velden</translation>
        </message>
        <message id="TfrmNewModPasswd.tsTANs">
            <source>TANs</source>
            <translation>TAN's</translation>
        </message>
        <message id="TfrmNewModPasswd.tsAttachments">
            <source>Attachments</source>
            <translation>Bijlagen</translation>
        </message>
        <message id="TfrmNewModPasswd.tsEncryptedFile">
            <source>Files</source>
            <translation>Bestanden</translation>
        </message>
        <message id="TfrmNewModPasswd.tsHistory">
            <source>History</source>
            <translation>Geschiedenis</translation>
        </message>
        <message id="TfrmNewModPasswd.tsConditional">
            <source>Conditional access</source>
            <translation>Voorwaardelijke toegang</translation>
        </message>
        <message id="TfrmNewModPasswd.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmNewModPasswd.btnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message id="TfrmNewModPasswd.lblVKbd">
            <source>Show virtual keyboard</source>
            <translation>Virtueel toetsenbord tonen</translation>
        </message>
        <message id="TfrmNewModPasswd.chkSecondEye">
            <source>Use a second password</source>
            <translation>Een tweede wachtwoord gebruiken</translation>
        </message>
        <message id="TfrmNewModPasswd.btnSecondEye">
            <source>Change second password</source>
            <translation>Tweede wachtwoord wijzigen</translation>
        </message>
        <message id="TfrmNewModPasswd.lblParamStr">
            <source>Command line parameters:</source>
            <translation>Opdrachtregelparameters:</translation>
        </message>
        <message id="TfrmNewModPasswd.ckbAutoComplete">
            <source>Auto-complete sequence:</source>
            <translation>Automatisch-aanvullen-reeks:</translation>
        </message>
        <message id="TfrmNewModPasswd.btnCompose">
            <source>Compose</source>
            <translation>Samenstellen</translation>
        </message>
        <message id="TfrmNewModPasswd.lblACM">
            <source>Auto-complete method:</source>
            <translation>Methode voor automatisch aanvullen:</translation>
        </message>
        <message id="TfrmNewModPasswd.Label4">
            <source>Browser:</source>
            <translation>Browser:</translation>
        </message>
        <message id="TfrmNewModPasswd.chkDoAddon">
            <source>Use entry with browser add-ons</source>
            <translation>Item gebruiken met browser-add-ons</translation>
        </message>
        <message id="TfrmNewModPasswd.chkSafeMode">
            <source>Protected sign-on in the embedded browser</source>
            <translation>Beveiligde aanmelding in de ingebouwde browser</translation>
        </message>
        <message id="TfrmNewModPasswd.chkMarkAsSafe">
            <source>No password policies for this entry</source>
            <translation>Geen wachtwoordbeleid voor dit item</translation>
        </message>
        <message id="TfrmNewModPasswd.btnWebFormData">
            <source>Web form data...</source>
            <translation>Webformuliergegevens...</translation>
        </message>
        <message id="TfrmNewModPasswd.lblSecret">
            <source>2FA Secret:</source>
            <translation>2FA-geheim:</translation>
        </message>
        <message id="TfrmNewModPasswd.lblTOTP">
            <source>TOTP:</source>
            <translation>TOTP:</translation>
        </message>
        <message id="TfrmNewModPasswd.ACM0">
            <source>Use global settings</source>
            <translation>Algemene instellingen gebruiken</translation>
        </message>
        <message id="TfrmNewModPasswd.ACM1">
            <source>Clipboard I - Paste with Shift+Ins</source>
            <translation>Klembord I - Plakken met Shift+Ins</translation>
        </message>
        <message id="TfrmNewModPasswd.ACM2">
            <source>Clipboard II - Paste with Ctrl+V</source>
            <translation>Klembord II - Plakken met Ctrl+V</translation>
        </message>
        <message id="TfrmNewModPasswd.ACM3">
            <source>Keyboard input simulation</source>
            <translation>Simulatie van toetsenbordinvoer</translation>
        </message>
        <message id="TfrmNewModPasswd.ACM4">
            <source>Multi-Channel Obfuscation</source>
            <translation>Versluiering via meerdere kanalen</translation>
        </message>
        <message id="TfrmNewModPasswd.ACM5">
            <source>Windows Messaging I</source>
            <translation>Windows Messaging I</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_112">
            <source>Warning: old key will be replaced!</source>
            <translation>Waarschuwing: de oude sleutel wordt vervangen!</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_113">
            <source>Enter a new key for 2-Factor Authentication:</source>
            <translation>Voer een nieuwe sleutel in voor tweefactorauthenticatie:</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_97">
            <source>Remove</source>
            <translation>Verwijderen</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_98">
            <source>Remove Second Password</source>
            <translation>Tweede wachtwoord verwijderen</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_99">
            <source>The Second Password is used to prevent uncontrolled access to sensitive information of this Entry. If you remove your Second Password, this Entry will be accessible in normal mode.</source>
            <translation>Het tweede wachtwoord voorkomt ongecontroleerde toegang tot gevoelige gegevens van dit item. Als u het verwijdert, is dit item in de normale modus toegankelijk.</translation>
        </message>
        <message id="TfrmNewModPasswd.lblAssociatedURLs">
            <source>Associate the entry with following URLs and Templates:</source>
            <translation>Het item koppelen aan de volgende URL's en sjablonen:</translation>
        </message>
        <message id="TfrmNewModPasswd.acAddURL">
            <source>Add</source>
            <translation>Toevoegen</translation>
        </message>
        <message id="TfrmNewModPasswd.acDeleteURL">
            <source>Delete</source>
            <translation>Verwijderen</translation>
        </message>
        <message id="TfrmNewModPasswd.acClearURLs">
            <source>Clear</source>
            <translation>Wissen</translation>
        </message>
        <message id="TfrmNewModPasswd.colName">
            <source>Name</source>
            <translation>Naam</translation>
        </message>
        <message id="TfrmNewModPasswd.colValue">
            <source>Value</source>
            <translation>Waarde</translation>
        </message>
        <message id="TfrmNewModPasswd.acAddField">
            <source>Add field</source>
            <translation>Veld toevoegen</translation>
        </message>
        <message id="TfrmNewModPasswd.acEDitField">
            <source>Edit field</source>
            <translation>Veld bewerken</translation>
        </message>
        <message id="TfrmNewModPasswd.acDeleteField">
            <source>Delete field</source>
            <translation>Veld verwijderen</translation>
        </message>
        <message id="TfrmNewModPasswd.acFieldUp">
            <source>Move up</source>
            <translation>Omhoog</translation>
        </message>
        <message id="TfrmNewModPasswd.acFieldDown">
            <source>Move down</source>
            <translation>Omlaag</translation>
        </message>
        <message id="TfrmNewModPasswd.btnMask">
            <source>Mask values</source>
            <translation>Waarden maskeren</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_8">
            <source>New field</source>
            <translation>Nieuw veld</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_4">
            <source>This will delete the selected custom field (%s). Continue?</source>
            <translation>Het geselecteerde aangepaste veld (%s) wordt verwijderd. Doorgaan?</translation>
        </message>
        <message id="TfrmNewModPasswd.colNo">
            <source>No:</source>
            <translation>Nr.:</translation>
        </message>
        <message id="TfrmNewModPasswd.colUsedOn">
            <source>Used On</source>
            <translation>Gebruikt op</translation>
        </message>
        <message id="TfrmNewModPasswd.colAmount">
            <source>Amount</source>
            <translation>Bedrag</translation>
        </message>
        <message id="TfrmNewModPasswd.colCCode">
            <source>Confirmation Code</source>
            <translation>Bevestigingscode</translation>
        </message>
        <message id="TfrmNewModPasswd.colComment">
            <source>Comment</source>
            <translation>Opmerking</translation>
        </message>
        <message id="TfrmNewModPasswd.acAddTAN">
            <source>Add TAN</source>
            <translation>TAN toevoegen</translation>
        </message>
        <message id="TfrmNewModPasswd.acEditTAN">
            <source>Edit TAN</source>
            <translation>TAN bewerken</translation>
        </message>
        <message id="TfrmNewModPasswd.acDeleteTAN">
            <source>Delete TAN</source>
            <translation>TAN verwijderen</translation>
        </message>
        <message id="TfrmNewModPasswd.acMarkAsUsed">
            <source>Mark TAN as used</source>
            <translation>TAN als gebruikt markeren</translation>
        </message>
        <message id="TfrmNewModPasswd.acMarkAsUnused">
            <source>Mark TAN as unused</source>
            <translation>TAN als ongebruikt markeren</translation>
        </message>
        <message id="TfrmNewModPasswd.acImportTANs">
            <source>Import TANs</source>
            <translation>TAN's importeren</translation>
        </message>
        <message id="TfrmNewModPasswd.acExportTANs">
            <source>Export TANs</source>
            <translation>TAN's exporteren</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_17">
            <source>Are you sure you want to delete the selected TAN(s)</source>
            <translation>Weet u zeker dat u de geselecteerde TAN('s) wilt verwijderen</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_40">
            <source>List too long</source>
            <translation>Lijst te lang</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_41">
            <source>Line too long</source>
            <translation>Regel te lang</translation>
        </message>
        <message id="TfrmNewModPasswd.FilterCSV">
            <source>CSV files (*.csv)</source>
            <translation>CSV-bestanden (*.csv)</translation>
        </message>
        <message id="TfrmNewModPasswd.FilterTXT">
            <source>TAN lists (*.txt)</source>
            <translation>TAN-lijsten (*.txt)</translation>
        </message>
        <message id="TfrmNewModPasswd.FilterXML">
            <source>XML files (*.xml)</source>
            <translation>XML-bestanden (*.xml)</translation>
        </message>
        <message id="TfrmNewModPasswd.FilterAll">
            <source>All files (*)</source>
            <translation>Alle bestanden (*)</translation>
        </message>
        <message id="TfrmNewModPasswd.colPath">
            <source>Path on Disk</source>
            <translation>Pad op schijf</translation>
        </message>
        <message id="TfrmNewModPasswd.colModified">
            <source>Last modified</source>
            <translation>Laatst gewijzigd</translation>
        </message>
        <message id="TfrmNewModPasswd.colSize">
            <source>Size</source>
            <translation>Grootte</translation>
        </message>
        <message id="TfrmNewModPasswd.acAddEntry">
            <source>Add attachment</source>
            <translation>Bijlage toevoegen</translation>
        </message>
        <message id="TfrmNewModPasswd.acDeleteEntry">
            <source>Delete attachment</source>
            <translation>Bijlage verwijderen</translation>
        </message>
        <message id="TfrmNewModPasswd.acEraseFile">
            <source>Delete from Disk</source>
            <translation>Van schijf verwijderen</translation>
        </message>
        <message id="TfrmNewModPasswd.acSaveToFile">
            <source>Extract to Disk</source>
            <translation>Uitpakken naar schijf</translation>
        </message>
        <message id="TfrmNewModPasswd.acOpenEntry">
            <source>Open with default program</source>
            <translation>Openen met standaardprogramma</translation>
        </message>
        <message id="TfrmNewModPasswd.acOpenInternal">
            <source>Open with Internal Viewer</source>
            <translation>Openen met interne viewer</translation>
        </message>
        <message id="TfrmNewModPasswd.acEncFileAdd">
            <source>Add file</source>
            <translation>Bestand toevoegen</translation>
        </message>
        <message id="TfrmNewModPasswd.acEncFileDelete">
            <source>Delete file</source>
            <translation>Bestand verwijderen</translation>
        </message>
        <message id="TfrmNewModPasswd.acEncFileDecrypt">
            <source>Decrypt file</source>
            <translation>Bestand ontsleutelen</translation>
        </message>
        <message id="TfrmNewModPasswd.FilterEncrypted">
            <source>Encrypted Files (*.pwde *.pwdz)</source>
            <translation>Versleutelde bestanden (*.pwde *.pwdz)</translation>
        </message>
        <message id="TfrmNewModPasswd.FilterSelfDecrypting">
            <source>Self-Decrypting Files (*.exe)</source>
            <translation>Zelfontsleutelende bestanden (*.exe)</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_9">
            <source>Attachments not supported on the Server anymore!Please replace them with the new entry type &quot;Document&quot;.</source>
            <translation>Bijlagen worden niet meer ondersteund op de server! Vervang ze door het nieuwe itemtype &quot;Document&quot;.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_23">
            <source>Attachments are deprecated and cannot exceed 250 KB in size. Please use instead of attachments the new entry type &quot;Document&quot;.</source>
            <translation>Bijlagen zijn verouderd en mogen niet groter zijn dan 250 KB. Gebruik in plaats daarvan het nieuwe itemtype &quot;Document&quot;.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_16">
            <source>Error loading attachment.</source>
            <translation>Fout bij het laden van de bijlage.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_18">
            <source>Delete</source>
            <translation>Verwijderen</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_19">
            <source>Do not delete</source>
            <translation>Niet verwijderen</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_21">
            <source>Are you sure you want to delete the selected entry?</source>
            <translation>Weet u zeker dat u het geselecteerde item wilt verwijderen?</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_24">
            <source>Attachment &quot;%s&quot; will be deleted.</source>
            <translation>Bijlage &quot;%s&quot; wordt verwijderd.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_25">
            <source>Are you sure you want to delete the selected entries?</source>
            <translation>Weet u zeker dat u de geselecteerde items wilt verwijderen?</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_26">
            <source>%d attachments will be deleted.</source>
            <translation>%d bijlagen worden verwijderd.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_29">
            <source>Are you sure you want to delete the selected file(s) from disk?</source>
            <translation>Weet u zeker dat u de geselecteerde bestanden van de schijf wilt verwijderen?</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_30">
            <source>File &quot;%s&quot; will be deleted.</source>
            <translation>Bestand &quot;%s&quot; wordt verwijderd.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_31">
            <source>%d files will be deleted.</source>
            <translation>%d bestanden worden verwijderd.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_32">
            <source>Erase from disk securely</source>
            <translation>Veilig van schijf wissen</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_33">
            <source>Error deleting file from disk.</source>
            <translation>Fout bij het verwijderen van het bestand van de schijf.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_34">
            <source>%d files have been deleted from disk.</source>
            <translation>%d bestanden zijn van de schijf verwijderd.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_80">
            <source>Note: This attachment is too big.Please use the new type &quot;Document&quot; to store this file.</source>
            <translation>Let op: deze bijlage is te groot. Gebruik het nieuwe type &quot;Document&quot; om dit bestand op te slaan.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_SelectFolder">
            <source>Select folder to save attachments to:</source>
            <translation>Kies de map waarin de bijlagen worden opgeslagen:</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_35">
            <source>Do you want to replace the existing file &quot;%s&quot;?</source>
            <translation>Wilt u het bestaande bestand &quot;%s&quot; vervangen?</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_36">
            <source>Error saving attachment.</source>
            <translation>Fout bij het opslaan van de bijlage.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_37">
            <source>%d attachments have been saved on disk.</source>
            <translation>%d bijlagen zijn op de schijf opgeslagen.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_48a">
            <source>Note that the extracted file(s) will remain on the disk in unprotected form!</source>
            <translation>Let op: de uitgepakte bestanden blijven onbeveiligd op de schijf staan!</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_38">
            <source>Open containing folder</source>
            <translation>Map openen</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_54">
            <source>Error opening the attached file.</source>
            <translation>Fout bij het openen van het bijgevoegde bestand.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_58">
            <source>Replace</source>
            <translation>Vervangen</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_59">
            <source>Temporary</source>
            <translation>Tijdelijk</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_61">
            <source>File &quot;%s&quot; exists in the original location.</source>
            <translation>Bestand &quot;%s&quot; bestaat op de oorspronkelijke locatie.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_61A">
            <source>Do you want to replace the existing file or open the attachment in a temporary folder?</source>
            <translation>Wilt u het bestaande bestand vervangen of de bijlage in een tijdelijke map openen?</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_10a">
            <source>Could not find an icon to download.</source>
            <translation>Er is geen pictogram gevonden om te downloaden.</translation>
        </message>
        <message id="TfrmNewModPasswd.colVersion">
            <source>Version</source>
            <translation>Versie</translation>
        </message>
        <message id="TfrmNewModPasswd.colChanges">
            <source>Changes</source>
            <translation>Wijzigingen</translation>
        </message>
        <message id="TfrmNewModPasswd.colAuthor">
            <source>Author</source>
            <translation>Auteur</translation>
        </message>
        <message id="TfrmNewModPasswd.lblKeepHistory">
            <source>History:</source>
            <translation>Geschiedenis:</translation>
        </message>
        <message id="TfrmNewModPasswd.KeepHistory0">
            <source>Do not keep history</source>
            <translation>Geen geschiedenis bijhouden</translation>
        </message>
        <message id="TfrmNewModPasswd.KeepHistory1">
            <source>Keep changes history</source>
            <translation>Wijzigingsgeschiedenis bijhouden</translation>
        </message>
        <message id="TfrmNewModPasswd.KeepHistory2">
            <source>Use global settings</source>
            <translation>Algemene instellingen gebruiken</translation>
        </message>
        <message id="TfrmNewModPasswd.acDeleteVersion">
            <source>Delete</source>
            <translation>Verwijderen</translation>
        </message>
        <message id="TfrmNewModPasswd.acRestoreVersion">
            <source>Restore</source>
            <translation>Herstellen</translation>
        </message>
        <message id="TfrmNewModPasswd.acCompare">
            <source>View Differences</source>
            <translation>Verschillen bekijken</translation>
        </message>
        <message id="TfrmNewModPasswd.txtWanttoDelete">
            <source>Do you want to delete the selected item(s)?</source>
            <translation>Wilt u de geselecteerde item(s) verwijderen?</translation>
        </message>
        <message id="TfrmNewModPasswd.acSelectIcon">
            <source>Select Icon...</source>
            <translation>Pictogram kiezen...</translation>
        </message>
        <message id="TfrmNewModPasswd.acLoadIconURL">
            <source>Load from URL</source>
            <translation>Laden vanaf URL</translation>
        </message>
        <message id="TfrmNewModPasswd.acResetIcon">
            <source>Reset Icon</source>
            <translation>Pictogram herstellen</translation>
        </message>
        <message id="TfrmNewModPasswd.chkShowWarning">
            <source>Show the warning message on access</source>
            <translation>Waarschuwing tonen bij toegang</translation>
        </message>
        <message id="TfrmNewModPasswd.lblWarningLevel">
            <source>Warning level:</source>
            <translation>Waarschuwingsniveau:</translation>
        </message>
        <message id="TfrmNewModPasswd.rbWarningLevel1">
            <source>Informational (popup notification )</source>
            <translation>Informatief (pop-upmelding )</translation>
        </message>
        <message id="TfrmNewModPasswd.rbWarningLevel3">
            <source>Major (modal message box)</source>
            <translation>Belangrijk (modaal berichtvenster)</translation>
        </message>
        <message id="TfrmNewModPasswd.rbWarningLevel4">
            <source>Critical (modal dialog box with the verification text):</source>
            <translation>Kritiek (modaal dialoogvenster met de verificatietekst):</translation>
        </message>
        <message id="TfrmNewModPasswd.chkServerRqrd">
            <source>Allow access only while connected to the server</source>
            <translation>Toegang alleen toestaan met verbinding met de server</translation>
        </message>
    </context>
    <context>
        <name>TfrmOldPasswords</name>
        <message id="TfrmOldPasswords.Caption">
            <source>Clean-Up Passwords</source>
            <translation>Wachtwoorden opschonen</translation>
        </message>
        <message id="TfrmOldPasswords.lblInfo">
            <source>Set the desired filter options to find required entries. Then select the corresponding entries and select the desired actions.</source>
            <translation>Stel de gewenste filteropties in om de gezochte items te vinden. Vink daarna de betreffende items aan en kies de gewenste acties.</translation>
        </message>
        <message id="TfrmOldPasswords.chkShowExpired">
            <source>Show entries expired before:</source>
            <translation>Items tonen die verlopen zijn voor:</translation>
        </message>
        <message id="TfrmOldPasswords.chkShowNeverUsed">
            <source>Never used entries</source>
            <translation>Nooit gebruikte items</translation>
        </message>
        <message id="TfrmOldPasswords.chkAttachments">
            <source>With attachments, bigger than (KB):</source>
            <translation>Met bijlagen, groter dan (KB):</translation>
        </message>
        <message id="TfrmOldPasswords.chkWithHistory">
            <source>With History</source>
            <translation>Met geschiedenis</translation>
        </message>
        <message id="TfrmOldPasswords.chkShowNotUsed">
            <source>Entries not used after:</source>
            <translation>Items niet gebruikt na:</translation>
        </message>
        <message id="TfrmOldPasswords.chkWithIcon">
            <source>With custom icon</source>
            <translation>Met eigen pictogram</translation>
        </message>
        <message id="TfrmOldPasswords.rbAND">
            <source>AND</source>
            <translation>EN</translation>
        </message>
        <message id="TfrmOldPasswords.rbOR">
            <source>OR</source>
            <translation>OF</translation>
        </message>
        <message id="TfrmOldPasswords.chkAll">
            <source>All</source>
            <translation>Alle</translation>
        </message>
        <message id="TfrmOldPasswords.acModify">
            <source>Edit</source>
            <translation>Bewerken</translation>
        </message>
        <message id="TfrmOldPasswords.acModify.Hint">
            <source>Modifies the selected password</source>
            <translation>Wijzigt het geselecteerde wachtwoord</translation>
        </message>
        <message id="TfrmOldPasswords.acDelete">
            <source>Delete</source>
            <translation>Verwijderen</translation>
        </message>
        <message id="TfrmOldPasswords.acDelete.Hint">
            <source>Deletes selected item(s) from the list</source>
            <translation>Verwijdert de geselecteerde items uit de lijst</translation>
        </message>
        <message id="TfrmOldPasswords.acDeleteAttach">
            <source>Delete Attachments</source>
            <translation>Bijlagen verwijderen</translation>
        </message>
        <message id="TfrmOldPasswords.acDeleteAttach.Hint">
            <source>Deletes file attachments from the selected entry</source>
            <translation>Verwijdert de bijlagen van het geselecteerde item</translation>
        </message>
        <message id="TfrmOldPasswords.acDeleteHistory">
            <source>Delete History</source>
            <translation>Geschiedenis verwijderen</translation>
        </message>
        <message id="TfrmOldPasswords.acDeleteHistory.Hint">
            <source>Clear history of the selected entries</source>
            <translation>Geschiedenis van de geselecteerde items wissen</translation>
        </message>
        <message id="TfrmOldPasswords.acResetIcon">
            <source>Reset Icon</source>
            <translation>Pictogram herstellen</translation>
        </message>
        <message id="TfrmOldPasswords.acResetIcon.Hint">
            <source>Resets icon to default for the selected entries</source>
            <translation>Herstelt het standaardpictogram van de geselecteerde items</translation>
        </message>
        <message id="TfrmOldPasswords.acOpenURL">
            <source>Open URL</source>
            <translation>URL openen</translation>
        </message>
        <message id="TfrmOldPasswords.acOpenURL.Hint">
            <source>Opens associated URL or file</source>
            <translation>Opent de gekoppelde URL of het bestand</translation>
        </message>
        <message id="TfrmOldPasswords.acExport">
            <source>Export</source>
            <translation>Exporteren</translation>
        </message>
        <message id="TfrmOldPasswords.acClose">
            <source>Close</source>
            <translation>Sluiten</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_COL0">
            <source>!</source>
            <translation>!</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_COL1">
            <source>Description</source>
            <translation>Beschrijving</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_COL2">
            <source>Modified</source>
            <translation>Gewijzigd</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_COL3">
            <source>Expires on</source>
            <translation>Verloopt op</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_COL4">
            <source>User name</source>
            <translation>Gebruikersnaam</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_COL5">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_COL6">
            <source>Path</source>
            <translation>Pad</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_COL7">
            <source>Last accessed</source>
            <translation>Laatst geopend</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_COL8">
            <source>Frequency of use</source>
            <translation>Gebruiksfrequentie</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_COL9">
            <source>Attachments</source>
            <translation>Bijlagen</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_1a">
            <source>Error locking the item.</source>
            <translation>Fout bij het vergrendelen van het item.</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_2">
            <source>Are you sure you want to delete all file attachments from the selected entries?</source>
            <translation>Weet u zeker dat u alle bijlagen van de geselecteerde items wilt verwijderen?</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_3">
            <source>Are you sure you want to delete changes history for the selected entries?</source>
            <translation>Weet u zeker dat u de wijzigingsgeschiedenis van de geselecteerde items wilt verwijderen?</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_3a">
            <source>Error updating item on server.</source>
            <translation>Fout bij het bijwerken van het item op de server.</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_4">
            <source>Are you sure you want to reset icon for the selected entries?</source>
            <translation>Weet u zeker dat u het pictogram van de geselecteerde items wilt herstellen?</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_7">
            <source>Matching entries: %d of total %d</source>
            <translation>Overeenkomende items: %d van in totaal %d</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_8">
            <source>No matching entries found</source>
            <translation>Geen overeenkomende items gevonden</translation>
        </message>
        <message id="TfrmOldPasswords.txtWanttoDelete">
            <source>Do you want to delete the selected item(s)?</source>
            <translation>Wilt u de geselecteerde item(s) verwijderen?</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_CouldNotDeleteObjects">
            <source>Could not delete one or more objects. Error:</source>
            <translation>Een of meer objecten konden niet worden verwijderd. Fout:</translation>
        </message>
    </context>
    <context>
        <name>TfrmOpenPasswordFile</name>
        <message id="TfrmOpenPasswordFile.IDS_46">
            <source>Norvane has been successfully authorized!</source>
            <translation>Norvane is met succes geautoriseerd!</translation>
        </message>
        <message id="TfrmOpenPasswordFile.IDS_49">
            <source>You can close this browser window and return to %s.</source>
            <translation>U kunt dit browservenster sluiten en terugkeren naar %s.</translation>
        </message>
        <message id="TfrmOpenPasswordFile.IDS_52">
            <source>Failed to get access to the cloud storage.</source>
            <translation>Toegang tot de cloudopslag is mislukt.</translation>
        </message>
        <message id="TfrmOpenPasswordFile.IDS_23">
            <source>Please check your credentials and try again.</source>
            <translation>Controleer uw aanmeldgegevens en probeer het opnieuw.</translation>
        </message>
        <message id="TfrmOpenPasswordFile.IDS_109">
            <source>Please use your default browser in order to authorize access of Norvane to the cloud storage.</source>
            <translation>Gebruik uw standaardbrowser om Norvane toegang tot de cloudopslag te geven.</translation>
        </message>
        <message id="TfrmOpenPasswordFile.txtCloudDownload">
            <source>Downloading file. Please wait...</source>
            <translation>Bestand wordt gedownload. Even geduld...</translation>
        </message>
        <message id="TfrmOpenPasswordFile.txtCloudUpload">
            <source>Uploading file. Please wait...</source>
            <translation>Bestand wordt geüpload. Even geduld...</translation>
        </message>
        <message id="TfrmOpenPasswordFile.txtNoApplication">
            <source>No application registration is set for this cloud storage.</source>
            <translation>Voor deze cloudopslag is geen toepassingsregistratie ingesteld.</translation>
        </message>
        <message id="TfrmOpenPasswordFile.IDS_58">
            <source>Database Manager</source>
            <translation>Databasebeheer</translation>
        </message>
        <message id="TfrmOpenPasswordFile.tsLocal">
            <source>Local System</source>
            <translation>Lokaal systeem</translation>
        </message>
        <message id="TfrmOpenPasswordFile.tsUSB">
            <source>USB Storage Device</source>
            <translation>USB-opslagapparaat</translation>
        </message>
        <message id="TfrmOpenPasswordFile.tsInternet">
            <source>Internet server</source>
            <translation>Internetserver</translation>
        </message>
        <message id="TfrmOpenPasswordFile.tsPWDServer">
            <source>Enterprise Server</source>
            <translation>Bedrijfsserver</translation>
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
            <translation>Recente bestanden</translation>
        </message>
        <message id="TfrmOpenPasswordFile.tsBackups">
            <source>Backups</source>
            <translation>Back-ups</translation>
        </message>
        <message id="TfrmOpenPasswordFile.btnLocal">
            <source>Local System</source>
            <translation>Lokaal systeem</translation>
        </message>
        <message id="TfrmOpenPasswordFile.btnUSB">
            <source>USB Storage Device</source>
            <translation>USB-opslagapparaat</translation>
        </message>
        <message id="TfrmOpenPasswordFile.btnInternet">
            <source>Internet Server</source>
            <translation>Internetserver</translation>
        </message>
        <message id="TfrmOpenPasswordFile.btnServer">
            <source>Enterprise Server</source>
            <translation>Bedrijfsserver</translation>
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
            <translation>Recente bestanden</translation>
        </message>
        <message id="TfrmOpenPasswordFile.SpeedButton10">
            <source>Backups</source>
            <translation>Back-ups</translation>
        </message>
        <message id="TfrmOpenPasswordFile.colName">
            <source>Name</source>
            <translation>Naam</translation>
        </message>
        <message id="TfrmOpenPasswordFile.colModified">
            <source>Last modified</source>
            <translation>Laatst gewijzigd</translation>
        </message>
        <message id="TfrmOpenPasswordFile.colSize">
            <source>Size</source>
            <translation>Grootte</translation>
        </message>
        <message id="TfrmOpenPasswordFile.colRights">
            <source>Rights</source>
            <translation>Rechten</translation>
        </message>
        <message id="TfrmOpenPasswordFile.colComments">
            <source>Comments</source>
            <translation>Opmerkingen</translation>
        </message>
        <message id="TfrmOpenPasswordFile.colLocation">
            <source>Location</source>
            <translation>Locatie</translation>
        </message>
        <message id="TfrmOpenPasswordFile.lblFile">
            <source>File Name:</source>
            <translation>Bestandsnaam:</translation>
        </message>
        <message id="TfrmOpenPasswordFile.btnBrowseLocal">
            <source>Browse...</source>
            <translation>Bladeren...</translation>
        </message>
        <message id="TfrmOpenPasswordFile.btnOK">
            <source>Open</source>
            <translation>Openen</translation>
        </message>
        <message id="TfrmOpenPasswordFile.btnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message id="TfrmOpenPasswordFile.Filter0">
            <source>Norvane Databases (*.pswe)</source>
            <translation>Norvane-databases (*.pswe)</translation>
        </message>
        <message id="TfrmOpenPasswordFile.Filter1">
            <source>All Norvane Databases (*.pswe, *.pswd)</source>
            <translation>Alle Norvane-databases (*.pswe, *.pswd)</translation>
        </message>
        <message id="TfrmOpenPasswordFile.Filter2">
            <source>Old Norvane Files (*.pswx, *.psw8, *.psw7, *.psw6, *.psw)</source>
            <translation>Oude Norvane-bestanden (*.pswx, *.psw8, *.psw7, *.psw6, *.psw)</translation>
        </message>
        <message id="TfrmOpenPasswordFile.Filter3">
            <source>Backups (*.bckd, *.bck, *.bckx)</source>
            <translation>Back-ups (*.bckd, *.bck, *.bckx)</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acFileNew">
            <source>New</source>
            <translation>Nieuw</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acFileNew.Hint">
            <source>New database</source>
            <translation>Nieuwe database</translation>
        </message>
        <message id="TfrmOpenPasswordFile.txtNewNeedsServer">
            <source>Choose an internet server (or add one) to create a new database on it.</source>
            <translation>Kies een internetserver (of voeg er een toe) om er een nieuwe database op aan te maken.</translation>
        </message>
        <message id="TfrmOpenPasswordFile.txtNewReadOnlyServer">
            <source>New databases cannot be created on this server: it can only be read.</source>
            <translation>Op deze server kunnen geen nieuwe databases worden aangemaakt: hij kan alleen worden gelezen.</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acFileDelete">
            <source>Delete</source>
            <translation>Verwijderen</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acFileRefresh">
            <source>Refresh</source>
            <translation>Vernieuwen</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acManageServers">
            <source>Manage servers</source>
            <translation>Servers beheren</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acServerLogin">
            <source>Sign in</source>
            <translation>Aanmelden</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acServerLogoff">
            <source>Sign out</source>
            <translation>Afmelden</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acServerModify">
            <source>Change password</source>
            <translation>Wachtwoord wijzigen</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acRemove">
            <source>Remove</source>
            <translation>Verwijderen</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acRemove.Hint">
            <source>Removes the entry from MRU list</source>
            <translation>Verwijdert het item uit de lijst met recente bestanden</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acRemoveInvalid">
            <source>Remove invalid</source>
            <translation>Ongeldige verwijderen</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acRemoveInvalid.Hint">
            <source>Removes invalid file names from MRU list</source>
            <translation>Verwijdert ongeldige bestandsnamen uit de lijst met recente bestanden</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acBack.Hint">
            <source>Back</source>
            <translation>Terug</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acForward.Hint">
            <source>Forward</source>
            <translation>Vooruit</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acUp.Hint">
            <source>Level up</source>
            <translation>Niveau omhoog</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acBackUSB.Hint">
            <source>Back</source>
            <translation>Terug</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acForwardUSB.Hint">
            <source>Forward</source>
            <translation>Vooruit</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acUpUSB.Hint">
            <source>Level up</source>
            <translation>Niveau omhoog</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acServerCertificate.Hint">
            <source>View Certificate</source>
            <translation>Certificaat weergeven</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acSignInSSO">
            <source>Integrated Windows Authentication</source>
            <translation>Geïntegreerde Windows-verificatie</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acSignInCredentials">
            <source>Sign in with username and password</source>
            <translation>Aanmelden met gebruikersnaam en wachtwoord</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acSignInAzure">
            <source>Azure AD Authentication</source>
            <translation>Azure AD-verificatie</translation>
        </message>
        <message id="TfrmOpenPasswordFile.chkOffline">
            <source>Offline Mode:</source>
            <translation>Offlinemodus:</translation>
        </message>
        <message id="TfrmOpenPasswordFile.txtOffline">
            <source>[Offline]</source>
            <translation>[Offline]</translation>
        </message>
        <message id="TfrmOpenPasswordFile.txtNotAvailable">
            <source>N/A</source>
            <translation>n.v.t.</translation>
        </message>
        <message id="TfrmOpenPasswordFile.ID_NOUSB">
            <source>No removable storage device found!</source>
            <translation>Geen verwisselbaar opslagapparaat gevonden!</translation>
        </message>
        <message id="TfrmOpenPasswordFile.STR_7">
            <source>Delete the selected database?</source>
            <translation>De geselecteerde database verwijderen?</translation>
        </message>
        <message id="TfrmOpenPasswordFile.IDS_CannotDelete">
            <source>The database is currently opened in Norvane. Close the file and try again.</source>
            <translation>De database is momenteel geopend in Norvane. Sluit het bestand en probeer het opnieuw.</translation>
        </message>
        <message id="TfrmOpenPasswordFile.IDS_5">
            <source>Unable to receive the database from server. Error: %s</source>
            <translation>Kan de database niet van de server ontvangen. Fout: %s</translation>
        </message>
        <message id="TfrmOpenPasswordFile.IDS_13">
            <source>No assigned databases found.</source>
            <translation>Geen toegewezen databases gevonden.</translation>
        </message>
        <message id="TfrmOpenPasswordFile.IDS_14">
            <source>Please contact your Norvane Server administrator.</source>
            <translation>Neem contact op met uw Norvane Server-beheerder.</translation>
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
            <translation>Opties</translation>
        </message>
        <message id="TfrmOptions.btnGeneral">
            <source>General</source>
            <translation>Algemeen</translation>
        </message>
        <message id="TfrmOptions.btnActions">
            <source>Actions</source>
            <translation>Acties</translation>
        </message>
        <message id="TfrmOptions.btnHotkeys">
            <source>Hotkeys</source>
            <translation>Sneltoetsen</translation>
        </message>
        <message id="TfrmOptions.btnTopBar">
            <source>Top Bar</source>
            <translation>Bovenbalk</translation>
        </message>
        <message id="TfrmOptions.btnPasswords">
            <source>Passwords</source>
            <translation>Wachtwoorden</translation>
        </message>
        <message id="TfrmOptions.btnSave">
            <source>Save</source>
            <translation>Opslaan</translation>
        </message>
        <message id="TfrmOptions.btnClipboard">
            <source>Clipboard</source>
            <translation>Klembord</translation>
        </message>
        <message id="TfrmOptions.btnLayout">
            <source>Layout</source>
            <translation>Indeling</translation>
        </message>
        <message id="TfrmOptions.btnNetwork">
            <source>Network</source>
            <translation>Netwerk</translation>
        </message>
        <message id="TfrmOptions.btnBrowsers">
            <source>Browsers</source>
            <translation>Browsers</translation>
        </message>
        <message id="TfrmOptions.btnWarnings">
            <source>Warnings</source>
            <translation>Waarschuwingen</translation>
        </message>
        <message id="TfrmOptions.btnRestoreDefault">
            <source>Restore default settings</source>
            <translation>Standaardinstellingen herstellen</translation>
        </message>
        <message id="TfrmOptions.OkBitBtn">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmOptions.CancelBitBtn">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message id="TfrmOptions.acHelp">
            <source>Help</source>
            <translation>Help</translation>
        </message>
        <message id="TfrmOptions.IDS_0">
            <source> - Beginner Mode</source>
            <translation> - Beginnersmodus</translation>
        </message>
        <message id="TfrmOptions.gbPosition">
            <source>Position:</source>
            <translation>Positie:</translation>
        </message>
        <message id="TfrmOptions.gbAppearance">
            <source>Appearance:</source>
            <translation>Weergave:</translation>
        </message>
        <message id="TfrmOptions.rbFloating">
            <source>Floating</source>
            <translation>Zwevend</translation>
        </message>
        <message id="TfrmOptions.rbTopEdge">
            <source>Top screen edge</source>
            <translation>Bovenrand van het scherm</translation>
        </message>
        <message id="TfrmOptions.rbBottomEdge">
            <source>Bottom screen edge</source>
            <translation>Onderrand van het scherm</translation>
        </message>
        <message id="TfrmOptions.chkAlwaysTopLeft">
            <source>Always top left</source>
            <translation>Altijd linksboven</translation>
        </message>
        <message id="TfrmOptions.chkAlwaysOnTop">
            <source>Always on top</source>
            <translation>Altijd op voorgrond</translation>
        </message>
        <message id="TfrmOptions.chkAutoHide">
            <source>Auto hide</source>
            <translation>Automatisch verbergen</translation>
        </message>
        <message id="TfrmOptions.labTopBarMonitor">
            <source>Monitor:</source>
            <translation>Beeldscherm:</translation>
        </message>
        <message id="TfrmOptions.STR_8">
            <source>Monitor #%d</source>
            <translation>Beeldscherm nr. %d</translation>
        </message>
        <message id="TfrmOptions.chkShowBarCaptions">
            <source>Show bar captions</source>
            <translation>Bijschriften van de balk tonen</translation>
        </message>
        <message id="TfrmOptions.rbDefaultColor">
            <source>Use theme colors</source>
            <translation>Themakleuren gebruiken</translation>
        </message>
        <message id="TfrmOptions.rbCustomColor">
            <source>Custom colors:</source>
            <translation>Eigen kleuren:</translation>
        </message>
        <message id="TfrmOptions.lblColorBox1">
            <source>Background color:</source>
            <translation>Achtergrondkleur:</translation>
        </message>
        <message id="TfrmOptions.lblColorBox2">
            <source>Font color:</source>
            <translation>Tekstkleur:</translation>
        </message>
        <message id="TfrmOptions.chkShowFileSelector">
            <source>Show server database selector</source>
            <translation>Keuze van de serverdatabase tonen</translation>
        </message>
        <message id="TfrmOptions.chkLargeTopbarButtons">
            <source>Large icons</source>
            <translation>Grote pictogrammen</translation>
        </message>
        <message id="TfrmOptions.chkSmallTopbarButtons">
            <source>Small icons</source>
            <translation>Kleine pictogrammen</translation>
        </message>
        <message id="TfrmOptions.lblDropDownHeight">
            <source>Length of drop-down lists: </source>
            <translation>Lengte van de keuzelijsten: </translation>
        </message>
        <message id="TfrmOptions.lblTransparency">
            <source>Transparency of bar:</source>
            <translation>Transparantie van de balk:</translation>
        </message>
        <message id="TfrmOptions.lblTransparencyMax">
            <source>max</source>
            <translation>max</translation>
        </message>
        <message id="TfrmOptions.lblFolderWidth">
            <source>Width of Folder field:</source>
            <translation>Breedte van het mapveld:</translation>
        </message>
        <message id="TfrmOptions.lblPasswordWidth">
            <source>Width of Password field:</source>
            <translation>Breedte van het wachtwoordveld:</translation>
        </message>
        <message id="TfrmOptions.lblSearchWidth">
            <source>Width of Search field:</source>
            <translation>Breedte van het zoekveld:</translation>
        </message>
        <message id="TfrmOptions.chkShowSearchBox">
            <source>Show search box</source>
            <translation>Zoekvak tonen</translation>
        </message>
        <message id="TfrmOptions.btnCustomize">
            <source>Customize Top Bar</source>
            <translation>Bovenbalk aanpassen</translation>
        </message>
        <message id="TfrmOptions.gbDisplay">
            <source>Display:</source>
            <translation>Weergave:</translation>
        </message>
        <message id="TfrmOptions.gbExpired">
            <source>Expired entries: </source>
            <translation>Verlopen items: </translation>
        </message>
        <message id="TfrmOptions.gbFont">
            <source>Entries font:</source>
            <translation>Lettertype van de items:</translation>
        </message>
        <message id="TfrmOptions.chkHideExpiredList">
            <source>Hide expired entries from the lists</source>
            <translation>Verlopen items in de lijsten verbergen</translation>
        </message>
        <message id="TfrmOptions.chkHideExpiredSearch">
            <source>Hide expired entries from the search results</source>
            <translation>Verlopen items in de zoekresultaten verbergen</translation>
        </message>
        <message id="TfrmOptions.lblGlobalFontName">
            <source>Font name:</source>
            <translation>Lettertype:</translation>
        </message>
        <message id="TfrmOptions.STR_7">
            <source>Others can see your passwords when you open the main window!</source>
            <translation>Anderen kunnen uw wachtwoorden zien wanneer u het hoofdvenster opent!</translation>
        </message>
        <message id="TfrmOptions.gbServer">
            <source>Enterprise Server:</source>
            <translation>Enterprise Server:</translation>
        </message>
        <message id="TfrmOptions.gbSSL">
            <source>SSL/TLS Settings</source>
            <translation>SSL/TLS-instellingen</translation>
        </message>
        <message id="TfrmOptions.chkReconnectAuto">
            <source>Automatically reconnect on network errors</source>
            <translation>Automatisch opnieuw verbinden bij netwerkfouten</translation>
        </message>
        <message id="TfrmOptions.lblReconnectIntreval">
            <source>Reconnect interval (sec):</source>
            <translation>Interval voor opnieuw verbinden (s):</translation>
        </message>
        <message id="TfrmOptions.lblReconnectAttempts">
            <source>Reconnect attempts:</source>
            <translation>Verbindingspogingen:</translation>
        </message>
        <message id="TfrmOptions.lblServerIPV">
            <source>Internet Protocol version:</source>
            <translation>Versie van het internetprotocol:</translation>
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
            <translation>Standaard aanmeldmodus:</translation>
        </message>
        <message id="TfrmOptions.IDS_SignIn0">
            <source>Integrated Windows Authentication (SSO)</source>
            <translation>Geïntegreerde Windows-verificatie (SSO)</translation>
        </message>
        <message id="TfrmOptions.IDS_SignIn1">
            <source>Sign in with user name and password</source>
            <translation>Aanmelden met gebruikersnaam en wachtwoord</translation>
        </message>
        <message id="TfrmOptions.IDS_SignIn2">
            <source>Azure AD Authentication</source>
            <translation>Azure AD-verificatie</translation>
        </message>
        <message id="TfrmOptions.chkUseSSL">
            <source>Use SSL/TLS connection to Norvane Enterprise Server</source>
            <translation>SSL/TLS-verbinding met Norvane Enterprise Server gebruiken</translation>
        </message>
        <message id="TfrmOptions.chkSSLVerifyPeer">
            <source>Verify Server Certificate</source>
            <translation>Servercertificaat controleren</translation>
        </message>
        <message id="TfrmOptions.gbBrowsers">
            <source>Internet browsers:</source>
            <translation>Internetbrowsers:</translation>
        </message>
        <message id="TfrmOptions.gbAddOns">
            <source>Browser add-ons:</source>
            <translation>Browser-add-ons:</translation>
        </message>
        <message id="TfrmOptions.gbAddOnsOnline">
            <source>Add-ons online:</source>
            <translation>Add-ons online:</translation>
        </message>
        <message id="TfrmOptions.lblBrowser1">
            <source>Default browser (F5):</source>
            <translation>Standaardbrowser (F5):</translation>
        </message>
        <message id="TfrmOptions.btnSelectPrimaryBrowser">
            <source>Custom browsers...</source>
            <translation>Eigen browsers...</translation>
        </message>
        <message id="TfrmOptions.chkAddonFill">
            <source>Auto-fill web forms using add-ons</source>
            <translation>Webformulieren automatisch invullen met add-ons</translation>
        </message>
        <message id="TfrmOptions.chkAddonSuggest">
            <source>Add new passwords from web browsers</source>
            <translation>Nieuwe wachtwoorden uit webbrowsers toevoegen</translation>
        </message>
        <message id="TfrmOptions.chkAddonSelectTopbar">
            <source>Automatically select passwords in top bar</source>
            <translation>Wachtwoorden automatisch selecteren in de bovenbalk</translation>
        </message>
        <message id="TfrmOptions.chkWarnSimilarPasswords">
            <source>Warn about identical entries for different URLs</source>
            <translation>Waarschuwen voor gelijke items bij verschillende URL's</translation>
        </message>
        <message id="TfrmOptions.lblWebSocketPort">
            <source>WebSockets port:</source>
            <translation>WebSockets-poort:</translation>
        </message>
        <message id="TfrmOptions.chkUseAddOnPassword">
            <source>Protect access with a password</source>
            <translation>Toegang beveiligen met een wachtwoord</translation>
        </message>
        <message id="TfrmOptions.btnChnageAddOnPassword">
            <source>Change password</source>
            <translation>Wachtwoord wijzigen</translation>
        </message>
        <message id="TfrmOptions.btnResetAddOnPassword">
            <source>Reset password</source>
            <translation>Wachtwoord herstellen</translation>
        </message>
        <message id="TfrmOptions.IDS_717">
            <source>Are you sure you want to reset the password for incoming connections?</source>
            <translation>Weet u zeker dat u het wachtwoord voor inkomende verbindingen wilt herstellen?</translation>
        </message>
        <message id="TfrmOptions.lblFirefox">
            <source>Mozilla Firefox - Norvane Extension</source>
            <translation>Mozilla Firefox - Norvane-extensie</translation>
        </message>
        <message id="TfrmOptions.lblChrome">
            <source>Google Chrome - Norvane Extension</source>
            <translation>Google Chrome - Norvane-extensie</translation>
        </message>
        <message id="TfrmOptions.lblEdge">
            <source>Microsoft Edge - Norvane Extension</source>
            <translation>Microsoft Edge - Norvane-extensie</translation>
        </message>
        <message id="TfrmOptions.gbWarnings">
            <source>Select warnings to be displayed:</source>
            <translation>Te tonen waarschuwingen kiezen:</translation>
        </message>
        <message id="TfrmOptions.btnCheckAll">
            <source>Check All</source>
            <translation>Alles aanvinken</translation>
        </message>
        <message id="TfrmOptions.btnUncheckAll">
            <source>Uncheck All</source>
            <translation>Alles uitvinken</translation>
        </message>
        <message id="TfrmOptions.gbProgramStart">
            <source>Program Start:</source>
            <translation>Programmastart:</translation>
        </message>
        <message id="TfrmOptions.gbUserInterface">
            <source>User interface:</source>
            <translation>Gebruikersinterface:</translation>
        </message>
        <message id="TfrmOptions.gbUpdate">
            <source> Update settings: </source>
            <translation> Update-instellingen: </translation>
        </message>
        <message id="TfrmOptions.lblStartState">
            <source>Start mode:</source>
            <translation>Startmodus:</translation>
        </message>
        <message id="TfrmOptions.ckbStartLocked">
            <source>Start in locked mode</source>
            <translation>Vergrendeld starten</translation>
        </message>
        <message id="TfrmOptions.ckbLaunchStartup">
            <source>Launch application at session start</source>
            <translation>Programma starten bij het begin van de sessie</translation>
        </message>
        <message id="TfrmOptions.chkStartDelay">
            <source>Delay start for:</source>
            <translation>Start uitstellen met:</translation>
        </message>
        <message id="TfrmOptions.lblStartDelayFormat">
            <source>%d seconds</source>
            <translation>%d seconden</translation>
        </message>
        <message id="TfrmOptions.chkUseLastFileAtStart">
            <source>Open last used database at program start</source>
            <translation>Laatst gebruikte database openen bij het starten</translation>
        </message>
        <message id="TfrmOptions.chkStoreMRU">
            <source>Store lists of used databases and key files</source>
            <translation>Lijsten van gebruikte databases en sleutelbestanden bewaren</translation>
        </message>
        <message id="TfrmOptions.lblLanguage">
            <source>Language:</source>
            <translation>Taal:</translation>
        </message>
        <message id="TfrmOptions.lblTheme">
            <source>Theme:</source>
            <translation>Thema:</translation>
        </message>
        <message id="TfrmOptions.lblColorIcons">
            <source>Icons:</source>
            <translation>Pictogrammen:</translation>
        </message>
        <message id="TfrmOptions.lblUpdateMode">
            <source>Automatic updates:</source>
            <translation>Automatische updates:</translation>
        </message>
        <message id="TfrmOptions.lblUpdateInterval">
            <source>Interval (days):</source>
            <translation>Interval (dagen):</translation>
        </message>
        <message id="TfrmOptions.IDS_StartState0">
            <source>Normal window</source>
            <translation>Normaal venster</translation>
        </message>
        <message id="TfrmOptions.IDS_StartState1">
            <source>Minimized</source>
            <translation>Geminimaliseerd</translation>
        </message>
        <message id="TfrmOptions.IDS_StartState2">
            <source>Top bar</source>
            <translation>Bovenbalk</translation>
        </message>
        <message id="TfrmOptions.IDS_StartState3">
            <source>Remember last state</source>
            <translation>Laatste toestand onthouden</translation>
        </message>
        <message id="TfrmOptions.IDS_Icons0">
            <source>Monochrome</source>
            <translation>Eenkleurig</translation>
        </message>
        <message id="TfrmOptions.IDS_Icons1">
            <source>Colored</source>
            <translation>Gekleurd</translation>
        </message>
        <message id="TfrmOptions.IDS_Update0">
            <source>Download updates and prompt to install</source>
            <translation>Updates downloaden en installatie voorstellen</translation>
        </message>
        <message id="TfrmOptions.IDS_Update1">
            <source>Notify when updates are available</source>
            <translation>Melden wanneer updates beschikbaar zijn</translation>
        </message>
        <message id="TfrmOptions.IDS_Update2">
            <source>Do not check for updates automatically</source>
            <translation>Niet automatisch naar updates zoeken</translation>
        </message>
        <message id="TfrmOptions.gbAutoComplete">
            <source>Auto-complete:</source>
            <translation>Automatisch invullen:</translation>
        </message>
        <message id="TfrmOptions.gbDblClick">
            <source>Double-click actions:</source>
            <translation>Dubbelklikacties:</translation>
        </message>
        <message id="TfrmOptions.gbMinimize">
            <source>Minimize program:</source>
            <translation>Programma minimaliseren:</translation>
        </message>
        <message id="TfrmOptions.gbLock">
            <source>Close database and lock program: </source>
            <translation>Database sluiten en programma vergrendelen: </translation>
        </message>
        <message id="TfrmOptions.gbIncrementalSearch">
            <source>Incremental search:</source>
            <translation>Incrementeel zoeken:</translation>
        </message>
        <message id="TfrmOptions.ckbOpenWeb">
            <source>Open the password's URL first</source>
            <translation>Eerst de URL van het wachtwoord openen</translation>
        </message>
        <message id="TfrmOptions.lblAutoCompletePos">
            <source>Window position:</source>
            <translation>Vensterpositie:</translation>
        </message>
        <message id="TfrmOptions.IDS_Pos0">
            <source>Bottom left</source>
            <translation>Linksonder</translation>
        </message>
        <message id="TfrmOptions.IDS_Pos1">
            <source>Bottom right</source>
            <translation>Rechtsonder</translation>
        </message>
        <message id="TfrmOptions.IDS_Pos2">
            <source>Top right</source>
            <translation>Rechtsboven</translation>
        </message>
        <message id="TfrmOptions.IDS_Pos3">
            <source>Top left</source>
            <translation>Linksboven</translation>
        </message>
        <message id="TfrmOptions.ID_DELAY">
            <source>Auto-complete delay: %d msec</source>
            <translation>Vertraging bij automatisch invullen: %d ms</translation>
        </message>
        <message id="TfrmOptions.lblDblClickAction1">
            <source>Action #1:</source>
            <translation>Actie nr. 1:</translation>
        </message>
        <message id="TfrmOptions.lblDblClickAction2">
            <source>Action #2:</source>
            <translation>Actie nr. 2:</translation>
        </message>
        <message id="TfrmOptions.IDS_Action0">
            <source>&lt;No Action&gt;</source>
            <translation>&lt;Geen actie&gt;</translation>
        </message>
        <message id="TfrmOptions.IDS_Action1">
            <source>Modify password</source>
            <translation>Wachtwoord bewerken</translation>
        </message>
        <message id="TfrmOptions.IDS_Action2">
            <source>Start auto-complete</source>
            <translation>Automatisch invullen starten</translation>
        </message>
        <message id="TfrmOptions.IDS_Action3">
            <source>Open associated URL/file</source>
            <translation>Bijbehorende URL/bestand openen</translation>
        </message>
        <message id="TfrmOptions.IDS_Action4">
            <source>Switch to top bar</source>
            <translation>Naar de bovenbalk overschakelen</translation>
        </message>
        <message id="TfrmOptions.IDS_Action5">
            <source>Copy user name</source>
            <translation>Gebruikersnaam kopiëren</translation>
        </message>
        <message id="TfrmOptions.IDS_Action6">
            <source>Copy password</source>
            <translation>Wachtwoord kopiëren</translation>
        </message>
        <message id="TfrmOptions.IDS_Action7">
            <source>Copy URL</source>
            <translation>URL kopiëren</translation>
        </message>
        <message id="TfrmOptions.CheckBoxAutoMinimize">
            <source>Automatically minimize when the program is inactive for:</source>
            <translation>Automatisch minimaliseren als het programma inactief is gedurende:</translation>
        </message>
        <message id="TfrmOptions.ckbCloseAsMinimize">
            <source>Minimize when the Close button is clicked</source>
            <translation>Minimaliseren bij klikken op Sluiten</translation>
        </message>
        <message id="TfrmOptions.chkMinimizeToTray">
            <source>Minimize to System Tray</source>
            <translation>Minimaliseren naar het systeemvak</translation>
        </message>
        <message id="TfrmOptions.CheckBoxIdleMinimize">
            <source>When the computer is idle for:</source>
            <translation>Wanneer de computer inactief is gedurende:</translation>
        </message>
        <message id="TfrmOptions.chkSessionChangeMinimize">
            <source>When the current user (session) changes</source>
            <translation>Wanneer de huidige gebruiker (sessie) wisselt</translation>
        </message>
        <message id="TfrmOptions.chkSuspendMinimize">
            <source>When the computer enters standby/hibernate mode</source>
            <translation>Wanneer de computer in slaapstand/sluimerstand gaat</translation>
        </message>
        <message id="TfrmOptions.CheckBoxAMLock">
            <source>When the program is auto-minimized</source>
            <translation>Wanneer het programma automatisch geminimaliseerd wordt</translation>
        </message>
        <message id="TfrmOptions.ckbAutoLockOnMinimize">
            <source>Always when the program is minimized</source>
            <translation>Altijd wanneer het programma geminimaliseerd wordt</translation>
        </message>
        <message id="TfrmOptions.chkDepthLimitedSearch">
            <source>Use depth-limited search in folder view (levels):</source>
            <translation>Diepte-beperkt zoeken in de mapweergave (niveaus):</translation>
        </message>
        <message id="TfrmOptions.gbHotkeys">
            <source>System-wide hotkeys:</source>
            <translation>Systeembrede sneltoetsen:</translation>
        </message>
        <message id="TfrmOptions.lblGlobalHotKey">
            <source>Restore/Minimize:</source>
            <translation>Herstellen/Minimaliseren:</translation>
        </message>
        <message id="TfrmOptions.lblGlobalTopbar">
            <source>Top bar/Minimize:</source>
            <translation>Bovenbalk/Minimaliseren:</translation>
        </message>
        <message id="TfrmOptions.lblGlobalUser">
            <source>Insert user name:</source>
            <translation>Gebruikersnaam invoegen:</translation>
        </message>
        <message id="TfrmOptions.lblGlobalPass">
            <source>Insert password:</source>
            <translation>Wachtwoord invoegen:</translation>
        </message>
        <message id="TfrmOptions.lblGlobalAuto">
            <source>Auto completion:</source>
            <translation>Automatisch invullen:</translation>
        </message>
        <message id="TfrmOptions.IDS_HotKeyHint">
            <source>To change the hot key, press a combination of keystrokes</source>
            <translation>Druk op een toetscombinatie om de sneltoets te wijzigen</translation>
        </message>
        <message id="TfrmOptions.IDS_Clear">
            <source>Clear</source>
            <translation>Wissen</translation>
        </message>
        <message id="TfrmOptions.gbEditing">
            <source>Editing:</source>
            <translation>Bewerken:</translation>
        </message>
        <message id="TfrmOptions.gbAnalyzer">
            <source>Password Analyzer:</source>
            <translation>Wachtwoordanalyse:</translation>
        </message>
        <message id="TfrmOptions.chkCheckExpired">
            <source>Show warning for expired entries</source>
            <translation>Waarschuwing tonen voor verlopen items</translation>
        </message>
        <message id="TfrmOptions.lblDaysToWarn">
            <source>Days to warn before expiration:</source>
            <translation>Dagen waarschuwen voor verlopen:</translation>
        </message>
        <message id="TfrmOptions.lblExpiration">
            <source>Default expiration period for entries:</source>
            <translation>Standaard verloopperiode voor items:</translation>
        </message>
        <message id="TfrmOptions.IDS_Expiry0">
            <source>&lt;Never&gt;</source>
            <translation>&lt;Nooit&gt;</translation>
        </message>
        <message id="TfrmOptions.IDS_Expiry1">
            <source>1 Day</source>
            <translation>1 dag</translation>
        </message>
        <message id="TfrmOptions.IDS_Expiry2">
            <source>5 Days</source>
            <translation>5 dagen</translation>
        </message>
        <message id="TfrmOptions.IDS_Expiry3">
            <source>1 Week</source>
            <translation>1 week</translation>
        </message>
        <message id="TfrmOptions.IDS_Expiry4">
            <source>2 Weeks</source>
            <translation>2 weken</translation>
        </message>
        <message id="TfrmOptions.IDS_Expiry5">
            <source>1 Month</source>
            <translation>1 maand</translation>
        </message>
        <message id="TfrmOptions.IDS_Expiry6">
            <source>3 Months</source>
            <translation>3 maanden</translation>
        </message>
        <message id="TfrmOptions.IDS_Expiry7">
            <source>6 Months</source>
            <translation>6 maanden</translation>
        </message>
        <message id="TfrmOptions.IDS_Expiry8">
            <source>1 Year</source>
            <translation>1 jaar</translation>
        </message>
        <message id="TfrmOptions.lblAutoComplete">
            <source>Default auto-complete method:</source>
            <translation>Standaardmethode voor automatisch invullen:</translation>
        </message>
        <message id="TfrmOptions.IDS_ACM0">
            <source>Clipboard I - Paste with Shift+Ins</source>
            <translation>Klembord I - Plakken met Shift+Ins</translation>
        </message>
        <message id="TfrmOptions.IDS_ACM1">
            <source>Clipboard II - Paste with Ctrl+V</source>
            <translation>Klembord II - Plakken met Ctrl+V</translation>
        </message>
        <message id="TfrmOptions.IDS_ACM2">
            <source>Keyboard input simulation</source>
            <translation>Simulatie van toetsenbordinvoer</translation>
        </message>
        <message id="TfrmOptions.IDS_ACM3">
            <source>Multi-Channel Obfuscation</source>
            <translation>Meerkanaals verhulling</translation>
        </message>
        <message id="TfrmOptions.IDS_ACM4">
            <source>Windows Messaging I</source>
            <translation>Vensterberichten I</translation>
        </message>
        <message id="TfrmOptions.lblDefaultSequence">
            <source>Default auto-complete sequence:</source>
            <translation>Standaardreeks voor automatisch invullen:</translation>
        </message>
        <message id="TfrmOptions.btnCompose">
            <source>...</source>
            <translation>...</translation>
        </message>
        <message id="TfrmOptions.rbDefaultSpeed">
            <source>Default </source>
            <translation>Standaard </translation>
        </message>
        <message id="TfrmOptions.rbCustomSpeed">
            <source>Custom</source>
            <translation>Aangepast</translation>
        </message>
        <message id="TfrmOptions.lblNumberOfCPU">
            <source>Number of workstations:</source>
            <translation>Aantal werkstations:</translation>
        </message>
        <message id="TfrmOptions.lblCalcPerSec">
            <source>Calculations per Second:</source>
            <translation>Berekeningen per seconde:</translation>
        </message>
        <message id="TfrmOptions.lblPC_Speed">
            <source>Estimated calculations per seconds:</source>
            <translation>Geschatte berekeningen per seconde:</translation>
        </message>
        <message id="TfrmOptions.gbDirectories">
            <source>Working directories:</source>
            <translation>Werkmappen:</translation>
        </message>
        <message id="TfrmOptions.gbRemote">
            <source>Remote databases / Databases from Enterprise Server:</source>
            <translation>Externe databases / Databases van de Enterprise Server:</translation>
        </message>
        <message id="TfrmOptions.gbSaveBackup">
            <source>Save and backup</source>
            <translation>Opslaan en back-up</translation>
        </message>
        <message id="TfrmOptions.lblPasswordsDir">
            <source>Databases:</source>
            <translation>Databases:</translation>
        </message>
        <message id="TfrmOptions.lblBackupDir">
            <source>Backups:</source>
            <translation>Back-ups:</translation>
        </message>
        <message id="TfrmOptions.chkAutoDeleteISFile">
            <source>Remote database: Automatically delete local copy when closing</source>
            <translation>Externe database: lokale kopie bij het sluiten automatisch verwijderen</translation>
        </message>
        <message id="TfrmOptions.chkStoreServerFile">
            <source>Database from Enterprise Server: Save local copy</source>
            <translation>Database van de Enterprise Server: lokale kopie bewaren</translation>
        </message>
        <message id="TfrmOptions.chkAutoSyncServerFiles">
            <source>Auto synchronize all offline server files on connect</source>
            <translation>Alle offline serverbestanden automatisch synchroniseren bij verbinden</translation>
        </message>
        <message id="TfrmOptions.chkAutoSave">
            <source>Auto save database on every change</source>
            <translation>Database bij elke wijziging automatisch opslaan</translation>
        </message>
        <message id="TfrmOptions.chkBackupOpen">
            <source>Create a backup copy on database opening</source>
            <translation>Back-up maken bij het openen van de database</translation>
        </message>
        <message id="TfrmOptions.chkBackupOnSave">
            <source>Create a backup copy on database saving</source>
            <translation>Back-up maken bij het opslaan van de database</translation>
        </message>
        <message id="TfrmOptions.lblNumberOfBackups">
            <source>Number of stored backup copies:</source>
            <translation>Aantal bewaarde back-ups:</translation>
        </message>
        <message id="TfrmOptions.gbClipboard">
            <source>Clipboard:</source>
            <translation>Klembord:</translation>
        </message>
        <message id="TfrmOptions.chkDelFromClip">
            <source>Delete password from clipboard after:</source>
            <translation>Wachtwoord uit het klembord wissen na:</translation>
        </message>
        <message id="TfrmOptions.chkActivateCMA">
            <source>Hide clipboard changes from external viewers</source>
            <translation>Klembordwijzigingen verbergen voor externe viewers</translation>
        </message>
    </context>
    <context>
        <name>TfrmPartialPassword</name>
        <message id="TfrmPartialPassword.Caption">
            <source>Partial Password Builder</source>
            <translation>Gedeeltelijk wachtwoord samenstellen</translation>
        </message>
        <message id="TfrmPartialPassword.lblMainInstruction">
            <source>Select the required characters and then click Copy to Clipboard or drag the Partial Password to the target.</source>
            <translation>Selecteer de gevraagde tekens en klik dan op Naar klembord kopiëren of sleep het gedeeltelijke wachtwoord naar het doel.</translation>
        </message>
        <message id="TfrmPartialPassword.lblPosition">
            <source>Position:</source>
            <translation>Positie:</translation>
        </message>
        <message id="TfrmPartialPassword.lblSelect">
            <source>Select:</source>
            <translation>Kiezen:</translation>
        </message>
        <message id="TfrmPartialPassword.lblPassword">
            <source>Password:</source>
            <translation>Wachtwoord:</translation>
        </message>
        <message id="TfrmPartialPassword.Label4">
            <source>Partial Password:</source>
            <translation>Gedeeltelijk wachtwoord:</translation>
        </message>
        <message id="TfrmPartialPassword.chkHide">
            <source>Hide Password</source>
            <translation>Wachtwoord verbergen</translation>
        </message>
        <message id="TfrmPartialPassword.chkTopMost">
            <source>Always on Top</source>
            <translation>Altijd op voorgrond</translation>
        </message>
        <message id="TfrmPartialPassword.btnOK">
            <source>Copy to Clipboard</source>
            <translation>Naar klembord kopiëren</translation>
        </message>
        <message id="TfrmPartialPassword.btnClose">
            <source>Close</source>
            <translation>Sluiten</translation>
        </message>
    </context>
    <context>
        <name>TfrmPassMain</name>
        <message id="TfrmPassMain.IDS_181">
            <source>User name</source>
            <translation>Gebruikersnaam</translation>
        </message>
        <message id="TfrmPassMain.IDS_43">
            <source>WebSocket server on port %d could not start. Error:</source>
            <translation>De WebSocket-server op poort %d kon niet starten. Fout:</translation>
        </message>
        <message id="TfrmPassMain.IDS_277">
            <source>An incoming connection from %s was blocked.</source>
            <translation>Een inkomende verbinding van %s is geblokkeerd.</translation>
        </message>
        <message id="TfrmPassMain.IDS_733">
            <source>Error creating item on server.</source>
            <translation>Fout bij het aanmaken van het item op de server.</translation>
        </message>
        <message id="TfrmPassMain.IDS_166">
            <source>Error locking item on server.</source>
            <translation>Fout bij het vergrendelen van het item op de server.</translation>
        </message>
        <message id="TfrmPassMain.IDS_167">
            <source>Error updating item on server.</source>
            <translation>Fout bij het bijwerken van het item op de server.</translation>
        </message>
        <message id="TfrmPassMain.IDS_49">
            <source>Do not show this warning again.</source>
            <translation>Deze waarschuwing niet meer weergeven.</translation>
        </message>
        <message id="TfrmPassMain.IDS_749">
            <source>Shortcut to %s</source>
            <translation>Snelkoppeling naar %s</translation>
        </message>
        <message id="TfrmPassMain.IDS_751">
            <source>Open &quot;%s&quot; with %s.</source>
            <translation>&quot;%s&quot; openen met %s.</translation>
        </message>
        <message id="TfrmPassMain.txtDesktopFiles">
            <source>Desktop entries (*.desktop)</source>
            <translation>Bureaubladitems (*.desktop)</translation>
        </message>
        <message id="TfrmPassMain.IDS_886">
            <source>Edit Categories</source>
            <translation>Categorieën bewerken</translation>
        </message>
        <message id="TfrmPassMain.txtCategoriesRefused">
            <source>The server refused these category changes:</source>
            <translation>De server heeft deze wijzigingen van categorieën geweigerd:</translation>
        </message>
        <message id="TfrmPassMain.IDS_923">
            <source>Recycle Bin</source>
            <translation>Prullenbak</translation>
        </message>
        <message id="TfrmPassMain.IDS_742">
            <source>Favorites</source>
            <translation>Favorieten</translation>
        </message>
        <message id="TfrmPassMain.IDS_SearchResults">
            <source>Search Results</source>
            <translation>Zoekresultaten</translation>
        </message>
        <message id="TfrmPassMain.IDS_39">
            <source>Types</source>
            <translation>Typen</translation>
        </message>
        <message id="TfrmPassMain.IDS_887">
            <source>Categories</source>
            <translation>Categorieën</translation>
        </message>
        <message id="TfrmPassMain.IDS_ABOUT">
            <source>About %s</source>
            <translation>Over %s</translation>
        </message>
        <message id="TfrmPassMain.IDS_HILFE">
            <source>help.chm</source>
            <translation>help.chm</translation>
        </message>
        <message id="TfrmPassMain.tbMain1">
            <source>New</source>
            <translation>Nieuw</translation>
        </message>
        <message id="TfrmPassMain.strSAttachment">
            <source>Attachment</source>
            <translation>Bijlage</translation>
        </message>
        <message id="TfrmPassMain.strSAttachments">
            <source>Attachments</source>
            <translation>Bijlagen</translation>
        </message>
        <message id="TfrmPassMain.strSErrorOpening">
            <source>Error opening &quot;%s&quot;:%s</source>
            <translation>Fout bij het openen van &quot;%s&quot;:%s</translation>
        </message>
        <message id="TfrmPassMain.strSHigh">
            <source>High</source>
            <translation>Hoog</translation>
        </message>
        <message id="TfrmPassMain.strSMedium">
            <source>Medium</source>
            <translation>Gemiddeld</translation>
        </message>
        <message id="TfrmPassMain.strSLow">
            <source>Low</source>
            <translation>Laag</translation>
        </message>
        <message id="TfrmPassMain.strSExpired">
            <source>Expired</source>
            <translation>Verlopen</translation>
        </message>
        <message id="TfrmPassMain.strSDescription">
            <source>Description:</source>
            <translation>Beschrijving:</translation>
        </message>
        <message id="TfrmPassMain.strSMyPasswords">
            <source>My Passwords</source>
            <translation>Mijn wachtwoorden</translation>
        </message>
        <message id="TfrmPassMain.IDS_CouldNotDeleteObjects">
            <source>Could not delete one or more objects. Error:</source>
            <translation>Een of meer objecten konden niet worden verwijderd. Fout:</translation>
        </message>
        <message id="TfrmPassMain.IDS_93">
            <source>This generates new passwords for the selected entries. Are you sure you want to continue?</source>
            <translation>Hiermee worden nieuwe wachtwoorden voor de geselecteerde items gemaakt. Weet u zeker dat u wilt doorgaan?</translation>
        </message>
        <message id="TfrmPassMain.IDS_1a">
            <source>Error locking the item.</source>
            <translation>Fout bij het vergrendelen van het item.</translation>
        </message>
        <message id="TfrmPassMain.IDS_72">
            <source>The &quot;Document&quot; entry type requires the PSWE format (version 10.5 or higher).</source>
            <translation>Het itemtype &quot;Document&quot; vereist de PSWE-indeling (versie 10.5 of hoger).</translation>
        </message>
        <message id="TfrmPassMain.IDS_72b">
            <source>Do you want to convert your file to PSWE database?</source>
            <translation>Wilt u uw bestand omzetten naar een PSWE-database?</translation>
        </message>
        <message id="TfrmPassMain.IDS_72A">
            <source>The database &quot;%s&quot; has been successfully converted.</source>
            <translation>De database &quot;%s&quot; is met succes omgezet.</translation>
        </message>
        <message id="TfrmPassMain.IDS_91">
            <source>Revoke access rights</source>
            <translation>Toegangsrechten intrekken</translation>
        </message>
        <message id="TfrmPassMain.IDS_92">
            <source>Are you sure you want to stop access of other Norvane Server users to the selected entries?</source>
            <translation>Weet u zeker dat u andere gebruikers van Norvane Server de toegang tot de geselecteerde items wilt ontnemen?</translation>
        </message>
        <message id="TfrmPassMain.txtAccessRevoked">
            <source>The access rights of the selected entries were revoked.</source>
            <translation>De toegangsrechten van de geselecteerde items zijn ingetrokken.</translation>
        </message>
        <message id="TfrmPassMain.IDS_GP">
            <source>Total: %d Folders; %d Entries</source>
            <translation>Totaal: %d mappen; %d items</translation>
        </message>
        <message id="TfrmPassMain.txtSelected">
            <source>%d item(s) selected</source>
            <translation>%d item(s) geselecteerd</translation>
        </message>
        <message id="TfrmPassMain.IDS_NewGroup">
            <source>New Folder</source>
            <translation>Nieuwe map</translation>
        </message>
        <message id="TfrmPassMain.txtDoYouDelete">
            <source>Do you want to delete the selected folder?</source>
            <translation>Wilt u de geselecteerde map verwijderen?</translation>
        </message>
        <message id="TfrmPassMain.txtDoYouDelete2">
            <source>The folder &quot;%s&quot; is not empty and contains %d subitems. Are you sure you want to delete it?</source>
            <translation>De map &quot;%s&quot; is niet leeg en bevat %d items. Weet u zeker dat u deze wilt verwijderen?</translation>
        </message>
        <message id="TfrmPassMain.IDS_926">
            <source>Are you sure you want to delete permanently these %d items?</source>
            <translation>Weet u zeker dat u deze %d items definitief wilt verwijderen?</translation>
        </message>
        <message id="TfrmPassMain.txtDoYouMove">
            <source>The folder &quot;%s&quot; is not empty and contains %d subitems. Are you sure you want to move it?</source>
            <translation>De map &quot;%s&quot; is niet leeg en bevat %d items. Weet u zeker dat u deze wilt verplaatsen?</translation>
        </message>
        <message id="TfrmPassMain.txtDoYouMove2">
            <source>The folders are not empty and contain %d subitems. Are you sure you want to move them?</source>
            <translation>De mappen zijn niet leeg en bevatten %d items. Weet u zeker dat u deze wilt verplaatsen?</translation>
        </message>
        <message id="TfrmPassMain.IDS_NoX11">
            <source>Typing into other windows and the global hotkeys need an X11 session. They are not available in this session.</source>
            <translation>Typen in andere vensters en de globale sneltoetsen vereisen een X11-sessie. Ze zijn in deze sessie niet beschikbaar.</translation>
        </message>
        <message id="TfrmPassMain.IDS_OpenWith">
            <source>Open URL with %s</source>
            <translation>URL openen met %s</translation>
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
            <translation> - Verbinding verbroken</translation>
        </message>
        <message id="TfrmPassMain.ID_BeginnerMode">
            <source>Beginner Mode</source>
            <translation>Beginnersmodus</translation>
        </message>
        <message id="TfrmPassMain.IDS_773">
            <source>Preparing for first start. Please wait...</source>
            <translation>Eerste start wordt voorbereid. Even geduld...</translation>
        </message>
        <message id="TfrmPassMain.txtAutomationTaken">
            <source>Another program uses the automation name of Norvane 16. Add-ons and other programs cannot reach this instance.</source>
            <translation>Een ander programma gebruikt de automatiseringsnaam van Norvane 16. Add-ons en andere programma's kunnen deze instantie niet bereiken.</translation>
        </message>
        <message id="TfrmPassMain.IDS_286">
            <source>You are still running the program in the Beginner Mode. Would you like to switch to the Expert Mode and get access to additional features?</source>
            <translation>U gebruikt het programma nog in de beginnersmodus. Wilt u overschakelen naar de expertmodus en toegang krijgen tot extra functies?</translation>
        </message>
        <message id="TfrmPassMain.IDS_56">
            <source>We need your help:</source>
            <translation>We hebben uw hulp nodig:</translation>
        </message>
        <message id="TfrmPassMain.IDS_57">
            <source>Please take 5 minutes to complete our survey.</source>
            <translation>Neem alstublieft 5 minuten de tijd om onze enquête in te vullen.</translation>
        </message>
        <message id="TfrmPassMain.IDS_58">
            <source>Take survey</source>
            <translation>Enquête invullen</translation>
        </message>
        <message id="TfrmPassMain.IDS_59">
            <source>Remind me later</source>
            <translation>Later herinneren</translation>
        </message>
        <message id="TfrmPassMain.IDS_60">
            <source>Do not ask again</source>
            <translation>Niet meer vragen</translation>
        </message>
        <message id="TfrmPassMain.ID_DirError">
            <source>Directory %s does not exist!</source>
            <translation>Map %s bestaat niet!</translation>
        </message>
        <message id="TfrmPassMain.ID_NoBackup">
            <source>Could not create backup file!</source>
            <translation>Kan het back-upbestand niet maken!</translation>
        </message>
        <message id="TfrmPassMain.txtBackup">
            <source>Backup file created.</source>
            <translation>Back-upbestand gemaakt.</translation>
        </message>
        <message id="TfrmPassMain.ID_PassInDic">
            <source>The entered password contains a substring &quot;%s&quot; which could be used in a dictionary attack. It is recommended not to use common words and their combinations in passwords.</source>
            <translation>Het ingevoerde wachtwoord bevat de tekenreeks &quot;%s&quot;, die bij een woordenboekaanval gebruikt kan worden. Gebruik liever geen gangbare woorden of combinaties daarvan in wachtwoorden.</translation>
        </message>
        <message id="TfrmPassMain.POL_NotComply">
            <source>The password does not comply with the Password Policy. </source>
            <translation>Het wachtwoord voldoet niet aan het wachtwoordbeleid. </translation>
        </message>
        <message id="TfrmPassMain.POL_TooShort">
            <source>The password entered is too short. Please use at least %d characters.</source>
            <translation>Het ingevoerde wachtwoord is te kort. Gebruik minstens %d tekens.</translation>
        </message>
        <message id="TfrmPassMain.POL_DoesNotComply">
            <source>Please make sure it includes at least %d of the following %d groups of characters:</source>
            <translation>Zorg ervoor dat het minstens %d van de volgende %d tekengroepen bevat:</translation>
        </message>
        <message id="TfrmPassMain.POL_FewCaps">
            <source> - UPPERCASE letters (A, B, C, ...)</source>
            <translation> - HOOFDLETTERS (A, B, C, ...)</translation>
        </message>
        <message id="TfrmPassMain.POL_FewSmalls">
            <source> - Lowercase letters (a, b, c, ...)</source>
            <translation> - Kleine letters (a, b, c, ...)</translation>
        </message>
        <message id="TfrmPassMain.POL_FewDigits">
            <source> - Numerals (1, 2, 3, ...)</source>
            <translation> - Cijfers (1, 2, 3, ...)</translation>
        </message>
        <message id="TfrmPassMain.POL_FewSymbols">
            <source> - Special symbols (&amp;, !, #, ...)</source>
            <translation> - Speciale tekens (&amp;, !, #, ...)</translation>
        </message>
        <message id="TfrmPassMain.POL_Continue">
            <source>Are you sure you want to continue?</source>
            <translation>Weet u zeker dat u wilt doorgaan?</translation>
        </message>
        <message id="TfrmPassMain.acAdd">
            <source>Add</source>
            <translation>Toevoegen</translation>
        </message>
        <message id="TfrmPassMain.acAddGroup">
            <source>New</source>
            <translation>Nieuw</translation>
        </message>
        <message id="TfrmPassMain.acModify">
            <source>Properties</source>
            <translation>Eigenschappen</translation>
        </message>
        <message id="TfrmPassMain.acDelete">
            <source>Delete</source>
            <translation>Verwijderen</translation>
        </message>
        <message id="TfrmPassMain.acRenameGroup">
            <source>Rename</source>
            <translation>Naam wijzigen</translation>
        </message>
        <message id="TfrmPassMain.acDeleteGroup">
            <source>Delete</source>
            <translation>Verwijderen</translation>
        </message>
        <message id="TfrmPassMain.acGroupProps">
            <source>Properties</source>
            <translation>Eigenschappen</translation>
        </message>
        <message id="TfrmPassMain.acPrintPassword">
            <source>Print</source>
            <translation>Afdrukken</translation>
        </message>
        <message id="TfrmPassMain.acChangeType">
            <source>Change type</source>
            <translation>Type wijzigen</translation>
        </message>
        <message id="TfrmPassMain.acImportList">
            <source>Import</source>
            <translation>Importeren</translation>
        </message>
        <message id="TfrmPassMain.acExportList">
            <source>Export</source>
            <translation>Exporteren</translation>
        </message>
        <message id="TfrmPassMain.acPrintList">
            <source>Print</source>
            <translation>Afdrukken</translation>
        </message>
        <message id="TfrmPassMain.acPaste">
            <source>Paste</source>
            <translation>Plakken</translation>
        </message>
        <message id="TfrmPassMain.acCopy">
            <source>Copy</source>
            <translation>Kopiëren</translation>
        </message>
        <message id="TfrmPassMain.acCut">
            <source>Cut</source>
            <translation>Knippen</translation>
        </message>
        <message id="TfrmPassMain.acDuplicate">
            <source>Duplicate</source>
            <translation>Dupliceren</translation>
        </message>
        <message id="TfrmPassMain.acSelectAll">
            <source>Select all</source>
            <translation>Alles selecteren</translation>
        </message>
        <message id="TfrmPassMain.acRegeneratePassword">
            <source>Regenerate password</source>
            <translation>Wachtwoord opnieuw genereren</translation>
        </message>
        <message id="TfrmPassMain.acCopyUserToClip">
            <source>User name</source>
            <translation>Gebruikersnaam</translation>
        </message>
        <message id="TfrmPassMain.acCopyPassToClip">
            <source>Password</source>
            <translation>Wachtwoord</translation>
        </message>
        <message id="TfrmPassMain.acCopyURLToClip">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmPassMain.acOpenURL">
            <source>Open URL</source>
            <translation>URL openen</translation>
        </message>
        <message id="TfrmPassMain.acCreateShellLink">
            <source>Create Shell link</source>
            <translation>Snelkoppeling maken</translation>
        </message>
        <message id="TfrmPassMain.acAutoCompletion">
            <source>Auto completion</source>
            <translation>Automatisch aanvullen</translation>
        </message>
        <message id="TfrmPassMain.acPartialPassword">
            <source>Partial password</source>
            <translation>Gedeeltelijk wachtwoord</translation>
        </message>
        <message id="TfrmPassMain.acProtectedLogin">
            <source>Protected Sign-On</source>
            <translation>Beveiligde aanmelding</translation>
        </message>
        <message id="TfrmPassMain.acCopyTAN">
            <source>Copy TAN to Clipboard</source>
            <translation>TAN naar klembord kopiëren</translation>
        </message>
        <message id="TfrmPassMain.acEditTAN">
            <source>Edit active TAN</source>
            <translation>Actieve TAN bewerken</translation>
        </message>
        <message id="TfrmPassMain.acMarkTANasUsed">
            <source>Mark active TAN as used</source>
            <translation>Actieve TAN als gebruikt markeren</translation>
        </message>
        <message id="TfrmPassMain.acGrantAccess">
            <source>Grant access</source>
            <translation>Toegang verlenen</translation>
        </message>
        <message id="TfrmPassMain.acAnalyzePasswords">
            <source>Analyze</source>
            <translation>Analyseren</translation>
        </message>
        <message id="TfrmPassMain.acChangeListAccessKey">
            <source>Change authentication</source>
            <translation>Verificatie wijzigen</translation>
        </message>
        <message id="TfrmPassMain.acSynchronize">
            <source>Synchronize databases</source>
            <translation>Databases synchroniseren</translation>
        </message>
        <message id="TfrmPassMain.acRestoreFromBin">
            <source>Restore</source>
            <translation>Herstellen</translation>
        </message>
        <message id="TfrmPassMain.acRestoreAll">
            <source>Restore all</source>
            <translation>Alles herstellen</translation>
        </message>
        <message id="TfrmPassMain.acEmptyRecyleBin">
            <source>Empty recycle bin</source>
            <translation>Prullenbak legen</translation>
        </message>
        <message id="TfrmPassMain.acAddToFavorites">
            <source>Add to Favorites</source>
            <translation>Aan favorieten toevoegen</translation>
        </message>
        <message id="TfrmPassMain.acRemoveFromFavorites">
            <source>Remove from Favorites</source>
            <translation>Uit favorieten verwijderen</translation>
        </message>
        <message id="TfrmPassMain.acFavoritesMoveUp">
            <source>Move up</source>
            <translation>Omhoog</translation>
        </message>
        <message id="TfrmPassMain.acFavoritesMoveDown">
            <source>Move down</source>
            <translation>Omlaag</translation>
        </message>
        <message id="TfrmPassMain.acSortFavAscending">
            <source>Ascending</source>
            <translation>Oplopend</translation>
        </message>
        <message id="TfrmPassMain.acSortFavDescending">
            <source>Descending</source>
            <translation>Aflopend</translation>
        </message>
        <message id="TfrmPassMain.acMoveUp">
            <source>Move up</source>
            <translation>Omhoog</translation>
        </message>
        <message id="TfrmPassMain.acMoveDown">
            <source>Move down</source>
            <translation>Omlaag</translation>
        </message>
        <message id="TfrmPassMain.acTopBar">
            <source>Top Bar</source>
            <translation>Bovenbalk</translation>
        </message>
        <message id="TfrmPassMain.acSharedEntries">
            <source>Shared entries</source>
            <translation>Gedeelde items</translation>
        </message>
        <message id="TfrmPassMain.miCustomFields">
            <source>Custom fields</source>
            <translation>Aangepaste velden</translation>
        </message>
        <message id="TfrmPassMain.miActiveTAN">
            <source>Active TAN (%s)</source>
            <translation>Actieve TAN (%s)</translation>
        </message>
        <message id="TfrmPassMain.txtNoTAN">
            <source>N/A</source>
            <translation>n.v.t.</translation>
        </message>
        <message id="TfrmPassMain.acBackup">
            <source>Backup</source>
            <translation>Back-up</translation>
        </message>
        <message id="TfrmPassMain.acRemoteBackup">
            <source>Remote backup</source>
            <translation>Externe back-up</translation>
        </message>
        <message id="TfrmPassMain.acDeleteComplete">
            <source>Delete</source>
            <translation>Verwijderen</translation>
        </message>
        <message id="TfrmPassMain.acRevokeAccess">
            <source>Revoke access</source>
            <translation>Toegang intrekken</translation>
        </message>
        <message id="TfrmPassMain.acExpertMode">
            <source>Expert mode</source>
            <translation>Expertmodus</translation>
        </message>
        <message id="TfrmPassMain.acBeginnerMode">
            <source>Beginner mode</source>
            <translation>Beginnersmodus</translation>
        </message>
        <message id="TfrmPassMain.acCustomMode">
            <source>Custom mode</source>
            <translation>Aangepaste modus</translation>
        </message>
        <message id="TfrmPassMain.acEditCustomMode">
            <source>Edit custom mode...</source>
            <translation>Aangepaste modus bewerken...</translation>
        </message>
        <message id="TfrmPassMain.btnMode">
            <source>Mode</source>
            <translation>Modus</translation>
        </message>
        <message id="TfrmPassMain.miPassword">
            <source>Password</source>
            <translation>Wachtwoord</translation>
        </message>
        <message id="TfrmPassMain.miFolder">
            <source>Folder</source>
            <translation>Map</translation>
        </message>
        <message id="TfrmPassMain.miSort">
            <source>Sort</source>
            <translation>Sorteren</translation>
        </message>
        <message id="TfrmPassMain.miTools">
            <source>Tools</source>
            <translation>Extra</translation>
        </message>
        <message id="TfrmPassMain.acLock">
            <source>Lock</source>
            <translation>Vergrendelen</translation>
        </message>
        <message id="TfrmPassMain.acUnlock">
            <source>Unlock</source>
            <translation>Ontgrendelen</translation>
        </message>
        <message id="TfrmPassMain.acRestore">
            <source>Restore</source>
            <translation>Herstellen</translation>
        </message>
        <message id="TfrmPassMain.acMinimize">
            <source>Minimize</source>
            <translation>Minimaliseren</translation>
        </message>
        <message id="TfrmPassMain.acExit">
            <source>Exit</source>
            <translation>Afsluiten</translation>
        </message>
        <message id="TfrmPassMain.txtLocked">
            <source> - Locked</source>
            <translation> - Vergrendeld</translation>
        </message>
        <message id="TfrmPassMain.acOptions">
            <source>Options</source>
            <translation>Opties</translation>
        </message>
        <message id="TfrmPassMain.acHelpContents">
            <source>Contents</source>
            <translation>Inhoud</translation>
        </message>
        <message id="TfrmPassMain.acUpdateManager">
            <source>Search for updates</source>
            <translation>Naar updates zoeken</translation>
        </message>
        <message id="TfrmPassMain.acOpenServerFile">
            <source>Open file</source>
            <translation>Bestand openen</translation>
        </message>
        <message id="TfrmPassMain.acOpenServerFile.Hint">
            <source>Open Database</source>
            <translation>Database openen</translation>
        </message>
        <message id="TfrmPassMain.txtOpenServerFileHint">
            <source>Opens the selected database on Server</source>
            <translation>Opent de geselecteerde database op de server</translation>
        </message>
        <message id="TfrmPassMain.acServerRefresh">
            <source>Refresh</source>
            <translation>Vernieuwen</translation>
        </message>
        <message id="TfrmPassMain.acPrintFolder">
            <source>Print</source>
            <translation>Afdrukken</translation>
        </message>
        <message id="TfrmPassMain.acGlobalFields">
            <source>Global custom fields</source>
            <translation>Globale aangepaste velden</translation>
        </message>
        <message id="TfrmPassMain.acFileProperties">
            <source>Database Properties</source>
            <translation>Database-eigenschappen</translation>
        </message>
        <message id="TfrmPassMain.acRecycleBinSettings">
            <source>Settings</source>
            <translation>Instellingen</translation>
        </message>
        <message id="TfrmPassMain.acCheckOldPasswords">
            <source>Clean-up</source>
            <translation>Opschonen</translation>
        </message>
        <message id="TfrmPassMain.acSearchDuplicates">
            <source>Search for duplicates</source>
            <translation>Naar duplicaten zoeken</translation>
        </message>
        <message id="TfrmPassMain.acSearchAndReplace">
            <source>Search and Replace</source>
            <translation>Zoeken en vervangen</translation>
        </message>
        <message id="TfrmPassMain.acGeneratePassword">
            <source>Generate password</source>
            <translation>Wachtwoord genereren</translation>
        </message>
        <message id="TfrmPassMain.acAutoSequences">
            <source>Auto-complete sequences</source>
            <translation>Automatisch-aanvullen-reeksen</translation>
        </message>
        <message id="TfrmPassMain.acInternetServers">
            <source>Internet servers</source>
            <translation>Internetservers</translation>
        </message>
        <message id="TfrmPassMain.acConfigDirectory">
            <source>Settings directory</source>
            <translation>Instellingenmap</translation>
        </message>
        <message id="TfrmPassMain.acFeedback">
            <source>Feedback</source>
            <translation>Feedback</translation>
        </message>
        <message id="TfrmPassMain.acTutorial">
            <source>Tutorial</source>
            <translation>Handleiding</translation>
        </message>
        <message id="TfrmPassMain.acInstallUSB">
            <source>USB Installation</source>
            <translation>USB-installatie</translation>
        </message>
        <message id="TfrmPassMain.acEncryptExternal">
            <source>Encrypt external files</source>
            <translation>Externe bestanden versleutelen</translation>
        </message>
        <message id="TfrmPassMain.acDecryptExternal">
            <source>Decrypt external files</source>
            <translation>Externe bestanden ontsleutelen</translation>
        </message>
        <message id="TfrmPassMain.acEraseExternal">
            <source>Erase external files</source>
            <translation>Externe bestanden wissen</translation>
        </message>
        <message id="TfrmPassMain.IDS_359">
            <source>Unable to download remote file!</source>
            <translation>Kan het externe bestand niet downloaden!</translation>
        </message>
        <message id="TfrmPassMain.txtServerError">
            <source>Server response:</source>
            <translation>Antwoord van de server:</translation>
        </message>
        <message id="TfrmPassMain.IDS_133">
            <source>Offline databases cannot be synchronized in this way.</source>
            <translation>Offline databases kunnen niet op deze manier worden gesynchroniseerd.</translation>
        </message>
        <message id="TfrmPassMain.IDS_608">
            <source>Cannot synchronize the same files.</source>
            <translation>Dezelfde bestanden kunnen niet worden gesynchroniseerd.</translation>
        </message>
        <message id="TfrmPassMain.txtAllFiles">
            <source>All Files (*)</source>
            <translation>Alle bestanden (*)</translation>
        </message>
        <message id="TfrmPassMain.txtEncryptedFiles">
            <source>Norvane encrypted files (*.pwde *.pwdz)</source>
            <translation>Met Norvane versleutelde bestanden (*.pwde *.pwdz)</translation>
        </message>
        <message id="TfrmPassMain.acSaveList">
            <source>Save</source>
            <translation>Opslaan</translation>
        </message>
        <message id="TfrmPassMain.acSaveListAs">
            <source>Save as...</source>
            <translation>Opslaan als...</translation>
        </message>
        <message id="TfrmPassMain.SaveDialog.Title">
            <source>Save Database as</source>
            <translation>Database opslaan als</translation>
        </message>
        <message id="TfrmPassMain.ID_FILTER_PSWE">
            <source>PSWE Database|*.pswe</source>
            <translation>PSWE-database|*.pswe</translation>
        </message>
        <message id="TfrmPassMain.ID_FILTER_PSWD">
            <source>PSWD Database|*.pswd</source>
            <translation>PSWD-database|*.pswd</translation>
        </message>
        <message id="TfrmPassMain.ID_FILTER_PSWX">
            <source>Portable databases [deprecated]|*.pswx</source>
            <translation>Draagbare databases [verouderd]|*.pswx</translation>
        </message>
        <message id="TfrmPassMain.ID_FILTER_ALL">
            <source>All Files (*.*)|*.*</source>
            <translation>Alle bestanden (*.*)|*.*</translation>
        </message>
        <message id="TfrmPassMain.IDS_CannotSave">
            <source>Cannot save file &quot;%s&quot;.</source>
            <translation>Kan bestand &quot;%s&quot; niet opslaan.</translation>
        </message>
        <message id="TfrmPassMain.ID_ExpiredPWD">
            <source>%d of your entries have expired or will expire soon. Click here to review them.</source>
            <translation>%d van uw items zijn verlopen of verlopen binnenkort. Klik hier om ze te bekijken.</translation>
        </message>
        <message id="TfrmPassMain.txtUploadUnavailable">
            <source>Uploading to this kind of location is not available in this version.</source>
            <translation>Uploaden naar dit soort locatie is niet beschikbaar in deze versie.</translation>
        </message>
        <message id="TfrmPassMain.acSupport">
            <source>Online support</source>
            <translation>Online ondersteuning</translation>
        </message>
        <message id="TfrmPassMain.acNVOnline">
            <source>Home page</source>
            <translation>Startpagina</translation>
        </message>
        <message id="TfrmPassMain.txtReadOnly">
            <source>[Read Only]</source>
            <translation>[Alleen-lezen]</translation>
        </message>
        <message id="TfrmPassMain.ID_CustomMode">
            <source>Custom Mode</source>
            <translation>Aangepaste modus</translation>
        </message>
        <message id="TfrmPassMain.ID_ExpertMode">
            <source>Expert Mode</source>
            <translation>Expertmodus</translation>
        </message>
        <message id="TfrmPassMain.acUpGroup">
            <source>Up one level</source>
            <translation>Eén niveau omhoog</translation>
        </message>
        <message id="TfrmPassMain.acBackGroup">
            <source>Back</source>
            <translation>Terug</translation>
        </message>
        <message id="TfrmPassMain.acForwardGroup">
            <source>Forward</source>
            <translation>Vooruit</translation>
        </message>
        <message id="TfrmPassMain.acExpandAll">
            <source>Expand</source>
            <translation>Uitvouwen</translation>
        </message>
        <message id="TfrmPassMain.acCollapseAll">
            <source>Collapse</source>
            <translation>Samenvouwen</translation>
        </message>
        <message id="TfrmPassMain.miSortGroup">
            <source>Sort by</source>
            <translation>Sorteren op</translation>
        </message>
        <message id="TfrmPassMain.acSortGroupNone">
            <source>Custom order</source>
            <translation>Eigen volgorde</translation>
        </message>
        <message id="TfrmPassMain.acSortGroupName">
            <source>Name</source>
            <translation>Naam</translation>
        </message>
        <message id="TfrmPassMain.acSortGroupCategory">
            <source>Category</source>
            <translation>Categorie</translation>
        </message>
        <message id="TfrmPassMain.acSortGroupAsc">
            <source>Ascending</source>
            <translation>Oplopend</translation>
        </message>
        <message id="TfrmPassMain.acSortGroupDesc">
            <source>Descending</source>
            <translation>Aflopend</translation>
        </message>
        <message id="TfrmPassMain.acFavorites">
            <source>Favorites</source>
            <translation>Favorieten</translation>
        </message>
        <message id="TfrmPassMain.acEditCategories">
            <source>Edit Categories...</source>
            <translation>Categorieën bewerken...</translation>
        </message>
        <message id="TfrmPassMain.acOpenPath">
            <source>Open containing folder</source>
            <translation>Bovenliggende map openen</translation>
        </message>
        <message id="TfrmPassMain.acByImportance">
            <source>Importance</source>
            <translation>Belang</translation>
        </message>
        <message id="TfrmPassMain.acByDescription">
            <source>Description</source>
            <translation>Omschrijving</translation>
        </message>
        <message id="TfrmPassMain.acByNumber">
            <source>Custom sort</source>
            <translation>Eigen sortering</translation>
        </message>
        <message id="TfrmPassMain.acByURL">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmPassMain.acByUsername">
            <source>Username</source>
            <translation>Gebruikersnaam</translation>
        </message>
        <message id="TfrmPassMain.acByPassword">
            <source>Password</source>
            <translation>Wachtwoord</translation>
        </message>
        <message id="TfrmPassMain.acByType">
            <source>Type</source>
            <translation>Type</translation>
        </message>
        <message id="TfrmPassMain.acByModified">
            <source>Modified</source>
            <translation>Gewijzigd</translation>
        </message>
        <message id="TfrmPassMain.acByExpiring">
            <source>Expiry date</source>
            <translation>Vervaldatum</translation>
        </message>
        <message id="TfrmPassMain.acByCategory">
            <source>Category</source>
            <translation>Categorie</translation>
        </message>
        <message id="TfrmPassMain.acByComment">
            <source>Comments</source>
            <translation>Opmerkingen</translation>
        </message>
        <message id="TfrmPassMain.acByAccessed">
            <source>Last accessed</source>
            <translation>Laatst geopend</translation>
        </message>
        <message id="TfrmPassMain.acSortAsc">
            <source>Ascending</source>
            <translation>Oplopend</translation>
        </message>
        <message id="TfrmPassMain.acSortDesc">
            <source>Descending</source>
            <translation>Aflopend</translation>
        </message>
        <message id="TfrmPassMain.acGroupNone">
            <source>No grouping</source>
            <translation>Niet groeperen</translation>
        </message>
        <message id="TfrmPassMain.acGroupType">
            <source>Group by type</source>
            <translation>Groeperen op type</translation>
        </message>
        <message id="TfrmPassMain.acGroupCategory">
            <source>Group by category</source>
            <translation>Groeperen op categorie</translation>
        </message>
        <message id="TfrmPassMain.btnRestoreMainWindow">
            <source>Main Window</source>
            <translation>Hoofdvenster</translation>
        </message>
        <message id="TfrmPassMain.pmiClose">
            <source>Exit</source>
            <translation>Afsluiten</translation>
        </message>
        <message id="TfrmPassMain.btnCloseNotify.Hint">
            <source>Close</source>
            <translation>Sluiten</translation>
        </message>
        <message id="TfrmPassMain.edtSearch.TextHint">
            <source>Search entry</source>
            <translation>Item zoeken</translation>
        </message>
        <message id="TfrmPassMain.acSearch">
            <source>Search</source>
            <translation>Zoeken</translation>
        </message>
        <message id="TfrmPassMain.acExitSearch">
            <source>Exit Search</source>
            <translation>Zoeken beëindigen</translation>
        </message>
        <message id="TfrmPassMain.acFolderSearch">
            <source>Search</source>
            <translation>Zoeken</translation>
        </message>
        <message id="TfrmPassMain.acSearchAdvanced">
            <source>Advanced Search</source>
            <translation>Geavanceerd zoeken</translation>
        </message>
        <message id="TfrmPassMain.acStartSearch">
            <source>Start Search</source>
            <translation>Zoeken starten</translation>
        </message>
        <message id="TfrmPassMain.miAddEntry2">
            <source>New</source>
            <translation>Nieuw</translation>
        </message>
        <message id="TfrmPassMain.miTANs2">
            <source>TAN</source>
            <translation>TAN</translation>
        </message>
        <message id="TfrmPassMain.miCustomfields2">
            <source>Custom fields</source>
            <translation>Aangepaste velden</translation>
        </message>
        <message id="TfrmPassMain.miOpenURL2">
            <source>Open URL with</source>
            <translation>URL openen met</translation>
        </message>
        <message id="TfrmPassMain.miSort2">
            <source>Sort by</source>
            <translation>Sorteren op</translation>
        </message>
        <message id="TfrmPassMain.miGrouping2">
            <source>Group by</source>
            <translation>Groeperen op</translation>
        </message>
        <message id="TfrmPassMain.IDS_78">
            <source>Active TAN (%s)</source>
            <translation>Actieve TAN (%s)</translation>
        </message>
        <message id="TfrmPassMain.IDS_79">
            <source>Copy TAN %s to clipboard</source>
            <translation>TAN %s naar klembord kopiëren</translation>
        </message>
        <message id="TfrmPassMain.IDS_80">
            <source>Edit TAN %s</source>
            <translation>TAN %s bewerken</translation>
        </message>
        <message id="TfrmPassMain.IDS_81">
            <source>Mark TAN %s as used</source>
            <translation>TAN %s als gebruikt markeren</translation>
        </message>
        <message id="TfrmPassMain.txtTANItem">
            <source>TAN #%s</source>
            <translation>TAN #%s</translation>
        </message>
        <message id="TfrmPassMain.miFile">
            <source>&amp;File</source>
            <translation>&amp;Bestand</translation>
        </message>
        <message id="TfrmPassMain.acNewList">
            <source>&amp;New...</source>
            <translation>&amp;Nieuw...</translation>
        </message>
        <message id="TfrmPassMain.acOpenList">
            <source>&amp;Open...</source>
            <translation>&amp;Openen...</translation>
        </message>
        <message id="TfrmPassMain.acClose">
            <source>&amp;Close</source>
            <translation>&amp;Sluiten</translation>
        </message>
        <message id="TfrmPassMain.acRefresh">
            <source>&amp;Refresh</source>
            <translation>&amp;Vernieuwen</translation>
        </message>
        <message id="TfrmPassMain.miReopen">
            <source>Open &amp;recent</source>
            <translation>&amp;Recent geopend</translation>
        </message>
        <message id="TfrmPassMain.txtNolistExists">
            <source>This database does not exist! Would you like to create a database with this name?</source>
            <translation>Deze database bestaat niet! Wilt u een database met deze naam aanmaken?</translation>
        </message>
        <message id="TfrmPassMain.txtSaveCurrentList">
            <source>Do you want to save the changes?</source>
            <translation>Wilt u de wijzigingen opslaan?</translation>
        </message>
        <message id="TfrmPassMain.IDS_SAVE">
            <source>Save</source>
            <translation>Opslaan</translation>
        </message>
        <message id="TfrmPassMain.IDS_NOTSAVE">
            <source>Do not save</source>
            <translation>Niet opslaan</translation>
        </message>
        <message id="TfrmPassMain.IDS_755">
            <source>File not found.</source>
            <translation>Bestand niet gevonden.</translation>
        </message>
        <message id="TfrmPassMain.IDS_756">
            <source>The file &quot;%s&quot; was removed or currently unavailable. Do you want to select another file or delete the link?</source>
            <translation>Het bestand &quot;%s&quot; is verwijderd of momenteel niet beschikbaar. Wilt u een ander bestand kiezen of de koppeling verwijderen?</translation>
        </message>
        <message id="TfrmPassMain.IDS_753">
            <source>Select</source>
            <translation>Kiezen</translation>
        </message>
        <message id="TfrmPassMain.IDS_75">
            <source>Delete</source>
            <translation>Verwijderen</translation>
        </message>
        <message id="TfrmPassMain.IDS_USB">
            <source>USB storage device</source>
            <translation>USB-opslagapparaat</translation>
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
            <translation>Lokaal systeem</translation>
        </message>
        <message id="TfrmPassMain.txtNoDatabase">
            <source>&lt;No Database&gt;</source>
            <translation>&lt;Geen database&gt;</translation>
        </message>
        <message id="TfrmPassMain.txtEntryCount">
            <source>%d entries</source>
            <translation>%d items</translation>
        </message>
        <message id="TfrmPassMain.txtNotAvailable">
            <source>Databases at this location (%s) cannot be opened in this version. Nothing has been changed.</source>
            <translation>Databases op deze locatie (%s) kunnen in deze versie niet worden geopend. Er is niets gewijzigd.</translation>
        </message>
        <message id="TfrmPassMain.txtInvalidFileFormat2">
            <source>Error reading the database. The file was saved with a higher version of software or an error occurred during saving the file. Please run the Update Manager to make sure you are using the most current version of software.</source>
            <translation>Fout bij het lezen van de database. Het bestand is opgeslagen met een nieuwere softwareversie of er is een fout opgetreden bij het opslaan. Start de Update Manager om zeker te zijn dat u de nieuwste softwareversie gebruikt.</translation>
        </message>
        <message id="TfrmPassMain.txtDamagedReadOnly">
            <source>The database &quot;%s&quot; is damaged: the file ends before its last element closes, so entries may be missing. It has been opened read-only and will not be saved over. Use Save as to keep what could be read in a new file.</source>
            <translation>De database &quot;%s&quot; is beschadigd: het bestand eindigt voordat het laatste element wordt gesloten, dus er kunnen items ontbreken. Hij is alleen-lezen geopend en wordt niet overschreven. Gebruik Opslaan als om wat gelezen kon worden in een nieuw bestand te bewaren.</translation>
        </message>
        <message id="TfrmPassMain.miView">
            <source>View</source>
            <translation>Beeld</translation>
        </message>
        <message id="TfrmPassMain.acShowGroups">
            <source>Navigation Area</source>
            <translation>Navigatiegebied</translation>
        </message>
        <message id="TfrmPassMain.acShowDetails">
            <source>Details</source>
            <translation>Details</translation>
        </message>
        <message id="TfrmPassMain.acShowServerFiles">
            <source>Databases on Server</source>
            <translation>Databases op server</translation>
        </message>
        <message id="TfrmPassMain.acShowStatusbar">
            <source>Statusbar</source>
            <translation>Statusbalk</translation>
        </message>
        <message id="TfrmPassMain.acShowToolbar">
            <source>Toolbar</source>
            <translation>Werkbalk</translation>
        </message>
        <message id="TfrmPassMain.acShowMainToolbar">
            <source>Main Toolbar</source>
            <translation>Hoofdwerkbalk</translation>
        </message>
        <message id="TfrmPassMain.acShowCaptions">
            <source>Show captions</source>
            <translation>Bijschriften tonen</translation>
        </message>
        <message id="TfrmPassMain.acSmallIcons">
            <source>Small icons</source>
            <translation>Kleine pictogrammen</translation>
        </message>
        <message id="TfrmPassMain.acMediumIcons">
            <source>Medium icons</source>
            <translation>Middelgrote pictogrammen</translation>
        </message>
        <message id="TfrmPassMain.acLargeIcons">
            <source>Large icons</source>
            <translation>Grote pictogrammen</translation>
        </message>
        <message id="TfrmPassMain.acSmallMinibarIcons">
            <source>Small icons</source>
            <translation>Kleine pictogrammen</translation>
        </message>
        <message id="TfrmPassMain.acMediumMinibarIcons">
            <source>Medium icons</source>
            <translation>Middelgrote pictogrammen</translation>
        </message>
        <message id="TfrmPassMain.acLargeMinibarIcons">
            <source>Large icons</source>
            <translation>Grote pictogrammen</translation>
        </message>
        <message id="TfrmPassMain.btnMaximize.Hint">
            <source>Maximize</source>
            <translation>Maximaliseren</translation>
        </message>
        <message id="TfrmPassMain.btnClose.Hint">
            <source>Close</source>
            <translation>Sluiten</translation>
        </message>
        <message id="TfrmPassMain.strSUsername">
            <source>User name</source>
            <translation>Gebruikersnaam</translation>
        </message>
        <message id="TfrmPassMain.strSPassword">
            <source>Password</source>
            <translation>Wachtwoord</translation>
        </message>
        <message id="TfrmPassMain.strSURL">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmPassMain.strSCategory">
            <source>Category:</source>
            <translation>Categorie:</translation>
        </message>
        <message id="TfrmPassMain.strSComments">
            <source>Comments:</source>
            <translation>Opmerkingen:</translation>
        </message>
        <message id="TfrmPassMain.strSImportance">
            <source>Importance:</source>
            <translation>Belang:</translation>
        </message>
        <message id="TfrmPassMain.strSExpiryDate">
            <source>Expiry date:</source>
            <translation>Vervaldatum:</translation>
        </message>
        <message id="TfrmPassMain.strSLastModified">
            <source>Last modified:</source>
            <translation>Laatst gewijzigd:</translation>
        </message>
        <message id="TfrmPassMain.strSTags">
            <source>Tags:</source>
            <translation>Tags:</translation>
        </message>
        <message id="TfrmPassMain.strSAuthor">
            <source>Author:</source>
            <translation>Auteur:</translation>
        </message>
        <message id="TfrmPassMain.strSGroup">
            <source>Folder</source>
            <translation>Map</translation>
        </message>
        <message id="TfrmPassMain.txtPasswords">
            <source>Passwords</source>
            <translation>Wachtwoorden</translation>
        </message>
        <message id="TfrmPassMain.IDS_17">
            <source>Folders</source>
            <translation>Mappen</translation>
        </message>
        <message id="TfrmPassMain.IDS_174">
            <source>Multiple elements selected</source>
            <translation>Meerdere elementen geselecteerd</translation>
        </message>
        <message id="TfrmPassMain.txtItems">
            <source>%d items</source>
            <translation>%d items</translation>
        </message>
        <message id="TfrmPassMain.txtHiddenItems">
            <source>(%d hidden)</source>
            <translation>(%d verborgen)</translation>
        </message>
        <message id="TfrmPassMain.IDS_213">
            <source>Size</source>
            <translation>Grootte</translation>
        </message>
        <message id="TfrmPassMain.IDS_172">
            <source>Copy to Clipboard</source>
            <translation>Naar klembord kopiëren</translation>
        </message>
        <message id="TfrmPassMain.IDS_173">
            <source>Reveal</source>
            <translation>Tonen</translation>
        </message>
        <message id="TfrmPassMain.acWordwrapComments">
            <source>Word wrap</source>
            <translation>Regelafbreking</translation>
        </message>
        <message id="TfrmPassMain.strsClipPassword">
            <source>Password</source>
            <translation>Wachtwoord</translation>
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
            <translation>Tekst</translation>
        </message>
        <message id="TfrmPassMain.vtEntries.Column1">
            <source>!</source>
            <translation>!</translation>
        </message>
        <message id="TfrmPassMain.vtEntries.Column2">
            <source>Description</source>
            <translation>Omschrijving</translation>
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
            <translation>Gebruikersnaam</translation>
        </message>
        <message id="TfrmPassMain.vtEntries.Column6">
            <source>Password</source>
            <translation>Wachtwoord</translation>
        </message>
        <message id="TfrmPassMain.vtEntries.Column7">
            <source>Type</source>
            <translation>Type</translation>
        </message>
        <message id="TfrmPassMain.vtEntries.Column8">
            <source>Modified</source>
            <translation>Gewijzigd</translation>
        </message>
        <message id="TfrmPassMain.vtEntries.Column9">
            <source>Expiry date</source>
            <translation>Vervaldatum</translation>
        </message>
        <message id="TfrmPassMain.vtEntries.Column10">
            <source>Category</source>
            <translation>Categorie</translation>
        </message>
        <message id="TfrmPassMain.vtEntries.Column11">
            <source>Comments</source>
            <translation>Opmerkingen</translation>
        </message>
        <message id="TfrmPassMain.vtEntries.Column12">
            <source>Last accessed</source>
            <translation>Laatst geopend</translation>
        </message>
        <message id="TfrmPassMain.IDS_18">
            <source>Location</source>
            <translation>Locatie</translation>
        </message>
        <message id="TfrmPassMain.IDS_97">
            <source>Original location</source>
            <translation>Oorspronkelijke locatie</translation>
        </message>
        <message id="TfrmPassMain.IDS_770">
            <source>(No Category)</source>
            <translation>(Geen categorie)</translation>
        </message>
    </context>
    <context>
        <name>TfrmPassMainServer</name>
        <message id="TfrmPassMainServer.IDS_40">
            <source>The Norvane Enterprise Server administrator has deleted the database %s from server. Please close the database and reconnect to server in order to open another database.</source>
            <translation>De beheerder van Norvane Enterprise Server heeft de database %s van de server verwijderd. Sluit de database en maak opnieuw verbinding met de server om een andere database te openen.</translation>
        </message>
    </context>
    <context>
        <name>TfrmPasswordFilePrompt</name>
        <message id="TfrmPasswordFilePrompt.lblServer">
            <source>Server address:</source>
            <translation>Serveradres:</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.lblPort">
            <source>Port:</source>
            <translation>Poort:</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.lblLogin">
            <source>User name:</source>
            <translation>Gebruikersnaam:</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.lblOffline">
            <source>OFFLINE</source>
            <translation>OFFLINE</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.lblAuthentication">
            <source>Authentication:</source>
            <translation>Verificatie:</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.atPasswordOnly">
            <source>Master password</source>
            <translation>Hoofdwachtwoord</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.atPasswordAndExtKey">
            <source>Master password and key file</source>
            <translation>Hoofdwachtwoord en sleutelbestand</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.atExtKeyOnly">
            <source>Key file</source>
            <translation>Sleutelbestand</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.atIntegrated">
            <source>Integrated Windows Authentication</source>
            <translation>Geïntegreerde Windows-verificatie</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.atAzure">
            <source>Azure AD Authentication</source>
            <translation>Azure AD-verificatie</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.lblPassword">
            <source>Master password:</source>
            <translation>Hoofdwachtwoord:</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.sbVirtualKbd.Hint">
            <source>Show/Hide the virtual keyboard</source>
            <translation>Virtueel toetsenbord tonen/verbergen</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.lblExtKeyFile">
            <source>Key file:</source>
            <translation>Sleutelbestand:</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.OpenKeyDialog.Filter">
            <source>Key files (*.nvk)|*.nvk|All files (*.*)|*.*</source>
            <translation>Sleutelbestanden (*.nvk)|*.nvk|Alle bestanden (*.*)|*.*</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.lblDatabase">
            <source>Database:</source>
            <translation>Database:</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.btnDBManager.Hint">
            <source>DB Manager</source>
            <translation>DB-beheer</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.lblMemComments">
            <source>Comments:</source>
            <translation>Opmerkingen:</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.lblHint">
            <source>Forgot password? Click here to get a hint.</source>
            <translation>Wachtwoord vergeten? Klik hier voor een hint.</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.txtBlock">
            <source>To prevent Brute-Force attacks the dialog box is disabled for %d sec.</source>
            <translation>Ter voorkoming van brute-force-aanvallen is het dialoogvenster %d sec. uitgeschakeld.</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.IDS_11">
            <source>Hide details</source>
            <translation>Details verbergen</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.IDS_12">
            <source>Show details</source>
            <translation>Details tonen</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.btnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.txtInvalidFileFormat">
            <source>The file you are trying to open is not a valid database.</source>
            <translation>Het bestand dat u probeert te openen, is geen geldige database.</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.txtUnknownFormat">
            <source>Unknown format</source>
            <translation>Onbekende indeling</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.ID_WrongPassOrExtFile">
            <source>The master password and/or key file are incorrect. Please check the authentication mode, password and selected key file.

Passwords are case-sensitive. Make sure CAPS LOCK is not on.</source>
            <translation>Het hoofdwachtwoord en/of het sleutelbestand zijn onjuist. Controleer de verificatiemethode, het wachtwoord en het gekozen sleutelbestand.

Wachtwoorden zijn hoofdlettergevoelig. Zorg dat CAPS LOCK niet is ingeschakeld.</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.ID_NOHINT">
            <source>No hint available</source>
            <translation>Geen hint beschikbaar</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.IDS_25">
            <source>Password hint</source>
            <translation>Wachtwoordhint</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.txtNoWindowsSignIn">
            <source>This database is protected by the Windows account of its owner, and the account signed in here does not open it. Open it where its owner signs in. The database has not been changed.</source>
            <translation>Deze database is beveiligd met het Windows-account van de eigenaar, en het hier aangemelde account opent haar niet. Open haar waar de eigenaar zich aanmeldt. De database is niet gewijzigd.</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.txtNoAzureSignIn">
            <source>This database is protected by the Azure AD account of its owner. This program cannot sign in to Azure AD here, so the database cannot be opened. The database has not been changed.</source>
            <translation>Deze database is beveiligd met het Azure AD-account van de eigenaar. Dit programma kan zich hier niet bij Azure AD aanmelden, dus de database kan niet worden geopend. De database is niet gewijzigd.</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.txtNoAzureAccount">
            <source>This database is protected by the Azure AD account of its owner, and the Azure AD account signed in here does not open it, or the sign-in did not succeed. The database has not been changed.</source>
            <translation>Deze database is beveiligd met het Azure AD-account van de eigenaar; het hier aangemelde Azure AD-account opent hem niet, of het aanmelden is niet gelukt. De database is niet gewijzigd.</translation>
        </message>
    </context>
    <context>
        <name>TfrmPermission</name>
        <message id="TfrmPermission.Label1">
            <source>%s needs your permission to continue.</source>
            <translation>%s heeft uw toestemming nodig om door te gaan.</translation>
        </message>
        <message id="TfrmPermission.IDS_0">
            <source>An attempt was made within a very short time to access multiple entries.</source>
            <translation>Er is binnen zeer korte tijd geprobeerd meerdere items te openen.</translation>
        </message>
        <message id="TfrmPermission.IDS_1">
            <source>If it was you who accessed the entries, click</source>
            <translation>Als u zelf de items hebt geopend, klikt u op</translation>
        </message>
        <message id="TfrmPermission.IDS_2">
            <source>If you did not access the entries, please scan your computer for malware immediately!</source>
            <translation>Als u de items niet hebt geopend, scan uw computer dan onmiddellijk op malware!</translation>
        </message>
        <message id="TfrmPermission.IDS_3">
            <source>The program %s (process %d) asks for the password of the entry &quot;%s&quot;.</source>
            <translation>Het programma %s (proces %d) vraagt om het wachtwoord van het item &quot;%s&quot;.</translation>
        </message>
        <message id="TfrmPermission.IDS_4">
            <source>An unknown program (process %d) asks for the password of the entry &quot;%s&quot;.</source>
            <translation>Een onbekend programma (proces %d) vraagt om het wachtwoord van het item &quot;%s&quot;.</translation>
        </message>
        <message id="TfrmPermission.IDS_5">
            <source>If you started it and trust it, click</source>
            <translation>Als u het zelf hebt gestart en het vertrouwt, klikt u op</translation>
        </message>
        <message id="TfrmPermission.IDS_6">
            <source>If you did not, click Cancel and scan your computer for malware immediately!</source>
            <translation>Zo niet, klik dan op Annuleren en scan uw computer onmiddellijk op malware!</translation>
        </message>
        <message id="TfrmPermission.IDS_7">
            <source>The entry &quot;%s&quot; is for pages that use https, but this page does not:
%s

Fill in its login anyway?</source>
            <translation>Het item &quot;%s&quot; is bedoeld voor pagina's met https, maar deze pagina gebruikt dat niet:
%s

De aanmeldgegevens toch invullen?</translation>
        </message>
        <message id="TfrmPermission.lblPassword">
            <source>Extension password:</source>
            <translation>Extensiewachtwoord:</translation>
        </message>
        <message id="TfrmPermission.btnContinue">
            <source>Allow</source>
            <translation>Toestaan</translation>
        </message>
        <message id="TfrmPermission.btnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
    </context>
    <context>
        <name>TfrmProgress</name>
        <message id="TfrmProgress.btnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message id="TfrmProgress.Label2">
            <source>Please wait...</source>
            <translation>Even geduld...</translation>
        </message>
    </context>
    <context>
        <name>TfrmProtectedLogin</name>
        <message id="TfrmProtectedLogin.Caption">
            <source>Protected Sign-On</source>
            <translation>Beveiligde aanmelding</translation>
        </message>
        <message id="TfrmProtectedLogin.lblMainInstruction">
            <source>Protected Sign-On</source>
            <translation>Beveiligde aanmelding</translation>
        </message>
        <message id="TfrmProtectedLogin.lblMessage">
            <source>Please wait...</source>
            <translation>Even geduld...</translation>
        </message>
        <message id="TfrmProtectedLogin.lblStatus">
            <source>Status</source>
            <translation>Status</translation>
        </message>
        <message id="TfrmProtectedLogin.bbnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message id="TfrmProtectedLogin.IDS_57">
            <source>Could not open URL: &quot;%s&quot;. Error: %s</source>
            <translation>Kan URL niet openen: &quot;%s&quot;. Fout: %s</translation>
        </message>
        <message id="TfrmProtectedLogin.txtOtherSite">
            <source>The page ended on another site (%s); the login was not filled in.</source>
            <translation>De pagina kwam uit op een andere site (%s); de aanmelding is niet ingevuld.</translation>
        </message>
        <message id="TfrmProtectedLogin.txtCertificate">
            <source>The site's certificate is not trusted (%s).</source>
            <translation>Het certificaat van de site wordt niet vertrouwd (%s).</translation>
        </message>
        <message id="TfrmProtectedLogin.txtLoadFailed">
            <source>The page could not be loaded.</source>
            <translation>De pagina kon niet worden geladen.</translation>
        </message>
        <message id="TfrmProtectedLogin.txtNoBrowser">
            <source>The embedded browser could not be started (%s).</source>
            <translation>De ingebouwde browser kon niet worden gestart (%s).</translation>
        </message>
    </context>
    <context>
        <name>TfrmPwdQualityDlg</name>
        <message id="TfrmPwdQualityDlg.Caption">
            <source>Password Analyzer</source>
            <translation>Wachtwoordanalyse</translation>
        </message>
        <message id="TfrmPwdQualityDlg.lblHeading">
            <source>Analysis results</source>
            <translation>Analyseresultaten</translation>
        </message>
        <message id="TfrmPwdQualityDlg.lblAnalyzed">
            <source>%s has analyzed the current database and estimates the passwords as follows:</source>
            <translation>%s heeft de huidige database geanalyseerd en schat de wachtwoorden als volgt in:</translation>
        </message>
        <message id="TfrmPwdQualityDlg.lblWait">
            <source>Please wait...</source>
            <translation>Even geduld...</translation>
        </message>
        <message id="TfrmPwdQualityDlg.btnEdit">
            <source>Edit</source>
            <translation>Bewerken</translation>
        </message>
        <message id="TfrmPwdQualityDlg.btnExport">
            <source>Export</source>
            <translation>Exporteren</translation>
        </message>
        <message id="TfrmPwdQualityDlg.btnClose">
            <source>Close</source>
            <translation>Sluiten</translation>
        </message>
        <message id="TfrmPwdQualityDlg.IDS_COL0">
            <source>!</source>
            <translation>!</translation>
        </message>
        <message id="TfrmPwdQualityDlg.IDS_COL1">
            <source>Description</source>
            <translation>Omschrijving</translation>
        </message>
        <message id="TfrmPwdQualityDlg.IDS_COL2">
            <source>Entropy</source>
            <translation>Entropie</translation>
        </message>
        <message id="TfrmPwdQualityDlg.IDS_COL3">
            <source>Dictionary similarity</source>
            <translation>Woordenboekovereenkomst</translation>
        </message>
        <message id="TfrmPwdQualityDlg.IDS_COL4">
            <source>Quality</source>
            <translation>Kwaliteit</translation>
        </message>
        <message id="TfrmPwdQualityDlg.IDS_COL5">
            <source>Time to crack</source>
            <translation>Kraaktijd</translation>
        </message>
        <message id="TfrmPwdQualityDlg.IDS_BITS">
            <source>%d bits</source>
            <translation>%d bits</translation>
        </message>
    </context>
    <context>
        <name>TfrmRandPass</name>
        <message id="TfrmRandPass.Caption">
            <source>Password Generator</source>
            <translation>Wachtwoordgenerator</translation>
        </message>
        <message id="TfrmRandPass.tsStandard">
            <source>Standard</source>
            <translation>Standaard</translation>
        </message>
        <message id="TfrmRandPass.tsAdvanced">
            <source>Advanced</source>
            <translation>Geavanceerd</translation>
        </message>
        <message id="TfrmRandPass.chkLowercase">
            <source>Lowercase</source>
            <translation>Kleine letters</translation>
        </message>
        <message id="TfrmRandPass.chkUpperCase">
            <source>Uppercase</source>
            <translation>Hoofdletters</translation>
        </message>
        <message id="TfrmRandPass.chkBoxNumbers">
            <source>Numbers</source>
            <translation>Cijfers</translation>
        </message>
        <message id="TfrmRandPass.chkSpecialChr">
            <source>Special</source>
            <translation>Speciaal</translation>
        </message>
        <message id="TfrmRandPass.chkExcludeBad">
            <source>Exclude characters:</source>
            <translation>Tekens uitsluiten:</translation>
        </message>
        <message id="TfrmRandPass.lblLength">
            <source>Length:</source>
            <translation>Lengte:</translation>
        </message>
        <message id="TfrmRandPass.chkSP">
            <source>Password policy</source>
            <translation>Wachtwoordbeleid</translation>
        </message>
        <message id="TfrmRandPass.lblGenerator">
            <source>Move the mouse over this area to generate random data:</source>
            <translation>Beweeg de muis over dit gebied om willekeurige gegevens te maken:</translation>
        </message>
        <message id="TfrmRandPass.edtPassword.Hint">
            <source>Password</source>
            <translation>Wachtwoord</translation>
        </message>
        <message id="TfrmRandPass.btnCopyToClipboard">
            <source>Copy</source>
            <translation>Kopiëren</translation>
        </message>
        <message id="TfrmRandPass.btnClear">
            <source>Clear</source>
            <translation>Wissen</translation>
        </message>
        <message id="TfrmRandPass.rbUseWeight">
            <source>Use following character types with relative frequencies:</source>
            <translation>De volgende tekensoorten met relatieve frequenties gebruiken:</translation>
        </message>
        <message id="TfrmRandPass.rbUseOnly">
            <source>Use only following characters:</source>
            <translation>Alleen de volgende tekens gebruiken:</translation>
        </message>
        <message id="TfrmRandPass.chkLower">
            <source>Lowercase</source>
            <translation>Kleine letters</translation>
        </message>
        <message id="TfrmRandPass.chkUpper">
            <source>Uppercase</source>
            <translation>Hoofdletters</translation>
        </message>
        <message id="TfrmRandPass.chkNumbers">
            <source>Numbers</source>
            <translation>Cijfers</translation>
        </message>
        <message id="TfrmRandPass.chkSpecial">
            <source>Special</source>
            <translation>Speciaal</translation>
        </message>
        <message id="TfrmRandPass.chkAdditional">
            <source>Custom</source>
            <translation>Eigen</translation>
        </message>
        <message id="TfrmRandPass.chkForceAll">
            <source>Use at least one character of each type selected above</source>
            <translation>Minstens één teken van elke hierboven gekozen soort gebruiken</translation>
        </message>
        <message id="TfrmRandPass.chkNoConsequtive">
            <source>Exclude consecutive identical characters</source>
            <translation>Opeenvolgende gelijke tekens uitsluiten</translation>
        </message>
        <message id="TfrmRandPass.chkCheckDictionary">
            <source>Exclude strings from dictionaries</source>
            <translation>Tekenreeksen uit woordenboeken uitsluiten</translation>
        </message>
        <message id="TfrmRandPass.lblLength2">
            <source>Password length:</source>
            <translation>Wachtwoordlengte:</translation>
        </message>
        <message id="TfrmRandPass.chkExclude2">
            <source>Exclude characters:</source>
            <translation>Tekens uitsluiten:</translation>
        </message>
        <message id="TfrmRandPass.lblTemplate">
            <source>Template:</source>
            <translation>Sjabloon:</translation>
        </message>
        <message id="TfrmRandPass.btnDeleteTemplate">
            <source>Delete</source>
            <translation>Verwijderen</translation>
        </message>
        <message id="TfrmRandPass.btnDeleteTemplate.Hint">
            <source>Delete selected template</source>
            <translation>Gekozen sjabloon verwijderen</translation>
        </message>
        <message id="TfrmRandPass.btnSaveTemplate">
            <source>Save</source>
            <translation>Opslaan</translation>
        </message>
        <message id="TfrmRandPass.btnSaveTemplate.Hint">
            <source>Save current settings as template</source>
            <translation>Huidige instellingen als sjabloon opslaan</translation>
        </message>
        <message id="TfrmRandPass.btnCopyToClipboard2">
            <source>Copy</source>
            <translation>Kopiëren</translation>
        </message>
        <message id="TfrmRandPass.btnGenerate">
            <source>Generate</source>
            <translation>Maken</translation>
        </message>
        <message id="TfrmRandPass.mnuRounds1">
            <source>1 round</source>
            <translation>1 ronde</translation>
        </message>
        <message id="TfrmRandPass.mnuRounds5">
            <source>5 rounds</source>
            <translation>5 rondes</translation>
        </message>
        <message id="TfrmRandPass.mnuRounds10">
            <source>10 rounds</source>
            <translation>10 rondes</translation>
        </message>
        <message id="TfrmRandPass.mnuRounds20">
            <source>20 rounds</source>
            <translation>20 rondes</translation>
        </message>
        <message id="TfrmRandPass.mnuRounds50">
            <source>50 rounds</source>
            <translation>50 rondes</translation>
        </message>
        <message id="TfrmRandPass.mnuRounds100">
            <source>100 rounds</source>
            <translation>100 rondes</translation>
        </message>
        <message id="TfrmRandPass.btnOk">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmRandPass.btnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message id="TfrmRandPass.IDS_1">
            <source>No characters defined.</source>
            <translation>Geen tekens opgegeven.</translation>
        </message>
        <message id="TfrmRandPass.IDS_2">
            <source>Please define at least two different characters.</source>
            <translation>Geef minstens twee verschillende tekens op.</translation>
        </message>
        <message id="TfrmRandPass.IDS_3">
            <source>Please define more characters.</source>
            <translation>Geef meer tekens op.</translation>
        </message>
        <message id="TfrmRandPass.IDS_4">
            <source>Please select at least one character group.</source>
            <translation>Kies minstens één tekengroep.</translation>
        </message>
        <message id="TfrmRandPass.IDS_5">
            <source>Are you sure you want to delete the selected template?</source>
            <translation>Weet u zeker dat u het gekozen sjabloon wilt verwijderen?</translation>
        </message>
        <message id="TfrmRandPass.IDS_6">
            <source>Please change the password options.</source>
            <translation>Wijzig de wachtwoordopties.</translation>
        </message>
        <message id="TfrmRandPass.IDS_9">
            <source>Show</source>
            <translation>Tonen</translation>
        </message>
        <message id="TfrmRandPass.IDS_10">
            <source>Hide</source>
            <translation>Verbergen</translation>
        </message>
        <message id="TfrmRandPass.IDS_12">
            <source>Could not generate password under the current conditions.</source>
            <translation>Onder de huidige voorwaarden kon geen wachtwoord worden gemaakt.</translation>
        </message>
        <message id="TfrmRandPass.IDS_18">
            <source>Custom password settings</source>
            <translation>Eigen wachtwoordinstellingen</translation>
        </message>
        <message id="TfrmRandPass.IDS_19">
            <source>Default settings for new passwords</source>
            <translation>Standaardinstellingen voor nieuwe wachtwoorden</translation>
        </message>
        <message id="TfrmRandPass.IDS_20">
            <source>Deduce settings from the current password</source>
            <translation>Instellingen afleiden uit het huidige wachtwoord</translation>
        </message>
        <message id="TfrmRandPass.IDS_COPY">
            <source>Copy to Clipboard</source>
            <translation>Naar klembord kopiëren</translation>
        </message>
    </context>
    <context>
        <name>TfrmRatingPrompt</name>
        <message id="TfrmRatingPrompt.Label1">
            <source>Please help us to make Norvane better.</source>
            <translation>Help ons Norvane beter te maken.</translation>
        </message>
        <message id="TfrmRatingPrompt.lblPrevent">
            <source>How likely are you to recommend Norvane to your friends and acquaintances?</source>
            <translation>Hoe waarschijnlijk is het dat u Norvane aanbeveelt aan vrienden en kennissen?</translation>
        </message>
        <message id="TfrmRatingPrompt.Label8">
            <source>Not likely</source>
            <translation>Niet waarschijnlijk</translation>
        </message>
        <message id="TfrmRatingPrompt.Label9">
            <source>Very likely</source>
            <translation>Zeer waarschijnlijk</translation>
        </message>
        <message id="TfrmRatingPrompt.Label5">
            <source>Would you like to give us a review on these web sites?</source>
            <translation>Wilt u ons beoordelen op een van deze websites?</translation>
        </message>
        <message id="TfrmRatingPrompt.Label7">
            <source>Would you be willing to tell us about possible improvements for Norvane?</source>
            <translation>Wilt u ons vertellen wat we aan Norvane kunnen verbeteren?</translation>
        </message>
        <message id="TfrmRatingPrompt.btnCapterra">
            <source>Review at Capterra</source>
            <translation>Beoordeling op Capterra</translation>
        </message>
        <message id="TfrmRatingPrompt.btnFirefox">
            <source>Firefox Add-Ons - Norvane Add-On</source>
            <translation>Firefox-add-ons - Norvane-add-on</translation>
        </message>
        <message id="TfrmRatingPrompt.btnChrome">
            <source>Chrome Web Store - Norvane Extension</source>
            <translation>Chrome Web Store - Norvane-extensie</translation>
        </message>
        <message id="TfrmRatingPrompt.btnEdge">
            <source>Microsoft Edge Add-Ons - Norvane Extension</source>
            <translation>Microsoft Edge-add-ons - Norvane-extensie</translation>
        </message>
        <message id="TfrmRatingPrompt.btnTrustpilot">
            <source>Trustpilot Reviews</source>
            <translation>Beoordelingen op Trustpilot</translation>
        </message>
        <message id="TfrmRatingPrompt.btnSupport">
            <source>Orlimet Support Center: Norvane</source>
            <translation>Orlimet-ondersteuningscentrum: Norvane</translation>
        </message>
        <message id="TfrmRatingPrompt.btnBack">
            <source>&lt; &amp;Back</source>
            <translation>&lt; &amp;Vorige</translation>
        </message>
        <message id="TfrmRatingPrompt.btnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message id="TfrmRatingPrompt.IDS_7">
            <source>&amp;Next &gt;</source>
            <translation>&amp;Volgende &gt;</translation>
        </message>
        <message id="TfrmRatingPrompt.IDS_5">
            <source>&amp;Finish</source>
            <translation>&amp;Voltooien</translation>
        </message>
    </context>
    <context>
        <name>TfrmSaveTemplate</name>
        <message id="TfrmSaveTemplate.Caption">
            <source>Save Template</source>
            <translation>Sjabloon opslaan</translation>
        </message>
        <message id="TfrmSaveTemplate.Label1">
            <source>Save current settings as template:</source>
            <translation>Huidige instellingen als sjabloon opslaan:</translation>
        </message>
        <message id="TfrmSaveTemplate.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmSaveTemplate.btnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
    </context>
    <context>
        <name>TfrmSealQuery</name>
        <message id="TfrmSealQuery.Caption">
            <source>Sealed access</source>
            <translation>Verzegelde toegang</translation>
        </message>
        <message id="TfrmSealQuery.lblSealed1">
            <source>Access to the entry is sealed.</source>
            <translation>De toegang tot het item is verzegeld.</translation>
        </message>
        <message id="TfrmSealQuery.lblSealed2">
            <source>Access to the entry is sealed.</source>
            <translation>De toegang tot het item is verzegeld.</translation>
        </message>
        <message id="TfrmSealQuery.lblSealed3">
            <source>Access to the entry is sealed.</source>
            <translation>De toegang tot het item is verzegeld.</translation>
        </message>
        <message id="TfrmSealQuery.lblProvideReason">
            <source>To use this entry, please provide a reason for access and click &quot;Request approval&quot;.</source>
            <translation>Geef een reden voor de toegang op en klik op &quot;Goedkeuring aanvragen&quot; om dit item te gebruiken.</translation>
        </message>
        <message id="TfrmSealQuery.lblAfterApproval">
            <source>After an authorized person approves the request, you can break the seal and use the entry.</source>
            <translation>Nadat een bevoegde persoon de aanvraag heeft goedgekeurd, kunt u het zegel verbreken en het item gebruiken.</translation>
        </message>
        <message id="TfrmSealQuery.lblReasonForAccess">
            <source>Reason for access:</source>
            <translation>Reden voor toegang:</translation>
        </message>
        <message id="TfrmSealQuery.lblWaiting">
            <source>The current status of the sealed permission is &quot;Waiting for Approval&quot;.</source>
            <translation>De huidige status van de verzegelde machtiging is &quot;Wacht op goedkeuring&quot;.</translation>
        </message>
        <message id="TfrmSealQuery.lblApproved">
            <source>The current status of the sealed permission is &quot;Access approved&quot;.</source>
            <translation>De huidige status van de verzegelde machtiging is &quot;Toegang goedgekeurd&quot;.</translation>
        </message>
        <message id="TfrmSealQuery.lblBreakQuestion">
            <source>Are you sure you want to break the seal and access the entry?</source>
            <translation>Weet u zeker dat u het zegel wilt verbreken en het item wilt openen?</translation>
        </message>
        <message id="TfrmSealQuery.bbnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message id="TfrmSealQuery.IDS_0">
            <source>Request approval</source>
            <translation>Goedkeuring aanvragen</translation>
        </message>
        <message id="TfrmSealQuery.IDS_1">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmSealQuery.IDS_2">
            <source>Break seal</source>
            <translation>Zegel verbreken</translation>
        </message>
    </context>
    <context>
        <name>TfrmSearchAndReplace</name>
        <message id="TfrmSearchAndReplace.Caption">
            <source>Search and Replace</source>
            <translation>Zoeken en vervangen</translation>
        </message>
        <message id="TfrmSearchAndReplace.lblGroup">
            <source>Folder:</source>
            <translation>Map:</translation>
        </message>
        <message id="TfrmSearchAndReplace.lblSearchFor">
            <source>Search for:</source>
            <translation>Zoeken naar:</translation>
        </message>
        <message id="TfrmSearchAndReplace.lblReplaceWith">
            <source>Replace with:</source>
            <translation>Vervangen door:</translation>
        </message>
        <message id="TfrmSearchAndReplace.lblOptions">
            <source>Search in:</source>
            <translation>Zoeken in:</translation>
        </message>
        <message id="TfrmSearchAndReplace.gbFindOptions">
            <source>Find options:</source>
            <translation>Zoekopties:</translation>
        </message>
        <message id="TfrmSearchAndReplace.chkSubGroups">
            <source>Include sub-folders</source>
            <translation>Submappen opnemen</translation>
        </message>
        <message id="TfrmSearchAndReplace.chkMatchCase">
            <source>Match case</source>
            <translation>Hoofdlettergevoelig</translation>
        </message>
        <message id="TfrmSearchAndReplace.btnSearch">
            <source>Find</source>
            <translation>Zoeken</translation>
        </message>
        <message id="TfrmSearchAndReplace.btnClear">
            <source>New search</source>
            <translation>Nieuwe zoekopdracht</translation>
        </message>
        <message id="TfrmSearchAndReplace.btnClose">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message id="TfrmSearchAndReplace.btnReplace">
            <source>Replace</source>
            <translation>Vervangen</translation>
        </message>
        <message id="TfrmSearchAndReplace.acFind">
            <source>Find</source>
            <translation>Zoeken</translation>
        </message>
        <message id="TfrmSearchAndReplace.acReplace">
            <source>Replace</source>
            <translation>Vervangen</translation>
        </message>
        <message id="TfrmSearchAndReplace.acCheckAll">
            <source>Check All</source>
            <translation>Alles aanvinken</translation>
        </message>
        <message id="TfrmSearchAndReplace.acUncheckAll">
            <source>Uncheck All</source>
            <translation>Alles uitvinken</translation>
        </message>
        <message id="TfrmSearchAndReplace.acInvertChecks">
            <source>Invert Checks</source>
            <translation>Vinkjes omkeren</translation>
        </message>
        <message id="TfrmSearchAndReplace.acProperties">
            <source>Properties</source>
            <translation>Eigenschappen</translation>
        </message>
        <message id="TfrmSearchAndReplace.acOpenURL">
            <source>Open URL</source>
            <translation>URL openen</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_1">
            <source>Find and replace text.</source>
            <translation>Tekst zoeken en vervangen.</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_2">
            <source>This will replace all the found &quot;%s&quot; occurrences in %d password entries.</source>
            <translation>Hiermee worden alle gevonden voorkomens van &quot;%s&quot; in %d items vervangen.</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_3">
            <source>Do you really want to replace them with &quot;%s&quot;?</source>
            <translation>Wilt u ze echt vervangen door &quot;%s&quot;?</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_4">
            <source>Description</source>
            <translation>Beschrijving</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_5">
            <source>User name</source>
            <translation>Gebruikersnaam</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_6">
            <source>Password</source>
            <translation>Wachtwoord</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_7">
            <source>Custom Fields</source>
            <translation>Eigen velden</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_8">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_9">
            <source>Comments</source>
            <translation>Opmerkingen</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_10">
            <source>Webform Data</source>
            <translation>Webformuliergegevens</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_11">
            <source>Checked items: %d</source>
            <translation>Aangevinkte items: %d</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_12">
            <source>The replacement stopped at &quot;%s&quot;: %s</source>
            <translation>Het vervangen is gestopt bij &quot;%s&quot;: %s</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_13">
            <source>Entries already changed: %s</source>
            <translation>Al gewijzigde items: %s</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_14">
            <source>The server refused to lock the entry.</source>
            <translation>De server weigerde het item te vergrendelen.</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_1a">
            <source>Error locking the item.</source>
            <translation>Fout bij het vergrendelen van het item.</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_3a">
            <source>Error updating item on server.</source>
            <translation>Fout bij het bijwerken van het item op de server.</translation>
        </message>
        <message id="TfrmSearchAndReplace.ID1">
            <source>No entries matching your search criteria could be found.</source>
            <translation>Er zijn geen items gevonden die aan uw zoekcriteria voldoen.</translation>
        </message>
        <message id="TfrmSearchAndReplace.ID2">
            <source>%d passwords found.</source>
            <translation>%d wachtwoorden gevonden.</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_COL0">
            <source>!</source>
            <translation>!</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_COL1">
            <source>Description</source>
            <translation>Beschrijving</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_COL2">
            <source>Modified</source>
            <translation>Gewijzigd</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_COL3">
            <source>Expiry date</source>
            <translation>Vervaldatum</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_COL4">
            <source>User name</source>
            <translation>Gebruikersnaam</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_COL5">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_COL6">
            <source>Path</source>
            <translation>Pad</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_COL7">
            <source>Comments</source>
            <translation>Opmerkingen</translation>
        </message>
    </context>
    <context>
        <name>TfrmSearchPass</name>
        <message id="TfrmSearchPass.Caption">
            <source>Search Entries</source>
            <translation>Items zoeken</translation>
        </message>
        <message id="TfrmSearchPass.lblGroup">
            <source>Search in:</source>
            <translation>Zoeken in:</translation>
        </message>
        <message id="TfrmSearchPass.chkSubGroups">
            <source>Include Sub-Folders</source>
            <translation>Submappen opnemen</translation>
        </message>
        <message id="TfrmSearchPass.ckbExpired">
            <source>All expired passwords</source>
            <translation>Alle verlopen wachtwoorden</translation>
        </message>
        <message id="TfrmSearchPass.chkHistory">
            <source>With history</source>
            <translation>Met geschiedenis</translation>
        </message>
        <message id="TfrmSearchPass.lblTip">
            <source>Tip: To get more precise search results, use wildcards in the text fields. Wildcards are asterisks (*) or question marks (?). An asterisk matches any number of characters. A question mark matches a single arbitrary character.</source>
            <translation>Tip: gebruik jokertekens in de tekstvelden voor nauwkeurigere resultaten: sterretjes (*) of vraagtekens (?). Een sterretje staat voor een willekeurig aantal tekens, een vraagteken voor precies één teken.</translation>
        </message>
        <message id="TfrmSearchPass.lblDescription">
            <source>Description:</source>
            <translation>Beschrijving:</translation>
        </message>
        <message id="TfrmSearchPass.lblUserName">
            <source>User name:</source>
            <translation>Gebruikersnaam:</translation>
        </message>
        <message id="TfrmSearchPass.lblURL">
            <source>URL:</source>
            <translation>URL:</translation>
        </message>
        <message id="TfrmSearchPass.lblComments">
            <source>Comments:</source>
            <translation>Opmerkingen:</translation>
        </message>
        <message id="TfrmSearchPass.lblTags">
            <source>Tags:</source>
            <translation>Tags:</translation>
        </message>
        <message id="TfrmSearchPass.chkCDatePicker">
            <source>Modified after:</source>
            <translation>Gewijzigd na:</translation>
        </message>
        <message id="TfrmSearchPass.chkCDatePicker2">
            <source>Modified before:</source>
            <translation>Gewijzigd voor:</translation>
        </message>
        <message id="TfrmSearchPass.chkEDatePicker">
            <source>Expired after:</source>
            <translation>Verlopen na:</translation>
        </message>
        <message id="TfrmSearchPass.chkEDatePicker2">
            <source>Expired before:</source>
            <translation>Verlopen voor:</translation>
        </message>
        <message id="TfrmSearchPass.chkAttachments">
            <source>With attachments larger than (KB):</source>
            <translation>Met bijlagen groter dan (KB):</translation>
        </message>
        <message id="TfrmSearchPass.lblImportance">
            <source>Importance:</source>
            <translation>Belang:</translation>
        </message>
        <message id="TfrmSearchPass.lblCategory">
            <source>Category:</source>
            <translation>Categorie:</translation>
        </message>
        <message id="TfrmSearchPass.bbnSearch">
            <source>Start search</source>
            <translation>Zoeken starten</translation>
        </message>
        <message id="TfrmSearchPass.bbnClear">
            <source>New search</source>
            <translation>Nieuwe zoekopdracht</translation>
        </message>
        <message id="TfrmSearchPass.bbnClose">
            <source>Close</source>
            <translation>Sluiten</translation>
        </message>
        <message id="TfrmSearchPass.pmiOpen">
            <source>Open containing folder</source>
            <translation>Map openen</translation>
        </message>
        <message id="TfrmSearchPass.pmiModify">
            <source>Properties</source>
            <translation>Eigenschappen</translation>
        </message>
        <message id="TfrmSearchPass.pmiCopyPass">
            <source>Copy password</source>
            <translation>Wachtwoord kopiëren</translation>
        </message>
        <message id="TfrmSearchPass.pmiCopyUser">
            <source>Copy user name</source>
            <translation>Gebruikersnaam kopiëren</translation>
        </message>
        <message id="TfrmSearchPass.pmiCopyURL">
            <source>Copy URL</source>
            <translation>URL kopiëren</translation>
        </message>
        <message id="TfrmSearchPass.pmiOpenURL">
            <source>Open URL</source>
            <translation>URL openen</translation>
        </message>
        <message id="TfrmSearchPass.IDS_Any">
            <source>Any</source>
            <translation>Alle</translation>
        </message>
        <message id="TfrmSearchPass.IDS_High">
            <source>High</source>
            <translation>Hoog</translation>
        </message>
        <message id="TfrmSearchPass.IDS_Medium">
            <source>Medium</source>
            <translation>Gemiddeld</translation>
        </message>
        <message id="TfrmSearchPass.IDS_Low">
            <source>Low</source>
            <translation>Laag</translation>
        </message>
        <message id="TfrmSearchPass.IDS_COL0">
            <source>!</source>
            <translation>!</translation>
        </message>
        <message id="TfrmSearchPass.IDS_COL1">
            <source>Description</source>
            <translation>Beschrijving</translation>
        </message>
        <message id="TfrmSearchPass.IDS_COL2">
            <source>Modified</source>
            <translation>Gewijzigd</translation>
        </message>
        <message id="TfrmSearchPass.IDS_COL3">
            <source>Expiry date</source>
            <translation>Vervaldatum</translation>
        </message>
        <message id="TfrmSearchPass.IDS_COL4">
            <source>User name</source>
            <translation>Gebruikersnaam</translation>
        </message>
        <message id="TfrmSearchPass.IDS_COL5">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmSearchPass.IDS_COL6">
            <source>Path</source>
            <translation>Pad</translation>
        </message>
        <message id="TfrmSearchPass.IDS_COL7">
            <source>Comments</source>
            <translation>Opmerkingen</translation>
        </message>
        <message id="TfrmSearchPass.IDS_COL8">
            <source>Tags</source>
            <translation>Labels</translation>
        </message>
        <message id="TfrmSearchPass.ID1">
            <source>No entries matching your search criteria could be found!</source>
            <translation>Er zijn geen items gevonden die aan uw zoekcriteria voldoen!</translation>
        </message>
        <message id="TfrmSearchPass.ID2">
            <source>%d passwords found.</source>
            <translation>%d wachtwoorden gevonden.</translation>
        </message>
    </context>
    <context>
        <name>TfrmSearhDuplicates</name>
        <message id="TfrmSearhDuplicates.Caption">
            <source>Search Duplicate Entries</source>
            <translation>Dubbele items zoeken</translation>
        </message>
        <message id="TfrmSearhDuplicates.lblInfo">
            <source>Select one or more search criteria and click Find Duplicates.</source>
            <translation>Selecteer een of meer zoekcriteria en klik op Duplicaten zoeken.</translation>
        </message>
        <message id="TfrmSearhDuplicates.chkUserName">
            <source>User name</source>
            <translation>Gebruikersnaam</translation>
        </message>
        <message id="TfrmSearhDuplicates.chkPassword">
            <source>Password</source>
            <translation>Wachtwoord</translation>
        </message>
        <message id="TfrmSearhDuplicates.chkURL">
            <source>Default URL</source>
            <translation>Standaard-URL</translation>
        </message>
        <message id="TfrmSearhDuplicates.rbOR">
            <source>OR</source>
            <translation>OF</translation>
        </message>
        <message id="TfrmSearhDuplicates.rbAND">
            <source>AND</source>
            <translation>EN</translation>
        </message>
        <message id="TfrmSearhDuplicates.acFind">
            <source>Find Duplicates</source>
            <translation>Duplicaten zoeken</translation>
        </message>
        <message id="TfrmSearhDuplicates.acModify">
            <source>Edit</source>
            <translation>Bewerken</translation>
        </message>
        <message id="TfrmSearhDuplicates.acModify.Hint">
            <source>Modifies the selected password</source>
            <translation>Wijzigt het geselecteerde wachtwoord</translation>
        </message>
        <message id="TfrmSearhDuplicates.acDelete">
            <source>Delete</source>
            <translation>Verwijderen</translation>
        </message>
        <message id="TfrmSearhDuplicates.acDelete.Hint">
            <source>Deletes selected item(s) from the list</source>
            <translation>Verwijdert de geselecteerde items uit de lijst</translation>
        </message>
        <message id="TfrmSearhDuplicates.acOpenURL">
            <source>Open URL</source>
            <translation>URL openen</translation>
        </message>
        <message id="TfrmSearhDuplicates.acOpenURL.Hint">
            <source>Opens associated URL or file</source>
            <translation>Opent de gekoppelde URL of het bestand</translation>
        </message>
        <message id="TfrmSearhDuplicates.acSelectAll">
            <source>Select all</source>
            <translation>Alles selecteren</translation>
        </message>
        <message id="TfrmSearhDuplicates.acSelectAll.Hint">
            <source>Selects all items in the current view</source>
            <translation>Selecteert alle items in de huidige weergave</translation>
        </message>
        <message id="TfrmSearhDuplicates.acExport">
            <source>Export</source>
            <translation>Exporteren</translation>
        </message>
        <message id="TfrmSearhDuplicates.btnFind">
            <source>Find Duplicates</source>
            <translation>Duplicaten zoeken</translation>
        </message>
        <message id="TfrmSearhDuplicates.btnExport">
            <source>Export</source>
            <translation>Exporteren</translation>
        </message>
        <message id="TfrmSearhDuplicates.btnClose">
            <source>Close</source>
            <translation>Sluiten</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_00">
            <source>Please wait...</source>
            <translation>Even geduld...</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_9">
            <source>Username:</source>
            <translation>Gebruikersnaam:</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_10">
            <source>Password #</source>
            <translation>Wachtwoord #</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_11">
            <source>URL:</source>
            <translation>URL:</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_COL0">
            <source>Description</source>
            <translation>Beschrijving</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_COL1">
            <source>Type</source>
            <translation>Type</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_COL2">
            <source>User name</source>
            <translation>Gebruikersnaam</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_COL3">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_COL4">
            <source>Modified</source>
            <translation>Gewijzigd</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_COL5">
            <source>Expires</source>
            <translation>Verloopt</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_COL6">
            <source>Last Accessed</source>
            <translation>Laatst gebruikt</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_COL7">
            <source>Frequency of Use</source>
            <translation>Gebruiksfrequentie</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_COL8">
            <source>Attachments</source>
            <translation>Bijlagen</translation>
        </message>
        <message id="TfrmSearhDuplicates.txtWanttoDelete">
            <source>Do you want to delete the selected item(s)?</source>
            <translation>Wilt u de geselecteerde item(s) verwijderen?</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_CouldNotDeleteObjects">
            <source>Could not delete one or more objects. Error:</source>
            <translation>Een of meer objecten konden niet worden verwijderd. Fout:</translation>
        </message>
    </context>
    <context>
        <name>TfrmSecondPassword</name>
        <message id="TfrmSecondPassword.lblHeading">
            <source>Change Second Password</source>
            <translation>Tweede wachtwoord wijzigen</translation>
        </message>
        <message id="TfrmSecondPassword.lblNote">
            <source>A second password is used to ensure controlled access to important database records. If you set a second password, you will be prompted to enter it before each use of the database entry.</source>
            <translation>Een tweede wachtwoord zorgt voor gecontroleerde toegang tot belangrijke databaserecords. Als u een tweede wachtwoord instelt, wordt het vóór elk gebruik van het item gevraagd.</translation>
        </message>
        <message id="TfrmSecondPassword.lblObfuscation">
            <source>The second password controls access inside the program. In the database file it protects the entry no better than the master password does.</source>
            <translation>Het tweede wachtwoord regelt de toegang in het programma. In het databasebestand beschermt het het item niet beter dan het hoofdwachtwoord.</translation>
        </message>
        <message id="TfrmSecondPassword.lblOldPassword">
            <source>Current password:</source>
            <translation>Huidig wachtwoord:</translation>
        </message>
        <message id="TfrmSecondPassword.lblNewPassword">
            <source>New password:</source>
            <translation>Nieuw wachtwoord:</translation>
        </message>
        <message id="TfrmSecondPassword.lblRetypeNew">
            <source>Confirm password:</source>
            <translation>Wachtwoord bevestigen:</translation>
        </message>
        <message id="TfrmSecondPassword.lblRemember">
            <source>Please make sure you remember the Second Password you have set. If you forget the Second Password, you will be unable to access any of the information protected by it.</source>
            <translation>Zorg dat u het ingestelde tweede wachtwoord onthoudt. Als u het vergeet, hebt u geen toegang meer tot de gegevens die ermee beschermd zijn.</translation>
        </message>
        <message id="TfrmSecondPassword.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmSecondPassword.btnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message id="TfrmSecondPassword.IDS_0">
            <source>Please enter the current password.</source>
            <translation>Voer het huidige wachtwoord in.</translation>
        </message>
        <message id="TfrmSecondPassword.IDS_1">
            <source>Invalid password.</source>
            <translation>Ongeldig wachtwoord.</translation>
        </message>
        <message id="TfrmSecondPassword.IDS_2">
            <source>Please enter a non-empty new password.</source>
            <translation>Voer een nieuw wachtwoord in dat niet leeg is.</translation>
        </message>
        <message id="TfrmSecondPassword.IDS_3">
            <source>The entered new passwords do not coincide.</source>
            <translation>De ingevoerde nieuwe wachtwoorden komen niet overeen.</translation>
        </message>
        <message id="TfrmSecondPassword.IDS_5A">
            <source>Hide virtual keyboard</source>
            <translation>Virtueel toetsenbord verbergen</translation>
        </message>
        <message id="TfrmSecondPassword.IDS_6A">
            <source>Show virtual keyboard</source>
            <translation>Virtueel toetsenbord tonen</translation>
        </message>
    </context>
    <context>
        <name>TfrmSelectPassword</name>
        <message id="TfrmSelectPassword.lblMainInstruction">
            <source>Which entry would you like to use?</source>
            <translation>Welk item wilt u gebruiken?</translation>
        </message>
        <message id="TfrmSelectPassword.IDS_1">
            <source>Close this dialog box automatically in %d seconds</source>
            <translation>Dit venster automatisch sluiten over %d seconden</translation>
        </message>
        <message id="TfrmSelectPassword.btnNotNow">
            <source>Ignore this URL</source>
            <translation>Deze URL negeren</translation>
        </message>
        <message id="TfrmSelectPassword.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmSelectPassword.bbnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message id="TfrmSelectPassword.colDescription">
            <source>Description</source>
            <translation>Omschrijving</translation>
        </message>
        <message id="TfrmSelectPassword.colUserName">
            <source>User name</source>
            <translation>Gebruikersnaam</translation>
        </message>
        <message id="TfrmSelectPassword.colModified">
            <source>Modified</source>
            <translation>Gewijzigd</translation>
        </message>
        <message id="TfrmSelectPassword.colURL">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmSelectPassword.colComments">
            <source>Comments</source>
            <translation>Opmerkingen</translation>
        </message>
    </context>
    <context>
        <name>TfrmServerLogin</name>
        <message id="TfrmServerLogin.Caption">
            <source>Norvane Enterprise Server Login</source>
            <translation>Aanmelden bij Norvane Enterprise Server</translation>
        </message>
        <message id="TfrmServerLogin.edServer.TextHint">
            <source>Address</source>
            <translation>Adres</translation>
        </message>
        <message id="TfrmServerLogin.lblColon">
            <source>:</source>
            <translation>:</translation>
        </message>
        <message id="TfrmServerLogin.edPort.TextHint">
            <source>Port</source>
            <translation>Poort</translation>
        </message>
        <message id="TfrmServerLogin.IDS_Windows">
            <source>Integrated Windows Authentication</source>
            <translation>Geïntegreerde Windows-verificatie</translation>
        </message>
        <message id="TfrmServerLogin.IDS_Standard">
            <source>Standard Authentication</source>
            <translation>Standaardverificatie</translation>
        </message>
        <message id="TfrmServerLogin.IDS_Azure">
            <source>Azure AD Authentication</source>
            <translation>Azure AD-verificatie</translation>
        </message>
        <message id="TfrmServerLogin.edLogin.TextHint">
            <source>Username</source>
            <translation>Gebruikersnaam</translation>
        </message>
        <message id="TfrmServerLogin.btnClearUserName.Hint">
            <source>Clear user</source>
            <translation>Gebruiker wissen</translation>
        </message>
        <message id="TfrmServerLogin.edPassword.TextHint">
            <source>Password</source>
            <translation>Wachtwoord</translation>
        </message>
        <message id="TfrmServerLogin.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmServerLogin.btnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
    </context>
    <context>
        <name>TfrmServerSync</name>
        <message id="TfrmServerSync.Caption">
            <source>Synchronize Offline Database with Norvane Enterprise Server</source>
            <translation>Offline database synchroniseren met Norvane Enterprise Server</translation>
        </message>
        <message id="TfrmServerSync.lblTitle">
            <source>Post offline modifications to Norvane Enterprise Server</source>
            <translation>Offline wijzigingen naar Norvane Enterprise Server verzenden</translation>
        </message>
        <message id="TfrmServerSync.lblDescription">
            <source>In offline mode, you have changed the local copy of the database. If you want to save the changes to the server, carefully review the suggested actions, and then click &quot;Post&quot;.</source>
            <translation>In de offline modus hebt u de lokale kopie van de database gewijzigd. Als u de wijzigingen op de server wilt opslaan, controleer dan zorgvuldig de voorgestelde acties en klik daarna op &quot;Verzenden&quot;.</translation>
        </message>
        <message id="TfrmServerSync.btnPost">
            <source>Post</source>
            <translation>Verzenden</translation>
        </message>
        <message id="TfrmServerSync.btnClose">
            <source>Close</source>
            <translation>Sluiten</translation>
        </message>
        <message id="TfrmServerSync.btnRefresh">
            <source>Refresh</source>
            <translation>Vernieuwen</translation>
        </message>
        <message id="TfrmServerSync.colDescription">
            <source>Description</source>
            <translation>Omschrijving</translation>
        </message>
        <message id="TfrmServerSync.colLocalTime">
            <source>Local Time</source>
            <translation>Lokale tijd</translation>
        </message>
        <message id="TfrmServerSync.colAction">
            <source>Action</source>
            <translation>Actie</translation>
        </message>
        <message id="TfrmServerSync.colServerTime">
            <source>Server Time</source>
            <translation>Servertijd</translation>
        </message>
        <message id="TfrmServerSync.colType">
            <source>Type</source>
            <translation>Type</translation>
        </message>
        <message id="TfrmServerSync.colUserName">
            <source>User name</source>
            <translation>Gebruikersnaam</translation>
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
            <translation>Toevoegen</translation>
        </message>
        <message id="TfrmServerSync.IDS_2">
            <source>Update</source>
            <translation>Bijwerken</translation>
        </message>
        <message id="TfrmServerSync.IDS_3">
            <source>Delete</source>
            <translation>Verwijderen</translation>
        </message>
        <message id="TfrmServerSync.IDS_4">
            <source>Folder</source>
            <translation>Map</translation>
        </message>
        <message id="TfrmServerSync.IDS_5">
            <source>Posted</source>
            <translation>Verzonden</translation>
        </message>
        <message id="TfrmServerSync.IDS_6">
            <source>Failed</source>
            <translation>Mislukt</translation>
        </message>
        <message id="TfrmServerSync.IDS_7">
            <source>Pending</source>
            <translation>In behandeling</translation>
        </message>
        <message id="TfrmServerSync.IDS_8">
            <source>Synchronization with offline database</source>
            <translation>Synchronisatie met offline database</translation>
        </message>
    </context>
    <context>
        <name>TfrmServersManager</name>
        <message id="TfrmServersManager.Caption">
            <source>Manage Internet Servers</source>
            <translation>Internetservers beheren</translation>
        </message>
        <message id="TfrmServersManager.colService">
            <source>Service</source>
            <translation>Dienst</translation>
        </message>
        <message id="TfrmServersManager.colProtocol">
            <source>Protocol</source>
            <translation>Protocol</translation>
        </message>
        <message id="TfrmServersManager.colAddress">
            <source>Address</source>
            <translation>Adres</translation>
        </message>
        <message id="TfrmServersManager.colUserName">
            <source>Username</source>
            <translation>Gebruikersnaam</translation>
        </message>
        <message id="TfrmServersManager.colPath">
            <source>Path</source>
            <translation>Pad</translation>
        </message>
        <message id="TfrmServersManager.acNewServer">
            <source>New</source>
            <translation>Nieuw</translation>
        </message>
        <message id="TfrmServersManager.acAddServer">
            <source>New server</source>
            <translation>Nieuwe server</translation>
        </message>
        <message id="TfrmServersManager.acEditServer">
            <source>Edit</source>
            <translation>Bewerken</translation>
        </message>
        <message id="TfrmServersManager.acDelete">
            <source>Delete</source>
            <translation>Verwijderen</translation>
        </message>
        <message id="TfrmServersManager.IDS_17">
            <source>Are you sure you want to delete the selected items?</source>
            <translation>Weet u zeker dat u de geselecteerde items wilt verwijderen?</translation>
        </message>
        <message id="TfrmServersManager.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmServersManager.btnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
    </context>
    <context>
        <name>TfrmShares</name>
        <message id="TfrmShares.Caption">
            <source>Shared entries</source>
            <translation>Gedeelde items</translation>
        </message>
        <message id="TfrmShares.lblHeading">
            <source>Entries and folders shared with other users of Norvane Enterprise Server.</source>
            <translation>Items en mappen gedeeld met andere gebruikers van Norvane Enterprise Server.</translation>
        </message>
        <message id="TfrmShares.colDescription">
            <source>Description</source>
            <translation>Beschrijving</translation>
        </message>
        <message id="TfrmShares.colPath">
            <source>Path</source>
            <translation>Pad</translation>
        </message>
        <message id="TfrmShares.colSharedWith">
            <source>Shared with</source>
            <translation>Gedeeld met</translation>
        </message>
        <message id="TfrmShares.colValidFrom">
            <source>Valid from</source>
            <translation>Geldig vanaf</translation>
        </message>
        <message id="TfrmShares.colValidTo">
            <source>Valid to</source>
            <translation>Geldig tot</translation>
        </message>
        <message id="TfrmShares.colRights">
            <source>Rights</source>
            <translation>Rechten</translation>
        </message>
        <message id="TfrmShares.acRevoke">
            <source>Revoke permissions</source>
            <translation>Machtigingen intrekken</translation>
        </message>
        <message id="TfrmShares.acClose">
            <source>Close</source>
            <translation>Sluiten</translation>
        </message>
        <message id="TfrmShares.IDS_0">
            <source>Revoke permissions</source>
            <translation>Machtigingen intrekken</translation>
        </message>
        <message id="TfrmShares.IDS_1">
            <source>Are you sure you want to stop access of other Norvane Server users to the selected entries?</source>
            <translation>Weet u zeker dat u de toegang van andere Norvane Server-gebruikers tot de geselecteerde items wilt beëindigen?</translation>
        </message>
        <message id="TfrmShares.IDS_2">
            <source>Database</source>
            <translation>Database</translation>
        </message>
        <message id="TfrmShares.IDS_3">
            <source>&lt;Entry not found&gt;</source>
            <translation>&lt;Item niet gevonden&gt;</translation>
        </message>
        <message id="TfrmShares.IDS_5">
            <source>&lt;User not found&gt;</source>
            <translation>&lt;Gebruiker niet gevonden&gt;</translation>
        </message>
    </context>
    <context>
        <name>TfrmStartScreen</name>
        <message id="TfrmStartScreen.Button1.Note">
            <source>Opens an existing or creates a new database</source>
            <translation>Opent een bestaande of maakt een nieuwe database</translation>
        </message>
        <message id="TfrmStartScreen.Button2.Note">
            <source>Exits the program</source>
            <translation>Sluit het programma af</translation>
        </message>
    </context>
    <context>
        <name>TfrmStorePassword</name>
        <message id="TfrmStorePassword.lblMainInstruction">
            <source>Would you like to add a new password entry?</source>
            <translation>Wilt u een nieuw wachtwoorditem toevoegen?</translation>
        </message>
        <message id="TfrmStorePassword.lblDescription">
            <source>Description:</source>
            <translation>Omschrijving:</translation>
        </message>
        <message id="TfrmStorePassword.lblPassword">
            <source>Password:</source>
            <translation>Wachtwoord:</translation>
        </message>
        <message id="TfrmStorePassword.lblFiles">
            <source>Files:</source>
            <translation>Bestanden:</translation>
        </message>
        <message id="TfrmStorePassword.lblFolder">
            <source>Folder:</source>
            <translation>Map:</translation>
        </message>
        <message id="TfrmStorePassword.btnAdvanced">
            <source>&amp;Advanced...</source>
            <translation>&amp;Geavanceerd...</translation>
        </message>
        <message id="TfrmStorePassword.bbnOk">
            <source>Add</source>
            <translation>Toevoegen</translation>
        </message>
        <message id="TfrmStorePassword.bbnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
    </context>
    <context>
        <name>TfrmSuggestPasswords</name>
        <message id="TfrmSuggestPasswords.Caption">
            <source>Norvane - Suggest Password</source>
            <translation>Norvane - Wachtwoord voorstellen</translation>
        </message>
        <message id="TfrmSuggestPasswords.IDS_COL0">
            <source>Description</source>
            <translation>Omschrijving</translation>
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
            <translation>Annuleren</translation>
        </message>
    </context>
    <context>
        <name>TfrmSyncFiles</name>
        <message id="TfrmSyncFiles.Caption">
            <source>Synchronize entries</source>
            <translation>Items synchroniseren</translation>
        </message>
        <message id="TfrmSyncFiles.Label9">
            <source>Synchronize databases</source>
            <translation>Databases synchroniseren</translation>
        </message>
        <message id="TfrmSyncFiles.Label10">
            <source>Norvane has detected the following differences in the two databases. Please review the suggested changes carefully before applying them.</source>
            <translation>Norvane heeft de volgende verschillen tussen de twee databases gevonden. Controleer de voorgestelde wijzigingen zorgvuldig voordat u ze toepast.</translation>
        </message>
        <message id="TfrmSyncFiles.Button1">
            <source>Synchronize</source>
            <translation>Synchroniseren</translation>
        </message>
        <message id="TfrmSyncFiles.Button2">
            <source>Close</source>
            <translation>Sluiten</translation>
        </message>
        <message id="TfrmSyncFiles.acViewDiffs">
            <source>View Differences</source>
            <translation>Verschillen bekijken</translation>
        </message>
        <message id="TfrmSyncFiles.acAutomaticActions">
            <source>Recommended Actions</source>
            <translation>Aanbevolen acties</translation>
        </message>
        <message id="TfrmSyncFiles.acCheckAll">
            <source>Check all</source>
            <translation>Alles aanvinken</translation>
        </message>
        <message id="TfrmSyncFiles.acUncheckAll">
            <source>Uncheck all</source>
            <translation>Alles uitvinken</translation>
        </message>
        <message id="TfrmSyncFiles.acInvertChecks">
            <source>Invert checks</source>
            <translation>Vinkjes omkeren</translation>
        </message>
        <message id="TfrmSyncFiles.colRemote">
            <source>External file</source>
            <translation>Extern bestand</translation>
        </message>
        <message id="TfrmSyncFiles.colModified">
            <source>Modified</source>
            <translation>Gewijzigd</translation>
        </message>
        <message id="TfrmSyncFiles.colAction">
            <source>Action</source>
            <translation>Actie</translation>
        </message>
        <message id="TfrmSyncFiles.colCurrent">
            <source>Current file</source>
            <translation>Huidig bestand</translation>
        </message>
        <message id="TfrmSyncFiles.IDS_3">
            <source>Non-existing entries</source>
            <translation>Niet-bestaande items</translation>
        </message>
        <message id="TfrmSyncFiles.IDS_5">
            <source>Different entries</source>
            <translation>Verschillende items</translation>
        </message>
        <message id="TfrmSyncFiles.IDS_4">
            <source>%d differences found</source>
            <translation>%d verschillen gevonden</translation>
        </message>
        <message id="TfrmSyncFiles.IDS_8">
            <source>%s:
%d changes in the file have been applied.

%s:
%d changes in the file have been applied.</source>
            <translation>%s:
%d wijzigingen in het bestand zijn toegepast.

%s:
%d wijzigingen in het bestand zijn toegepast.</translation>
        </message>
        <message id="TfrmSyncFiles.IDS_11">
            <source>The external file &quot;%s&quot; was modified. Do you want to save the changes?</source>
            <translation>Het externe bestand &quot;%s&quot; is gewijzigd. Wilt u de wijzigingen opslaan?</translation>
        </message>
        <message id="TfrmSyncFiles.IDS_12">
            <source>[Read Only]</source>
            <translation>[Alleen-lezen]</translation>
        </message>
        <message id="TfrmSyncFiles.IDS_18">
            <source>(newer)</source>
            <translation>(nieuwer)</translation>
        </message>
        <message id="TfrmSyncFiles.IDS_19">
            <source>(older)</source>
            <translation>(ouder)</translation>
        </message>
        <message id="TfrmSyncFiles.IDS_21">
            <source>Synchronizing of the database is disabled by the Norvane Enterprise Server.</source>
            <translation>Het synchroniseren van de database is uitgeschakeld door Norvane Enterprise Server.</translation>
        </message>
        <message id="TfrmSyncFiles.IDS_26">
            <source>Synchronizing with another database</source>
            <translation>Synchronisatie met een andere database</translation>
        </message>
        <message id="TfrmSyncFiles.IDS_27">
            <source>%d entries could not be synchronized:</source>
            <translation>%d items konden niet worden gesynchroniseerd:</translation>
        </message>
        <message id="TfrmSyncFiles.strsInsert">
            <source>Add</source>
            <translation>Toevoegen</translation>
        </message>
        <message id="TfrmSyncFiles.strsDelete">
            <source>Delete</source>
            <translation>Verwijderen</translation>
        </message>
        <message id="TfrmSyncFiles.strsSkip">
            <source>Skip</source>
            <translation>Overslaan</translation>
        </message>
        <message id="TfrmSyncFiles.strsCopy">
            <source>Copy</source>
            <translation>Kopiëren</translation>
        </message>
        <message id="TfrmSyncFiles.strsNotFound">
            <source>(Not found)</source>
            <translation>(Niet gevonden)</translation>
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
            <translation>Bedrag:</translation>
        </message>
        <message id="TfrmTANEditor.lblComments">
            <source>Comments:</source>
            <translation>Opmerkingen:</translation>
        </message>
        <message id="TfrmTANEditor.lblCCode">
            <source>Confirmation Code:</source>
            <translation>Bevestigingscode:</translation>
        </message>
        <message id="TfrmTANEditor.chkUsed">
            <source>Used on:</source>
            <translation>Gebruikt op:</translation>
        </message>
        <message id="TfrmTANEditor.btnNext">
            <source>Next TAN</source>
            <translation>Volgende TAN</translation>
        </message>
        <message id="TfrmTANEditor.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmTANEditor.btnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message id="TfrmTANEditor.IDS_0">
            <source>Another unused TAN with the same number exists. Continue?</source>
            <translation>Er bestaat al een ongebruikte TAN met hetzelfde nummer. Doorgaan?</translation>
        </message>
        <message id="TfrmTANEditor.IDS_1">
            <source>Another unused TAN with the same value exists. Continue?</source>
            <translation>Er bestaat al een ongebruikte TAN met dezelfde waarde. Doorgaan?</translation>
        </message>
        <message id="TfrmTANEditor.IDS_2">
            <source>Add TAN</source>
            <translation>TAN toevoegen</translation>
        </message>
        <message id="TfrmTANEditor.IDS_3">
            <source>Edit TAN</source>
            <translation>TAN bewerken</translation>
        </message>
        <message id="TfrmTANEditor.IDS_4">
            <source>There are %d new TANs in memory. Are you sure you want to cancel all the changes?</source>
            <translation>Er staan %d nieuwe TAN's in het geheugen. Weet u zeker dat u alle wijzigingen wilt annuleren?</translation>
        </message>
    </context>
    <context>
        <name>TfrmTopBar</name>
        <message id="TfrmTopBar.acSearch">
            <source>Search</source>
            <translation>Zoeken</translation>
        </message>
        <message id="TfrmTopBar.acOptions">
            <source>Program Options</source>
            <translation>Programma-opties</translation>
        </message>
        <message id="TfrmTopBar.acOpenList">
            <source>Database Manager</source>
            <translation>Databasebeheer</translation>
        </message>
        <message id="TfrmTopBar.acSaveList">
            <source>Save Database</source>
            <translation>Database opslaan</translation>
        </message>
        <message id="TfrmTopBar.acNewPassword">
            <source>New Password</source>
            <translation>Nieuw wachtwoord</translation>
        </message>
        <message id="TfrmTopBar.acModifyPassword">
            <source>Modify Password</source>
            <translation>Wachtwoord wijzigen</translation>
        </message>
        <message id="TfrmTopBar.tbGlobalFields">
            <source>Global custom fields</source>
            <translation>Globale aangepaste velden</translation>
        </message>
        <message id="TfrmTopBar.tbFavorites">
            <source>Favorites</source>
            <translation>Favorieten</translation>
        </message>
        <message id="TfrmTopBar.acUser">
            <source>Username</source>
            <translation>Gebruikersnaam</translation>
        </message>
        <message id="TfrmTopBar.acPassword">
            <source>Password</source>
            <translation>Wachtwoord</translation>
        </message>
        <message id="TfrmTopBar.tbCustomFields">
            <source>Custom fields</source>
            <translation>Aangepaste velden</translation>
        </message>
        <message id="TfrmTopBar.tbTAN">
            <source>TAN</source>
            <translation>TAN</translation>
        </message>
        <message id="TfrmTopBar.acCopyURL">
            <source>Copy URL</source>
            <translation>URL kopiëren</translation>
        </message>
        <message id="TfrmTopBar.acPartialPassword">
            <source>Partial Password</source>
            <translation>Gedeeltelijk wachtwoord</translation>
        </message>
        <message id="TfrmTopBar.acInsertData">
            <source>Insert Data</source>
            <translation>Gegevens invoegen</translation>
        </message>
        <message id="TfrmTopBar.tbSuggest">
            <source>Suggest</source>
            <translation>Voorstellen</translation>
        </message>
        <message id="TfrmTopBar.acOpenURL">
            <source>Open URL</source>
            <translation>URL openen</translation>
        </message>
        <message id="TfrmTopBar.acRandom">
            <source>Password Generator</source>
            <translation>Wachtwoordgenerator</translation>
        </message>
        <message id="TfrmTopBar.acAutocomplete">
            <source>Auto-complete</source>
            <translation>Automatisch invullen</translation>
        </message>
        <message id="TfrmTopBar.acProtectedLogin">
            <source>Protected Sign-On</source>
            <translation>Beveiligde aanmelding</translation>
        </message>
        <message id="TfrmTopBar.acRestore">
            <source>Restore</source>
            <translation>Herstellen</translation>
        </message>
        <message id="TfrmTopBar.acLock">
            <source>Lock</source>
            <translation>Vergrendelen</translation>
        </message>
        <message id="TfrmTopBar.acMinimize">
            <source>Minimize</source>
            <translation>Minimaliseren</translation>
        </message>
        <message id="TfrmTopBar.acClose">
            <source>Close</source>
            <translation>Sluiten</translation>
        </message>
        <message id="TfrmTopBar.lblServerFile">
            <source>Database:</source>
            <translation>Database:</translation>
        </message>
        <message id="TfrmTopBar.lblFolder">
            <source>Folder:</source>
            <translation>Map:</translation>
        </message>
        <message id="TfrmTopBar.lblEntry">
            <source>Entry:</source>
            <translation>Item:</translation>
        </message>
        <message id="TfrmTopBar.edtSearch.TextHint">
            <source>Search entry</source>
            <translation>Item zoeken</translation>
        </message>
        <message id="TfrmTopBar.acSearch.Hint">
            <source>Search</source>
            <translation>Zoeken</translation>
        </message>
        <message id="TfrmTopBar.acOptions.Hint">
            <source>Program options</source>
            <translation>Programma-opties</translation>
        </message>
        <message id="TfrmTopBar.acOpenList.Hint">
            <source>Open Database Manager</source>
            <translation>Databasebeheer openen</translation>
        </message>
        <message id="TfrmTopBar.acSaveList.Hint">
            <source>Save database</source>
            <translation>Database opslaan</translation>
        </message>
        <message id="TfrmTopBar.acNewPassword.Hint">
            <source>New password</source>
            <translation>Nieuw wachtwoord</translation>
        </message>
        <message id="TfrmTopBar.acModifyPassword.Hint">
            <source>Modify password</source>
            <translation>Wachtwoord wijzigen</translation>
        </message>
        <message id="TfrmTopBar.tbGlobalFields.Hint">
            <source>Copy global fields to Clipboard</source>
            <translation>Globale velden naar het klembord kopiëren</translation>
        </message>
        <message id="TfrmTopBar.tbFavorites.Hint">
            <source>Selects a favorite item</source>
            <translation>Kiest een favoriet</translation>
        </message>
        <message id="TfrmTopBar.ID_User">
            <source>User name</source>
            <translation>Gebruikersnaam</translation>
        </message>
        <message id="TfrmTopBar.ID_Pass">
            <source>Password</source>
            <translation>Wachtwoord</translation>
        </message>
        <message id="TfrmTopBar.ID_CardHolder">
            <source>Card holder</source>
            <translation>Kaarthouder</translation>
        </message>
        <message id="TfrmTopBar.ID_CardNumber">
            <source>Card number</source>
            <translation>Kaartnummer</translation>
        </message>
        <message id="TfrmTopBar.tbCustomFields.Hint">
            <source>Copy custom fields to Clipboard</source>
            <translation>Aangepaste velden naar het klembord kopiëren</translation>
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
            <translation>Start de hulp voor gedeeltelijke wachtwoorden om de gevraagde tekens te kiezen</translation>
        </message>
        <message id="TfrmTopBar.acInsertData.Hint">
            <source>Inserts data to an input box</source>
            <translation>Voegt gegevens in een invoerveld in</translation>
        </message>
        <message id="TfrmTopBar.tbSuggest.Hint">
            <source>Suggest password for URL</source>
            <translation>Wachtwoord voor URL voorstellen</translation>
        </message>
        <message id="TfrmTopBar.acOpenURL.Hint">
            <source>Open URL</source>
            <translation>URL openen</translation>
        </message>
        <message id="TfrmTopBar.acRandom.Hint">
            <source>Password Generator</source>
            <translation>Wachtwoordgenerator</translation>
        </message>
        <message id="TfrmTopBar.acAutocomplete.Hint">
            <source>Auto-complete form</source>
            <translation>Formulier automatisch invullen</translation>
        </message>
        <message id="TfrmTopBar.acProtectedLogin.Hint">
            <source>Performs protected automated sign-on</source>
            <translation>Voert een beveiligde automatische aanmelding uit</translation>
        </message>
        <message id="TfrmTopBar.acRestore.Hint">
            <source>Restore</source>
            <translation>Herstellen</translation>
        </message>
        <message id="TfrmTopBar.IDS_2">
            <source>Lock %1</source>
            <translation>%1 vergrendelen</translation>
        </message>
        <message id="TfrmTopBar.acMinimize.Hint">
            <source>Minimize</source>
            <translation>Minimaliseren</translation>
        </message>
        <message id="TfrmTopBar.acClose.Hint">
            <source>Exit</source>
            <translation>Afsluiten</translation>
        </message>
        <message id="TfrmTopBar.acCopyTAN">
            <source>Copy TAN to Clipboard</source>
            <translation>TAN naar het klembord kopiëren</translation>
        </message>
        <message id="TfrmTopBar.acEditActiveTAN">
            <source>Edit active TAN</source>
            <translation>Actieve TAN bewerken</translation>
        </message>
        <message id="TfrmTopBar.acMarkTANasUsed">
            <source>Mark active TAN as used:</source>
            <translation>Actieve TAN als gebruikt markeren:</translation>
        </message>
        <message id="TfrmTopBar.acCustomize">
            <source>Customize</source>
            <translation>Aanpassen</translation>
        </message>
        <message id="TfrmTopBar.acSmallIcons">
            <source>Small Icons</source>
            <translation>Kleine pictogrammen</translation>
        </message>
        <message id="TfrmTopBar.acLargeIcons">
            <source>Large Icons</source>
            <translation>Grote pictogrammen</translation>
        </message>
        <message id="TfrmTopBar.IDS_78">
            <source>Active TAN (%1)</source>
            <translation>Actieve TAN (%1)</translation>
        </message>
        <message id="TfrmTopBar.IDS_79">
            <source>Copy TAN %1 to clipboard</source>
            <translation>TAN %1 naar het klembord kopiëren</translation>
        </message>
        <message id="TfrmTopBar.IDS_80">
            <source>Edit TAN %1</source>
            <translation>TAN %1 bewerken</translation>
        </message>
        <message id="TfrmTopBar.IDS_81">
            <source>Mark TAN %1 as used</source>
            <translation>TAN %1 als gebruikt markeren</translation>
        </message>
        <message id="TfrmTopBar.IDS_TAN">
            <source>TAN #%1</source>
            <translation>TAN #%1</translation>
        </message>
        <message id="TfrmTopBar.IDS_1">
            <source>Password has been copied to Clipboard.</source>
            <translation>Het wachtwoord is naar het klembord gekopieerd.</translation>
        </message>
        <message id="TfrmTopBar.ID_NoSuggest">
            <source>The module &quot;%1&quot; does not support &quot;Suggest password mode&quot;.</source>
            <translation>De module &quot;%1&quot; ondersteunt de modus &quot;Wachtwoord voorstellen&quot; niet.</translation>
        </message>
        <message id="TfrmTopBar.ID_NoAddressRead">
            <source>The address of another program's window cannot be read here; it is copied from the window with the keyboard instead.</source>
            <translation>Het adres in het venster van een ander programma kan hier niet worden gelezen; het wordt in plaats daarvan met het toetsenbord uit het venster gekopieerd.</translation>
        </message>
        <message id="TfrmTopBar.ID_NoCapture">
            <source>Picking a window with the mouse needs an X11 session.</source>
            <translation>Een venster met de muis kiezen vereist een X11-sessie.</translation>
        </message>
        <message id="TfrmTopBar.ColDescription">
            <source>Description</source>
            <translation>Omschrijving</translation>
        </message>
        <message id="TfrmTopBar.ColUsername">
            <source>Username</source>
            <translation>Gebruikersnaam</translation>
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
            <translation>Vertrouwde servercertificaten</translation>
        </message>
        <message id="TfrmTrustedCertificates.lblCertificates">
            <source>Certificates you chose to trust:</source>
            <translation>Certificaten die u vertrouwt:</translation>
        </message>
        <message id="TfrmTrustedCertificates.btnRemove">
            <source>Remove</source>
            <translation>Verwijderen</translation>
        </message>
        <message id="TfrmTrustedCertificates.btnClose">
            <source>Close</source>
            <translation>Sluiten</translation>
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
            <translation>Tweestapsverificatie (2FA) activeren</translation>
        </message>
        <message id="TfrmTwoFactorActivate.lblScan">
            <source>Norvane Enterprise Server requires 2-factor authentication to access your account. To enable the feature, open your authenticator app and scan the QR code:</source>
            <translation>Norvane Enterprise Server vereist tweestapsverificatie voor toegang tot uw account. Open uw authenticator-app en scan de QR-code om deze functie in te schakelen:</translation>
        </message>
        <message id="TfrmTwoFactorActivate.lblManual">
            <source>If you cannot use the QR scanner, enter the secret key manually:</source>
            <translation>Als u de QR-scanner niet kunt gebruiken, voer de geheime sleutel dan handmatig in:</translation>
        </message>
        <message id="TfrmTwoFactorActivate.lblConfirm">
            <source>To confirm activation, enter the 6-digit code from the app:</source>
            <translation>Voer ter bevestiging de 6-cijferige code uit de app in:</translation>
        </message>
        <message id="TfrmTwoFactorActivate.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmTwoFactorActivate.btnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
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
            <translation>Tweestapsverificatie (2FA)</translation>
        </message>
        <message id="TfrmTwoFactorCode.lblCode">
            <source>Authentication code:</source>
            <translation>Verificatiecode:</translation>
        </message>
        <message id="TfrmTwoFactorCode.chkTrustThisDevice">
            <source>Trust this computer</source>
            <translation>Deze computer vertrouwen</translation>
        </message>
        <message id="TfrmTwoFactorCode.lblContact">
            <source>If you cannot receive the code mentioned above, please contact your administrator of Norvane Enterprise Server.</source>
            <translation>Als u de bovengenoemde code niet kunt ontvangen, neem dan contact op met de beheerder van Norvane Enterprise Server.</translation>
        </message>
        <message id="TfrmTwoFactorCode.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmTwoFactorCode.btnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
    </context>
    <context>
        <name>TfrmUpdateIcons</name>
        <message id="TfrmUpdateIcons.IDS_9">
            <source>Updating web icons. Please wait...</source>
            <translation>Webpictogrammen worden bijgewerkt. Even geduld...</translation>
        </message>
        <message id="TfrmUpdateIcons.IDS_12">
            <source>Successfully updated: %d icons; failed: %d icons</source>
            <translation>Bijgewerkt: %d pictogrammen; mislukt: %d pictogrammen</translation>
        </message>
        <message id="TfrmUpdateIcons.btnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
    </context>
    <context>
        <name>TfrmUpdatePassword</name>
        <message id="TfrmUpdatePassword.lblMainInstruction">
            <source>Would you like to update the existing password entry?</source>
            <translation>Wilt u het bestaande wachtwoorditem bijwerken?</translation>
        </message>
        <message id="TfrmUpdatePassword.lblPassword">
            <source>Password:</source>
            <translation>Wachtwoord:</translation>
        </message>
        <message id="TfrmUpdatePassword.lblConfirm">
            <source>Confirm:</source>
            <translation>Bevestigen:</translation>
        </message>
        <message id="TfrmUpdatePassword.bbnOk">
            <source>Update</source>
            <translation>Bijwerken</translation>
        </message>
        <message id="TfrmUpdatePassword.bbnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
    </context>
    <context>
        <name>TfrmUpdateURL</name>
        <message id="TfrmUpdateURL.lblMainInstruction">
            <source>One or more entries have the same user name and password. Would you like to associate this URL with one of them or create a new entry?</source>
            <translation>Een of meer items hebben dezelfde gebruikersnaam en hetzelfde wachtwoord. Wilt u deze URL aan een daarvan koppelen of een nieuw item maken?</translation>
        </message>
        <message id="TfrmUpdateURL.btnAssociate">
            <source>Associate URL with an existing password entry</source>
            <translation>URL koppelen aan een bestaand wachtwoorditem</translation>
        </message>
        <message id="TfrmUpdateURL.btnCreate">
            <source>Create a new password entry</source>
            <translation>Een nieuw wachtwoorditem maken</translation>
        </message>
        <message id="TfrmUpdateURL.Label3">
            <source>Entries with the same user name and password:</source>
            <translation>Items met dezelfde gebruikersnaam en hetzelfde wachtwoord:</translation>
        </message>
        <message id="TfrmUpdateURL.colDescription">
            <source>Description</source>
            <translation>Omschrijving</translation>
        </message>
        <message id="TfrmUpdateURL.colDefaultURL">
            <source>Default URL</source>
            <translation>Standaard-URL</translation>
        </message>
        <message id="TfrmUpdateURL.colLastModified">
            <source>Last modified</source>
            <translation>Laatst gewijzigd</translation>
        </message>
        <message id="TfrmUpdateURL.Label4">
            <source>URL or Mask to associate:</source>
            <translation>Te koppelen URL of masker:</translation>
        </message>
        <message id="TfrmUpdateURL.rbCustomMask">
            <source>Custom URL Mask:</source>
            <translation>Aangepast URL-masker:</translation>
        </message>
        <message id="TfrmUpdateURL.lblDescription">
            <source>Description:</source>
            <translation>Omschrijving:</translation>
        </message>
        <message id="TfrmUpdateURL.lblLogin">
            <source>User Name:</source>
            <translation>Gebruikersnaam:</translation>
        </message>
        <message id="TfrmUpdateURL.lblPassword">
            <source>Password:</source>
            <translation>Wachtwoord:</translation>
        </message>
        <message id="TfrmUpdateURL.lblURL">
            <source>URL:</source>
            <translation>URL:</translation>
        </message>
        <message id="TfrmUpdateURL.edtURL.Hint">
            <source>Enter the address of the Website for which the current password will be used</source>
            <translation>Voer het adres in van de website waarvoor het huidige wachtwoord wordt gebruikt</translation>
        </message>
        <message id="TfrmUpdateURL.lblGroup">
            <source>Folder:</source>
            <translation>Map:</translation>
        </message>
        <message id="TfrmUpdateURL.btnBack">
            <source>&lt; &amp;Back</source>
            <translation>&lt; &amp;Vorige</translation>
        </message>
        <message id="TfrmUpdateURL.bbnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message id="TfrmUpdateURL.IDS_4">
            <source>&amp;Finish</source>
            <translation>&amp;Voltooien</translation>
        </message>
        <message id="TfrmUpdateURL.IDS_5">
            <source>&amp;Next &gt;</source>
            <translation>&amp;Volgende &gt;</translation>
        </message>
    </context>
    <context>
        <name>TfrmVideo</name>
        <message id="TfrmVideo.Caption">
            <source>Welcome to Norvane!</source>
            <translation>Welkom bij Norvane!</translation>
        </message>
        <message id="TfrmVideo.acFastReverse">
            <source>Fast reverse</source>
            <translation>Snel terugspoelen</translation>
        </message>
        <message id="TfrmVideo.acFastReverse.Hint">
            <source>Fast reverse</source>
            <translation>Snel terugspoelen</translation>
        </message>
        <message id="TfrmVideo.acPlay">
            <source>Play</source>
            <translation>Afspelen</translation>
        </message>
        <message id="TfrmVideo.acPlay.Hint">
            <source>Play</source>
            <translation>Afspelen</translation>
        </message>
        <message id="TfrmVideo.acPause">
            <source>Pause</source>
            <translation>Pauze</translation>
        </message>
        <message id="TfrmVideo.acPause.Hint">
            <source>Pause</source>
            <translation>Pauze</translation>
        </message>
        <message id="TfrmVideo.acFastForward">
            <source>Fast forward</source>
            <translation>Snel vooruitspoelen</translation>
        </message>
        <message id="TfrmVideo.acFastForward.Hint">
            <source>Fast forward</source>
            <translation>Snel vooruitspoelen</translation>
        </message>
    </context>
    <context>
        <name>TfrmViewer</name>
        <message id="TfrmViewer.acClose">
            <source>Close</source>
            <translation>Sluiten</translation>
        </message>
        <message id="TfrmViewer.acClose.Hint">
            <source>Closes the window</source>
            <translation>Sluit het venster</translation>
        </message>
        <message id="TfrmViewer.IDS_5">
            <source>%s - Norvane Internal Viewer</source>
            <translation>%s - Interne viewer van Norvane</translation>
        </message>
    </context>
    <context>
        <name>TfrmVirtualKbd</name>
        <message id="TfrmVirtualKbd.Caption">
            <source>%s - Virtual Keyboard</source>
            <translation>%s - virtueel toetsenbord</translation>
        </message>
        <message id="TfrmVirtualKbd.lblSettings">
            <source>Settings</source>
            <translation>Instellingen</translation>
        </message>
        <message id="TfrmVirtualKbd.Label1">
            <source>Close</source>
            <translation>Sluiten</translation>
        </message>
        <message id="TfrmVirtualKbd.tbEmulateCursors">
            <source>Emulate fake cursors</source>
            <translation>Nepcursors tonen</translation>
        </message>
        <message id="TfrmVirtualKbd.tbDisablePressEffect">
            <source>Disable press effect</source>
            <translation>Drukeffect uitschakelen</translation>
        </message>
        <message id="TfrmVirtualKbd.IDS_0">
            <source>Warning! You are you using a character set that is different from the the operating system's default. This may cause several symbols to be stored in an incorrect format.</source>
            <translation>Waarschuwing! U gebruikt een andere tekenset dan de standaard van het besturingssysteem. Sommige tekens kunnen daardoor verkeerd worden opgeslagen.</translation>
        </message>
        <message id="TfrmVirtualKbd.IDS_1">
            <source>The virtual keyboard cannot type into the windows of other programs here: that needs an X11 session.</source>
            <translation>Het virtuele toetsenbord kan hier niet in de vensters van andere programma's typen: daarvoor is een X11-sessie nodig.</translation>
        </message>
    </context>
    <context>
        <name>TfrmWaitScreen</name>
        <message id="TfrmWaitScreen.Label1">
            <source>Application is sending data to server. Please wait...</source>
            <translation>De toepassing verzendt gegevens naar de server. Even geduld...</translation>
        </message>
        <message id="TfrmWaitScreen.btnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message id="TfrmWaitScreen.txtCheckingPassword">
            <source>Checking the password. Please wait...</source>
            <translation>Het wachtwoord wordt gecontroleerd. Even geduld...</translation>
        </message>
    </context>
    <context>
        <name>TfrmUpdateSettings</name>
        <message id="TfrmUpdateSettings.Caption">
            <source>Update Settings</source>
            <translation>Update-instellingen</translation>
        </message>
        <message id="TfrmUpdateSettings.GroupBox1">
            <source>Automatic Updates: </source>
            <translation>Automatische updates: </translation>
        </message>
        <message id="TfrmUpdateSettings.rbAutoDownload">
            <source>Download new updates automatically and prompt me to install them</source>
            <translation>Nieuwe updates automatisch downloaden en mij vragen ze te installeren</translation>
        </message>
        <message id="TfrmUpdateSettings.rbAutoPrompt">
            <source>Notify me when new updates are available</source>
            <translation>Mij waarschuwen wanneer er nieuwe updates zijn</translation>
        </message>
        <message id="TfrmUpdateSettings.rbNoAutoUpdates">
            <source>Do not check for updates automatically (not recommended)</source>
            <translation>Niet automatisch naar updates zoeken (niet aanbevolen)</translation>
        </message>
        <message id="TfrmUpdateSettings.lblInterval">
            <source>Check for updates interval (days):</source>
            <translation>Interval voor het zoeken naar updates (dagen):</translation>
        </message>
        <message id="TfrmUpdateSettings.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmUpdateSettings.btnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
    </context>
    <context>
        <name>TfrmUpdater</name>
        <message id="TfrmUpdater.Label1">
            <source>Updates for Norvane 16</source>
            <translation>Updates voor Norvane 16</translation>
        </message>
        <message id="TfrmUpdater.Label2">
            <source>Found updates:</source>
            <translation>Gevonden updates:</translation>
        </message>
        <message id="TfrmUpdater.lblWhatsNew">
            <source>Read what is new...</source>
            <translation>Lees wat er nieuw is...</translation>
        </message>
        <message id="TfrmUpdater.btnSettings">
            <source>Settings</source>
            <translation>Instellingen</translation>
        </message>
        <message id="TfrmUpdater.btnDownload">
            <source>Download</source>
            <translation>Downloaden</translation>
        </message>
        <message id="TfrmUpdater.btnInstall">
            <source>Install</source>
            <translation>Installeren</translation>
        </message>
        <message id="TfrmUpdater.btnCancel">
            <source>Close</source>
            <translation>Sluiten</translation>
        </message>
        <message id="TfrmUpdater.colName">
            <source>Name</source>
            <translation>Naam</translation>
        </message>
        <message id="TfrmUpdater.colImportance">
            <source>Importance</source>
            <translation>Belang</translation>
        </message>
        <message id="TfrmUpdater.colDate">
            <source>Date</source>
            <translation>Datum</translation>
        </message>
        <message id="TfrmUpdater.colSize">
            <source>Size</source>
            <translation>Grootte</translation>
        </message>
        <message id="TfrmUpdater.IDS_15">
            <source>Downloading updates...</source>
            <translation>Updates worden gedownload...</translation>
        </message>
        <message id="TfrmUpdater.IDS_16">
            <source>Could not download setup file.</source>
            <translation>Het installatiebestand kon niet worden gedownload.</translation>
        </message>
        <message id="TfrmUpdater.IDS_17">
            <source>Error:</source>
            <translation>Fout:</translation>
        </message>
        <message id="TfrmUpdater.IDS_19">
            <source>Update available. Click here to install them.</source>
            <translation>Update beschikbaar. Klik hier om te installeren.</translation>
        </message>
        <message id="TfrmUpdater.IDS_20">
            <source>Search for Updates</source>
            <translation>Naar updates zoeken</translation>
        </message>
        <message id="TfrmUpdater.IDS_21">
            <source>Status:</source>
            <translation>Status:</translation>
        </message>
        <message id="TfrmUpdater.IDS_22">
            <source>No updates available</source>
            <translation>Geen updates beschikbaar</translation>
        </message>
        <message id="TfrmUpdater.IDS_24">
            <source>Updates downloaded and ready for installation.</source>
            <translation>Updates gedownload en klaar voor installatie.</translation>
        </message>
        <message id="TfrmUpdater.IDS_29">
            <source>%s is up to date.</source>
            <translation>%s is up-to-date.</translation>
        </message>
        <message id="TfrmUpdater.IDS_30">
            <source>Searching for updates...</source>
            <translation>Zoeken naar updates...</translation>
        </message>
        <message id="TfrmUpdater.IDS_31">
            <source>New updates available. Click here to download them.</source>
            <translation>Nieuwe updates beschikbaar. Klik hier om ze te downloaden.</translation>
        </message>
        <message id="TfrmUpdater.IDS_32">
            <source>Could not access information file.</source>
            <translation>Het informatiebestand is niet bereikbaar.</translation>
        </message>
        <message id="TfrmUpdater.IDS_37">
            <source>Updates available for download.</source>
            <translation>Updates beschikbaar om te downloaden.</translation>
        </message>
        <message id="TfrmUpdater.strSOptional">
            <source>Optional</source>
            <translation>Optioneel</translation>
        </message>
        <message id="TfrmUpdater.strSRecommended">
            <source>Recommended</source>
            <translation>Aanbevolen</translation>
        </message>
        <message id="TfrmUpdater.strSImportant">
            <source>Important</source>
            <translation>Belangrijk</translation>
        </message>
        <message id="TfrmUpdater.strSCritical">
            <source>Critical</source>
            <translation>Kritiek</translation>
        </message>
        <message id="TfrmUpdater.txtNoServer">
            <source>No update server is set.</source>
            <translation>Er is geen updateserver ingesteld.</translation>
        </message>
        <message id="TfrmUpdater.txtCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message id="TfrmUpdater.txtCancelled">
            <source>The download was cancelled.</source>
            <translation>De download is geannuleerd.</translation>
        </message>
        <message id="TfrmUpdater.txtOpenPackage">
            <source>The update %s is ready.
Open it with the package installer now?</source>
            <translation>De update %s is klaar.
Nu openen met het pakketinstallatieprogramma?</translation>
        </message>
        <message id="TfrmUpdater.txtAptCommand">
            <source>To install the update, run:
%s</source>
            <translation>Voer het volgende uit om de update te installeren:
%s</translation>
        </message>
        <message id="TfrmUpdater.txtNotPackage">
            <source>The downloaded file is no Debian package and is not opened:
%s</source>
            <translation>Het gedownloade bestand is geen Debian-pakket en wordt niet geopend:
%s</translation>
        </message>
        <message id="TfrmUpdater.txtNotVerified">
            <source>The downloaded file no longer carries a valid signature and is not opened:
%s</source>
            <translation>Het gedownloade bestand heeft geen geldige handtekening meer en wordt niet geopend:
%s</translation>
        </message>
    </context>
    <context>
        <name>TfrmExternalFiles</name>
        <message id="TfrmExternalFiles.tsEncryptCaption">
            <source>%s - Encrypt</source>
            <translation>%s - Versleutelen</translation>
        </message>
        <message id="TfrmExternalFiles.tsDecryptCaption">
            <source>%s - Decrypt</source>
            <translation>%s - Ontsleutelen</translation>
        </message>
        <message id="TfrmExternalFiles.tsEraseCaption">
            <source>%s - Erase</source>
            <translation>%s - Wissen</translation>
        </message>
        <message id="TfrmExternalFiles.tsProgressCaption">
            <source>%s - Processing...</source>
            <translation>%s - Bezig...</translation>
        </message>
        <message id="TfrmExternalFiles.lblVKbd">
            <source>Show virtual keyboard</source>
            <translation>Virtueel toetsenbord tonen</translation>
        </message>
        <message id="TfrmExternalFiles.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmExternalFiles.btnContinue">
            <source>Continue</source>
            <translation>Doorgaan</translation>
        </message>
        <message id="TfrmExternalFiles.btnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message id="TfrmExternalFiles.lblPassword1">
            <source>Enter &amp;password:</source>
            <translation>&amp;Wachtwoord invoeren:</translation>
        </message>
        <message id="TfrmExternalFiles.sbtnShowText">
            <source>Show</source>
            <translation>Tonen</translation>
        </message>
        <message id="TfrmExternalFiles.sbtnShowText.Hint">
            <source>Show/Hide Password</source>
            <translation>Wachtwoord tonen/verbergen</translation>
        </message>
        <message id="TfrmExternalFiles.lblPassword2">
            <source>&amp;Confirm password:</source>
            <translation>Wachtwoord &amp;bevestigen:</translation>
        </message>
        <message id="TfrmExternalFiles.bbnGenPass">
            <source>Generate</source>
            <translation>Genereren</translation>
        </message>
        <message id="TfrmExternalFiles.bbnGenPass.Hint">
            <source>Generate random password</source>
            <translation>Willekeurig wachtwoord genereren</translation>
        </message>
        <message id="TfrmExternalFiles.labQuality">
            <source>Quality:</source>
            <translation>Kwaliteit:</translation>
        </message>
        <message id="TfrmExternalFiles.lblBlanks">
            <source>The password begins or ends with blanks. They are not part of it.</source>
            <translation>Het wachtwoord begint of eindigt met spaties. Die horen er niet bij.</translation>
        </message>
        <message id="TfrmExternalFiles.chkWipeFiles">
            <source>&amp;Delete original file(s) after encryption</source>
            <translation>Originele bestand(en) na versleuteling &amp;verwijderen</translation>
        </message>
        <message id="TfrmExternalFiles.chkSelfExtract">
            <source>Create a self-&amp;extracting archive</source>
            <translation>Zelf&amp;uitpakkend archief maken</translation>
        </message>
        <message id="TfrmExternalFiles.chkSingleFile">
            <source>Create a &amp;single output file</source>
            <translation>Eén &amp;enkel uitvoerbestand maken</translation>
        </message>
        <message id="TfrmExternalFiles.chkStoreWithNV">
            <source>Store password with Norvane</source>
            <translation>Wachtwoord in Norvane opslaan</translation>
        </message>
        <message id="TfrmExternalFiles.lblPassword4">
            <source>&amp;Enter password:</source>
            <translation>Wachtwoord &amp;invoeren:</translation>
        </message>
        <message id="TfrmExternalFiles.chkDeleteFile">
            <source>&amp;Delete encrypted file(s) after decryption</source>
            <translation>Versleutelde bestand(en) na ontsleuteling &amp;verwijderen</translation>
        </message>
        <message id="TfrmExternalFiles.Label4">
            <source>WARNING!

You are about to delete these files completely.
After this operation it will be impossible to restore the files!

Are you sure you want to continue?</source>
            <translation>WAARSCHUWING!

U staat op het punt deze bestanden volledig te verwijderen.
Na deze bewerking is het onmogelijk de bestanden te herstellen!

Weet u zeker dat u wilt doorgaan?</translation>
        </message>
        <message id="TfrmExternalFiles.lblPassword3">
            <source>Use &amp;password:</source>
            <translation>&amp;Wachtwoord gebruiken:</translation>
        </message>
        <message id="TfrmExternalFiles.btnStoreWithNV">
            <source>To store the password with Norvane, click here.</source>
            <translation>Klik hier om het wachtwoord in Norvane op te slaan.</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_12">
            <source>Encrypt</source>
            <translation>Versleutelen</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_13">
            <source>Decrypt</source>
            <translation>Ontsleutelen</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_14">
            <source>Erase</source>
            <translation>Wissen</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_15">
            <source>Retry</source>
            <translation>Opnieuw</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_16">
            <source>Close</source>
            <translation>Sluiten</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_36">
            <source>Hide</source>
            <translation>Verbergen</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_37">
            <source>Show</source>
            <translation>Tonen</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_3">
            <source>%d file(s) have been succesfully encrypted.</source>
            <translation>%d bestand(en) zijn met succes versleuteld.</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_4">
            <source>%d file(s) have been succesfully decrypted.</source>
            <translation>%d bestand(en) zijn met succes ontsleuteld.</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_10">
            <source>%d file(s) have been succesfully erased.</source>
            <translation>%d bestand(en) zijn met succes gewist.</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_17">
            <source>WARNING!</source>
            <translation>WAARSCHUWING!</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_1">
            <source>The following file(s) could not be deleted:</source>
            <translation>De volgende bestand(en) konden niet worden verwijderd:</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_0">
            <source>%d files could not be erased!</source>
            <translation>%d bestanden konden niet worden gewist!</translation>
        </message>
        <message id="TfrmExternalFiles.ID_WrongDir">
            <source>Invalid input file format. Please refer the program help for input parameters description.</source>
            <translation>Ongeldige indeling van het invoerbestand. Raadpleeg de help van het programma voor de beschrijving van de parameters.</translation>
        </message>
        <message id="TfrmExternalFiles.ID_FileExists">
            <source>File &quot;%s&quot; already exists!
Do you want to overwrite it?</source>
            <translation>Bestand "%s" bestaat al!
Wilt u het overschrijven?</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_7">
            <source>Encryption of &quot;%s&quot; failed. %s</source>
            <translation>Versleutelen van "%s" is mislukt. %s</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_5">
            <source>File &quot;%s&quot; is either corrupted or encrypted with different password. To try a different password, change it and click Retry.</source>
            <translation>Bestand "%s" is beschadigd of met een ander wachtwoord versleuteld. Wijzig het wachtwoord en klik op Opnieuw om een ander wachtwoord te proberen.</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_6">
            <source>Decryption of &quot;%s&quot; failed. %s</source>
            <translation>Ontsleutelen van "%s" is mislukt. %s</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_11">
            <source>Erasing of &quot;%s&quot; failed. %s</source>
            <translation>Wissen van "%s" is mislukt. %s</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_21">
            <source>Error creating Self-Decrypting Archive</source>
            <translation>Fout bij het maken van het zelfontsleutelende archief</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_22">
            <source>Could not open file for writing.</source>
            <translation>Het bestand kon niet worden geopend om te schrijven.</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_24">
            <source>Could not add resource.</source>
            <translation>De resource kon niet worden toegevoegd.</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_25">
            <source>Could not write changes to file.</source>
            <translation>De wijzigingen konden niet naar het bestand worden geschreven.</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_18">
            <source>The password could not be saved in Norvane. In order to save the password in Norvane, Norvane must be started and a file must be loaded and unlocked.</source>
            <translation>Het wachtwoord kon niet in Norvane worden opgeslagen. Daarvoor moet Norvane gestart zijn en een bestand geladen en ontgrendeld.</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_5A">
            <source>Hide virtual keyboard</source>
            <translation>Virtueel toetsenbord verbergen</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_6A">
            <source>Show virtual keyboard</source>
            <translation>Virtueel toetsenbord tonen</translation>
        </message>
        <message id="TfrmExternalFiles.ID_USAGE">
            <source>A valid command identifier and an existing file name must be provided for using the tool.

Syntax:

nvFileTools &lt;-encrypt|-decrypt|-erase&gt; &lt;FileName&gt;

-encrypt: file encryption
-decrypt: file decryption
-erase: file erasing
&lt;FileName&gt; - file, containing names of the working directory name and files to process.</source>
            <translation>Voor het gebruik van het programma moeten een geldige opdracht en een bestaande bestandsnaam worden opgegeven.

Syntaxis:

nvFileTools &lt;-encrypt|-decrypt|-erase&gt; &lt;Bestandsnaam&gt;

-encrypt: bestanden versleutelen
-decrypt: bestanden ontsleutelen
-erase: bestanden wissen
&lt;Bestandsnaam&gt; - bestand met de naam van de werkmap en de te verwerken bestanden.</translation>
        </message>
        <message id="TfrmExternalFiles.ID_FileNotFound">
            <source>File %s could not found.</source>
            <translation>Bestand %s is niet gevonden.</translation>
        </message>
        <message id="TfrmExternalFiles.txtListRefused">
            <source>The list of files was refused: %s</source>
            <translation>De lijst met bestanden is geweigerd: %s</translation>
        </message>
    </context>
    <context>
        <name>TfrmFileToolsRandPass</name>
        <message id="TfrmFileToolsRandPass.Caption">
            <source>Password Generator</source>
            <translation>Wachtwoordgenerator</translation>
        </message>
        <message id="TfrmFileToolsRandPass.lblMove">
            <source>Move the mouse over this area to generate random data:</source>
            <translation>Beweeg de muis over dit gebied om willekeurige gegevens te genereren:</translation>
        </message>
        <message id="TfrmFileToolsRandPass.grpTypes">
            <source> Character types used for generating password:</source>
            <translation> Tekentypen voor het genereren van het wachtwoord:</translation>
        </message>
        <message id="TfrmFileToolsRandPass.chkLowercase">
            <source>Lowercase</source>
            <translation>Kleine letters</translation>
        </message>
        <message id="TfrmFileToolsRandPass.chkUpperCase">
            <source>Uppercase</source>
            <translation>Hoofdletters</translation>
        </message>
        <message id="TfrmFileToolsRandPass.chkBoxNumbers">
            <source>Numbers</source>
            <translation>Cijfers</translation>
        </message>
        <message id="TfrmFileToolsRandPass.chkSpecialChr">
            <source>Special</source>
            <translation>Speciale tekens</translation>
        </message>
        <message id="TfrmFileToolsRandPass.chkExcludeBad">
            <source>Exclude similar-looking characters</source>
            <translation>Gelijkende tekens uitsluiten</translation>
        </message>
        <message id="TfrmFileToolsRandPass.grpPassword">
            <source> Password: </source>
            <translation> Wachtwoord: </translation>
        </message>
        <message id="TfrmFileToolsRandPass.lblMaxChar">
            <source>Maximum number of characters in generated password:</source>
            <translation>Maximaal aantal tekens in het gegenereerde wachtwoord:</translation>
        </message>
        <message id="TfrmFileToolsRandPass.btnCopyToClipboard">
            <source>Copy</source>
            <translation>Kopiëren</translation>
        </message>
        <message id="TfrmFileToolsRandPass.btnClear">
            <source>Clear</source>
            <translation>Wissen</translation>
        </message>
        <message id="TfrmFileToolsRandPass.btnOk">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmFileToolsRandPass.btnCancel">
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message id="TfrmFileToolsRandPass.IDS_9">
            <source>Show</source>
            <translation>Tonen</translation>
        </message>
        <message id="TfrmFileToolsRandPass.IDS_10">
            <source>Hide</source>
            <translation>Verbergen</translation>
        </message>
    </context>
</TS>
