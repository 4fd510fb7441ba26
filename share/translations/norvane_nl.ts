<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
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
</TS>
