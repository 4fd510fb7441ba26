<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
            <translation>Down</translation>
        </message>
        <message id="TdmMenus.strSmkcRight">
            <source>Right</source>
            <translation>Right</translation>
        </message>
        <message id="TdmMenus.strSmkcUp">
            <source>Up</source>
            <translation>Up</translation>
        </message>
        <message id="TdmMenus.strSmkcLeft">
            <source>Left</source>
            <translation>Left</translation>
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
            <translation>Space</translation>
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
            <translation>Aucune base de données n'est chargée.</translation>
        </message>
        <message id="TdmStorage.Warning_0.Text">
            <source>Click here in order to create a new or open an existing database.</source>
            <translation>Cliquez ici pour créer une nouvelle base de données ou en ouvrir une existante.</translation>
        </message>
        <message id="TdmStorage.Warning_1.Title">
            <source>Weak Password.</source>
            <translation>Mot de passe faible.</translation>
        </message>
        <message id="TdmStorage.Warning_1.Text">
            <source>The master password you have entered is very weak. We highly recommend to you use a stronger password.</source>
            <translation>Le mot de passe principal que vous avez saisi est très faible. Nous vous recommandons vivement d'utiliser un mot de passe plus fort.</translation>
        </message>
        <message id="TdmStorage.Warning_1.LearnMoreText">
            <source>Click here for tips on creating strong passwords!</source>
            <translation>Cliquez ici pour obtenir des conseils sur la création de mots de passe forts !</translation>
        </message>
        <message id="TdmStorage.Warning_1.Description">
            <source>Weak master password.</source>
            <translation>Mot de passe principal faible.</translation>
        </message>
        <message id="TdmStorage.Warning_2.Title">
            <source>FTP Security.</source>
            <translation>Sécurité FTP.</translation>
        </message>
        <message id="TdmStorage.Warning_2.Text">
            <source>If your server supports Secure FTP (SFTP) protocol, use SFTP instead of FTP.</source>
            <translation>Si votre serveur prend en charge le protocole Secure FTP (SFTP), utilisez SFTP au lieu de FTP.</translation>
        </message>
        <message id="TdmStorage.Warning_2.Description">
            <source>Recommendation to use secure FTP protocol.</source>
            <translation>Recommandation d'utiliser le protocole FTP sécurisé.</translation>
        </message>
        <message id="TdmStorage.Warning_3.Title">
            <source>You are about to save the attachment on disk and open it with an associated program.</source>
            <translation>Vous êtes sur le point d'enregistrer la pièce jointe sur le disque et de l'ouvrir avec le programme associé.</translation>
        </message>
        <message id="TdmStorage.Warning_3.Text">
            <source>The extracted file will remain on the disk in unprotected form. Do not forget to delete the file from the disk when you have finished using it!</source>
            <translation>Le fichier extrait restera sur le disque sans protection. N'oubliez pas de le supprimer du disque lorsque vous aurez fini de l'utiliser !</translation>
        </message>
        <message id="TdmStorage.Warning_3.Description">
            <source>Extraction of encrypted data on disk.</source>
            <translation>Extraction de données chiffrées sur le disque.</translation>
        </message>
        <message id="TdmStorage.Warning_4.Title">
            <source>Weak Master Password</source>
            <translation>Mot de passe principal faible</translation>
        </message>
        <message id="TdmStorage.Warning_4.Text">
            <source>Your database is encrypted with a weak master password. We highly recommend that you use a stronger password.

To change the master password, click on Database/DB Properties and then 'Authentication/Change...'.</source>
            <translation>Votre base de données est chiffrée avec un mot de passe principal faible. Nous vous recommandons vivement d'utiliser un mot de passe plus fort.

Pour changer le mot de passe principal, cliquez sur Base de données/Propriétés de la base, puis sur « Authentification/Modifier... ».</translation>
        </message>
        <message id="TdmStorage.Warning_5.Title">
            <source>Too many password entries in the root folder.</source>
            <translation>Trop d'entrées de mots de passe dans le dossier racine.</translation>
        </message>
        <message id="TdmStorage.Warning_5.Text">
            <source>Most of your password entries are stored in the root folder. For better program performance, we recommend organizing them into several sub-folders.</source>
            <translation>La plupart de vos entrées de mots de passe se trouvent dans le dossier racine. Pour de meilleures performances du programme, nous vous recommandons de les répartir dans plusieurs sous-dossiers.</translation>
        </message>
        <message id="TdmStorage.Warning_5.Description">
            <source>Too many entries in the root folder.</source>
            <translation>Trop d'entrées dans le dossier racine.</translation>
        </message>
        <message id="TdmStorage.Warning_6.Title">
            <source>The database is too large.</source>
            <translation>La base de données est trop volumineuse.</translation>
        </message>
        <message id="TdmStorage.Warning_6.Text">
            <source>Your database has reached the size of %f MB. For better program performance and easier password management, we would recommend to remove obsolete entries, unused icons and attachments. 

Click here to start the Clean-up tool.</source>
            <translation>Votre base de données a atteint une taille de %f Mo. Pour de meilleures performances du programme et une gestion plus simple des mots de passe, nous vous recommandons de supprimer les entrées obsolètes ainsi que les icônes et pièces jointes inutilisées. 

Cliquez ici pour lancer l'outil de nettoyage.</translation>
        </message>
        <message id="TdmStorage.Warning_7.Title">
            <source>Data copied to the Clipboard.</source>
            <translation>Données copiées dans le Presse-papiers.</translation>
        </message>
        <message id="TdmStorage.Warning_8.Title">
            <source>Norvane is running in locked state.</source>
            <translation>Norvane fonctionne en mode verrouillé.</translation>
        </message>
        <message id="TdmStorage.Warning_8.Text">
            <source>Unlock the program to activate external forms processing.</source>
            <translation>Déverrouillez le programme pour activer le traitement des formulaires externes.</translation>
        </message>
        <message id="TdmStorage.Warning_9.Title">
            <source>Disconnected from Norvane Enterprise Server.</source>
            <translation>Déconnecté de Norvane Enterprise Server.</translation>
        </message>
        <message id="TdmStorage.Warning_10.Title">
            <source>Moving non-empty folders.</source>
            <translation>Déplacement de dossiers non vides.</translation>
        </message>
        <message id="TdmStorage.Warning_11.Title">
            <source>Enterprise Server Offline</source>
            <translation>Enterprise Server hors ligne</translation>
        </message>
        <message id="TdmStorage.Warning_11.Text">
            <source>You are opening the database in offline mode, which means a local copy and not via the Enterprise Server. 

Continue?</source>
            <translation>Vous ouvrez la base de données en mode hors ligne, c'est-à-dire une copie locale et non via Enterprise Server. 

Continuer ?</translation>
        </message>
        <message id="TdmStorage.Warning_11.Link">
            <source>What is the offline mode?</source>
            <translation>Qu'est-ce que le mode hors ligne ?</translation>
        </message>
        <message id="TdmStorage.Warning_11.Description">
            <source>Switch to offline mode.</source>
            <translation>Passage en mode hors ligne.</translation>
        </message>
    </context>
    <context>
        <name>TfrmProgress</name>
        <message id="TfrmProgress.btnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message id="TfrmProgress.Label2">
            <source>Please wait...</source>
            <translation>Veuillez patienter...</translation>
        </message>
    </context>
</TS>
