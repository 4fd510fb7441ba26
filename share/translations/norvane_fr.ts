<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>TAzureSignIn</name>
        <message id="TAzureSignIn.txtWait">
            <source>Please sign in with your Azure AD account in your default browser.</source>
            <translation>Veuillez vous connecter avec votre compte Azure AD dans votre navigateur par défaut.</translation>
        </message>
        <message id="TAzureSignIn.txtSignedIn">
            <source>You are signed in with your Azure AD account.</source>
            <translation>Vous êtes connecté avec votre compte Azure AD.</translation>
        </message>
        <message id="TAzureSignIn.txtReturn">
            <source>You can close this browser window and return to %s.</source>
            <translation>Vous pouvez fermer cette fenêtre du navigateur et revenir à %s.</translation>
        </message>
        <message id="TAzureSignIn.txtFailed">
            <source>The Azure AD sign-in did not succeed.</source>
            <translation>La connexion à Azure AD a échoué.</translation>
        </message>
    </context>
    <context>
        <name>TEditorTools</name>
        <message id="TEditorTools.txtRunProgram">
            <source>&quot;%s&quot; is a program or script. Do you really want to run it?</source>
            <translation>&quot;%s&quot; est un programme ou un script. Voulez-vous vraiment l'exécuter ?</translation>
        </message>
    </context>
    <context>
        <name>TFilePreviewFrame</name>
        <message id="TFilePreviewFrame.SNoPreviewAvailable">
            <source>No Preview Available</source>
            <translation>Aucun aperçu disponible</translation>
        </message>
    </context>
    <context>
        <name>TServerPrompts</name>
        <message id="TServerPrompts.IDS_2">
            <source>Unable to log in to Norvane Enterprise Server.</source>
            <translation>Impossible de se connecter à Norvane Enterprise Server.</translation>
        </message>
        <message id="TServerPrompts.IDS_WindowsSignInFailed">
            <source>The Windows sign-in failed.</source>
            <translation>La connexion Windows a échoué.</translation>
        </message>
        <message id="TServerPrompts.IDS_7">
            <source>Unexpected disconnection from server.</source>
            <translation>Déconnexion inattendue du serveur.</translation>
        </message>
        <message id="TServerPrompts.IDS_10">
            <source>Connection timeout.</source>
            <translation>Délai de connexion dépassé.</translation>
        </message>
        <message id="TServerPrompts.IDS_11">
            <source>Operation aborted.</source>
            <translation>Opération annulée.</translation>
        </message>
        <message id="TServerPrompts.IDS_26">
            <source>Not connected to server.</source>
            <translation>Non connecté au serveur.</translation>
        </message>
        <message id="TServerPrompts.IDS_27">
            <source>Object not found on server.</source>
            <translation>Objet introuvable sur le serveur.</translation>
        </message>
        <message id="TServerPrompts.IDS_28">
            <source>Object was locked by different user. Please try again later.</source>
            <translation>L'objet a été verrouillé par un autre utilisateur. Veuillez réessayer plus tard.</translation>
        </message>
        <message id="TServerPrompts.IDS_29">
            <source>Access denied.</source>
            <translation>Accès refusé.</translation>
        </message>
        <message id="TServerPrompts.IDS_30">
            <source>The Server is not running.</source>
            <translation>Le serveur n'est pas en cours d'exécution.</translation>
        </message>
        <message id="TServerPrompts.IDS_31">
            <source>Object was corrupted.</source>
            <translation>L'objet est endommagé.</translation>
        </message>
        <message id="TServerPrompts.IDS_32">
            <source>User already exists.</source>
            <translation>L'utilisateur existe déjà.</translation>
        </message>
        <message id="TServerPrompts.IDS_35">
            <source>This operation requires Administrator account.</source>
            <translation>Cette opération nécessite un compte administrateur.</translation>
        </message>
        <message id="TServerPrompts.IDS_36">
            <source>Internal server error.</source>
            <translation>Erreur interne du serveur.</translation>
        </message>
        <message id="TServerPrompts.IDS_37">
            <source>Registration error.</source>
            <translation>Erreur d'enregistrement.</translation>
        </message>
        <message id="TServerPrompts.IDS_38">
            <source>The folder already exists.</source>
            <translation>Le dossier existe déjà.</translation>
        </message>
        <message id="TServerPrompts.IDS_39">
            <source>The folder is not empty.</source>
            <translation>Le dossier n'est pas vide.</translation>
        </message>
        <message id="TServerPrompts.IDS_ServerBusy">
            <source>The server is still answering another request. Please try again.</source>
            <translation>Le serveur répond encore à une autre requête. Veuillez réessayer.</translation>
        </message>
        <message id="TServerPrompts.IDS_OfflineRefused">
            <source>This change cannot be made while the database is offline.</source>
            <translation>Cette modification est impossible tant que la base de données est hors ligne.</translation>
        </message>
        <message id="TServerPrompts.IDS_NoServerDatabase">
            <source>No server database is open.</source>
            <translation>Aucune base de données du serveur n'est ouverte.</translation>
        </message>
        <message id="TServerPrompts.IDS_33">
            <source>Password on the server has been successfully changed.</source>
            <translation>Le mot de passe sur le serveur a été modifié avec succès.</translation>
        </message>
        <message id="TServerPrompts.IDS_34">
            <source>Failed to change password on the server.</source>
            <translation>Échec de la modification du mot de passe sur le serveur.</translation>
        </message>
        <message id="TServerPrompts.IDS_54">
            <source>Could not connect to the Enterprise Server.</source>
            <translation>Impossible de se connecter au serveur Enterprise.</translation>
        </message>
        <message id="TServerPrompts.IDS_55">
            <source>Error code: %d</source>
            <translation>Code d'erreur : %d</translation>
        </message>
        <message id="TServerPrompts.IDS_56">
            <source>Please make sure that your firewall allows the connection to Norvane Enterprise Server. Both the client and server should use the same SSL/TLS settings.</source>
            <translation>Assurez-vous que votre pare-feu autorise la connexion à Norvane Enterprise Server. Le client et le serveur doivent utiliser les mêmes paramètres SSL/TLS.</translation>
        </message>
        <message id="TServerPrompts.IDS_57">
            <source>Offline Mode</source>
            <translation>Mode hors ligne</translation>
        </message>
        <message id="TServerPrompts.IDS_102">
            <source>Error generating shared key:</source>
            <translation>Erreur lors de la génération de la clé partagée :</translation>
        </message>
        <message id="TServerPrompts.IDS_Close">
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message id="TServerPrompts.IDS_ServerDisconnect">
            <source>Disconnected from %s:%s</source>
            <translation>Déconnecté de %s:%s</translation>
        </message>
        <message id="TServerPrompts.IDS_Reconnecting">
            <source>Reconnecting to server. Attempt #%d</source>
            <translation>Reconnexion au serveur. Tentative n°%d</translation>
        </message>
        <message id="TServerPrompts.IDS_Reconnected">
            <source>Reconnected to server.</source>
            <translation>Reconnecté au serveur.</translation>
        </message>
        <message id="TServerPrompts.IDS_NotReconnected">
            <source>Could not reconnect to server.</source>
            <translation>Impossible de se reconnecter au serveur.</translation>
        </message>
        <message id="TServerPrompts.IDS_64">
            <source>Reconnect</source>
            <translation>Se reconnecter</translation>
        </message>
    </context>
    <context>
        <name>TTaskDialog</name>
        <message id="TTaskDialog.IDS_ShowDetails">
            <source>Show details</source>
            <translation>Afficher les détails</translation>
        </message>
        <message id="TTaskDialog.IDS_HideDetails">
            <source>Hide details</source>
            <translation>Masquer les détails</translation>
        </message>
    </context>
    <context>
        <name>TVirtualKeyboardLabel</name>
        <message id="TVirtualKeyboardLabel.IDS_Show">
            <source>Show virtual keyboard</source>
            <translation>Afficher le clavier virtuel</translation>
        </message>
        <message id="TVirtualKeyboardLabel.IDS_Hide">
            <source>Hide virtual keyboard</source>
            <translation>Masquer le clavier virtuel</translation>
        </message>
    </context>
    <context>
        <name>TaskDialogCertificate</name>
        <message id="TaskDialogCertificate.IDS_8">
            <source>Cannot verify the peer certificate.</source>
            <translation>Impossible de vérifier le certificat de l'homologue.</translation>
        </message>
        <message id="TaskDialogCertificate.IDS_9">
            <source>Do you still want to connect to the Server?</source>
            <translation>Voulez-vous quand même vous connecter au serveur ?</translation>
        </message>
        <message id="TaskDialogCertificate.IDS_Depth">
            <source>Depth: %d</source>
            <translation>Profondeur : %d</translation>
        </message>
        <message id="TaskDialogCertificate.IDS_VerifyResult">
            <source>Verify result: %d</source>
            <translation>Résultat de la vérification : %d</translation>
        </message>
        <message id="TaskDialogCertificate.IDS_Thumbprint">
            <source>Thumbprint: %s</source>
            <translation>Empreinte : %s</translation>
        </message>
        <message id="TaskDialogCertificate.IDS_ErrorCode">
            <source>Error code: %d</source>
            <translation>Code d'erreur : %d</translation>
        </message>
        <message id="TaskDialogCertificate.IDS_View">
            <source>View Certificate</source>
            <translation>Afficher le certificat</translation>
        </message>
        <message id="TaskDialogCertificate.IDS_Connect">
            <source>Connect</source>
            <translation>Se connecter</translation>
        </message>
        <message id="TaskDialogCertificate.IDS_Disconnect">
            <source>Disconnect</source>
            <translation>Se déconnecter</translation>
        </message>
        <message id="TaskDialogCertificate.IDS_Always">
            <source>Always trust this certificate for this server</source>
            <translation>Toujours faire confiance à ce certificat pour ce serveur</translation>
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
        <message id="TdmStorage.IDS_24a">
            <source>years</source>
            <translation>ans</translation>
        </message>
        <message id="TdmStorage.IDS_24">
            <source>year(s)</source>
            <translation>an(s)</translation>
        </message>
        <message id="TdmStorage.IDS_35">
            <source>nonillion years</source>
            <translation>quintilliards d'années</translation>
        </message>
        <message id="TdmStorage.IDS_36">
            <source>octillion years</source>
            <translation>quadrilliards d'années</translation>
        </message>
        <message id="TdmStorage.IDS_37">
            <source>septillion years</source>
            <translation>quadrillions d'années</translation>
        </message>
        <message id="TdmStorage.IDS_38">
            <source>sextillion years</source>
            <translation>trilliards d'années</translation>
        </message>
        <message id="TdmStorage.IDS_39">
            <source>quintillion years</source>
            <translation>trillions d'années</translation>
        </message>
        <message id="TdmStorage.IDS_40">
            <source>quadrillion years</source>
            <translation>billiards d'années</translation>
        </message>
        <message id="TdmStorage.IDS_41">
            <source>trillion years</source>
            <translation>billions d'années</translation>
        </message>
        <message id="TdmStorage.IDS_42">
            <source>billion years</source>
            <translation>milliards d'années</translation>
        </message>
        <message id="TdmStorage.IDS_43">
            <source>million years</source>
            <translation>millions d'années</translation>
        </message>
        <message id="TdmStorage.IDS_44">
            <source>thousand years</source>
            <translation>milliers d'années</translation>
        </message>
        <message id="TdmStorage.IDS_46">
            <source>month(s)</source>
            <translation>mois</translation>
        </message>
        <message id="TdmStorage.IDS_47">
            <source>day(s)</source>
            <translation>jour(s)</translation>
        </message>
        <message id="TdmStorage.IDS_48">
            <source>hour(s)</source>
            <translation>heure(s)</translation>
        </message>
        <message id="TdmStorage.IDS_49">
            <source>minutes</source>
            <translation>minutes</translation>
        </message>
        <message id="TdmStorage.IDS_50">
            <source>seconds</source>
            <translation>secondes</translation>
        </message>
        <message id="TdmStorage.IDS_51">
            <source>&lt; 1 second</source>
            <translation>&lt; 1 seconde</translation>
        </message>
        <message id="TdmStorage.IDS_54">
            <source>%f GB</source>
            <translation>%f Go</translation>
        </message>
        <message id="TdmStorage.IDS_55">
            <source>%f MB</source>
            <translation>%f Mo</translation>
        </message>
        <message id="TdmStorage.IDS_56">
            <source>%f KB</source>
            <translation>%f Ko</translation>
        </message>
        <message id="TdmStorage.IDS_57">
            <source>%d Bytes</source>
            <translation>%d octets</translation>
        </message>
        <message id="TdmStorage.IDS_61">
            <source>Length: %d chars; Entropy: %d bits; Dictionary similarity: %f %%</source>
            <translation>Longueur : %d caractères ; entropie : %d bits ; similarité avec le dictionnaire : %f %%</translation>
        </message>
        <message id="TdmStorage.IDS_62">
            <source>The password is vulnerable to dictionary attacks.</source>
            <translation>Le mot de passe est vulnérable aux attaques par dictionnaire.</translation>
        </message>
        <message id="TdmStorage.IDS_3A">
            <source>Could be cracked in: </source>
            <translation>Peut être cassé en : </translation>
        </message>
        <message id="TdmStorage.IDS_63">
            <source>This certificate is not time valid.</source>
            <translation>Ce certificat n'est pas valide à cette date.</translation>
        </message>
        <message id="TdmStorage.IDS_64">
            <source>This certificate is not time nested.</source>
            <translation>La période de validité de ce certificat n'est pas comprise dans celle de son émetteur.</translation>
        </message>
        <message id="TdmStorage.IDS_65">
            <source>Trust for this certificate has been revoked.</source>
            <translation>La confiance dans ce certificat a été révoquée.</translation>
        </message>
        <message id="TdmStorage.IDS_66">
            <source>The certificate does not have a valid signature.</source>
            <translation>Le certificat n'a pas de signature valide.</translation>
        </message>
        <message id="TdmStorage.IDS_67">
            <source>The certificate is not valid for its proposed usage.</source>
            <translation>Le certificat n'est pas valide pour l'usage prévu.</translation>
        </message>
        <message id="TdmStorage.IDS_68">
            <source>The certificate is based on an untrusted root.</source>
            <translation>Le certificat repose sur une racine non approuvée.</translation>
        </message>
        <message id="TdmStorage.IDS_69">
            <source>The revocation status of the certificate is unknown.</source>
            <translation>L'état de révocation du certificat est inconnu.</translation>
        </message>
        <message id="TdmStorage.IDS_70">
            <source>One of the certificates in the chain was issued by a certification authority that the original certificate had certified.</source>
            <translation>L'un des certificats de la chaîne a été émis par une autorité de certification que le certificat d'origine avait certifiée.</translation>
        </message>
        <message id="TdmStorage.IDS_71">
            <source>No error found for this certificate.</source>
            <translation>Aucune erreur n'a été trouvée pour ce certificat.</translation>
        </message>
        <message id="TdmStorage.IDS_3">
            <source>Select...</source>
            <translation>Sélectionner...</translation>
        </message>
        <message id="TdmStorage.IDS_4">
            <source>Black</source>
            <translation>Noir</translation>
        </message>
        <message id="TdmStorage.IDS_5">
            <source>Maroon</source>
            <translation>Bordeaux</translation>
        </message>
        <message id="TdmStorage.IDS_6">
            <source>Green</source>
            <translation>Vert</translation>
        </message>
        <message id="TdmStorage.IDS_7">
            <source>Olive</source>
            <translation>Olive</translation>
        </message>
        <message id="TdmStorage.IDS_8">
            <source>Navy</source>
            <translation>Bleu marine</translation>
        </message>
        <message id="TdmStorage.IDS_9">
            <source>Purple</source>
            <translation>Violet</translation>
        </message>
        <message id="TdmStorage.IDS_10">
            <source>Teal</source>
            <translation>Sarcelle</translation>
        </message>
        <message id="TdmStorage.IDS_11">
            <source>Gray</source>
            <translation>Gris</translation>
        </message>
        <message id="TdmStorage.IDS_12">
            <source>Silver</source>
            <translation>Argent</translation>
        </message>
        <message id="TdmStorage.IDS_13">
            <source>Red</source>
            <translation>Rouge</translation>
        </message>
        <message id="TdmStorage.IDS_14">
            <source>Lime</source>
            <translation>Vert clair</translation>
        </message>
        <message id="TdmStorage.IDS_15">
            <source>Yellow</source>
            <translation>Jaune</translation>
        </message>
        <message id="TdmStorage.IDS_16">
            <source>Blue</source>
            <translation>Bleu</translation>
        </message>
        <message id="TdmStorage.IDS_17">
            <source>Fuchsia</source>
            <translation>Fuchsia</translation>
        </message>
        <message id="TdmStorage.IDS_18">
            <source>Aqua</source>
            <translation>Cyan</translation>
        </message>
        <message id="TdmStorage.IDS_19">
            <source>White</source>
            <translation>Blanc</translation>
        </message>
        <message id="TdmStorage.IDS_20">
            <source>Money Green</source>
            <translation>Vert menthe</translation>
        </message>
        <message id="TdmStorage.IDS_21">
            <source>Sky Blue</source>
            <translation>Bleu ciel</translation>
        </message>
        <message id="TdmStorage.IDS_22">
            <source>Cream</source>
            <translation>Crème</translation>
        </message>
        <message id="TdmStorage.IDS_23">
            <source>Medium Gray</source>
            <translation>Gris moyen</translation>
        </message>
        <message id="TdmStorage.IDS_25">
            <source>Reading of passwords is disabled.</source>
            <translation>La lecture des mots de passe est désactivée.</translation>
        </message>
        <message id="TdmStorage.IDS_26">
            <source>Modifying of existing entries is disabled.</source>
            <translation>La modification des entrées existantes est désactivée.</translation>
        </message>
        <message id="TdmStorage.IDS_27">
            <source>Adding of new entries is disabled.</source>
            <translation>L'ajout de nouvelles entrées est désactivé.</translation>
        </message>
        <message id="TdmStorage.IDS_28">
            <source>Deleting of entries is disabled.</source>
            <translation>La suppression d'entrées est désactivée.</translation>
        </message>
        <message id="TdmStorage.IDS_29">
            <source>This feature is disabled in Norvane Enterprise Server.</source>
            <translation>Cette fonction est désactivée dans Norvane Enterprise Server.</translation>
        </message>
        <message id="TdmStorage.IDS_32">
            <source>Printing of entries is disabled in Norvane Enterprise Server.</source>
            <translation>L'impression des entrées est désactivée dans Norvane Enterprise Server.</translation>
        </message>
        <message id="TdmStorage.IDS_33">
            <source>Export of entries is disabled in Norvane Enterprise Server.</source>
            <translation>L'exportation des entrées est désactivée dans Norvane Enterprise Server.</translation>
        </message>
        <message id="TdmStorage.IDS_34">
            <source>Saving the database is disabled in Norvane Enterprise Server.</source>
            <translation>L'enregistrement de la base de données est désactivé dans Norvane Enterprise Server.</translation>
        </message>
        <message id="TdmStorage.IDS_45">
            <source>Synchronizing of the database was disabled on the Norvane Enterprise Server.</source>
            <translation>La synchronisation de la base de données a été désactivée sur Norvane Enterprise Server.</translation>
        </message>
        <message id="TdmStorage.IDS_25A">
            <source>Access to the entry is disabled.</source>
            <translation>L'accès à l'entrée est désactivé.</translation>
        </message>
        <message id="TdmStorage.IDS_95">
            <source>An active connection to Norvane Server at &quot;%s&quot; is required to access this entry.</source>
            <translation>Une connexion active au serveur Norvane « %s » est nécessaire pour accéder à cette entrée.</translation>
        </message>
        <message id="TdmStorage.IDS_96">
            <source>Agree</source>
            <translation>J'accepte</translation>
        </message>
        <message id="TdmStorage.IDS_97">
            <source>Warning</source>
            <translation>Avertissement</translation>
        </message>
        <message id="TdmStorage.IDS_90">
            <source>Norvane wants to open an unknown program or document.</source>
            <translation>Norvane veut ouvrir un programme ou un document inconnu.</translation>
        </message>
        <message id="TdmStorage.IDS_92">
            <source>Do not show me the &amp;warning for this URI again</source>
            <translation>Ne plus afficher l'&amp;avertissement pour cette URI</translation>
        </message>
        <message id="TdmStorage.IDS_93">
            <source>&amp;Allow</source>
            <translation>&amp;Autoriser</translation>
        </message>
        <message id="TdmStorage.IDS_94">
            <source>Do &amp;not allow</source>
            <translation>&amp;Ne pas autoriser</translation>
        </message>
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
        <message id="TdmStorage.strsExpired">
            <source>Expired</source>
            <translation>Expiré</translation>
        </message>
        <message id="TdmStorage.strsHigh">
            <source>High</source>
            <translation>Haute</translation>
        </message>
        <message id="TdmStorage.strsMedium">
            <source>Medium</source>
            <translation>Moyenne</translation>
        </message>
        <message id="TdmStorage.strsLow">
            <source>Low</source>
            <translation>Basse</translation>
        </message>
        <message id="TdmStorage.strsOther">
            <source>Other</source>
            <translation>Autre</translation>
        </message>
        <message id="TdmStorage.strSPartnerID">
            <source>Partner ID</source>
            <translation>ID partenaire</translation>
        </message>
        <message id="TdmStorage.strSFileTransfer">
            <source>File transfer</source>
            <translation>Transfert de fichiers</translation>
        </message>
        <message id="TdmStorage.strSRemoteControl">
            <source>Remote control</source>
            <translation>Contrôle à distance</translation>
        </message>
        <message id="TdmStorage.strsRDP">
            <source>Remote Desktop Connection</source>
            <translation>Connexion Bureau à distance</translation>
        </message>
        <message id="TdmStorage.strsLocationDisabled">
            <source>This storage location is disabled.</source>
            <translation>Cet emplacement de stockage est désactivé.</translation>
        </message>
        <message id="TdmStorage.strsTitle">
            <source>Norvane - Local Policy</source>
            <translation>Norvane - Stratégie locale</translation>
        </message>
        <message id="TdmStorage.strsDocument">
            <source>Document</source>
            <translation>Document</translation>
        </message>
        <message id="TdmStorage.strsClipbrdEmpties">
            <source>It will be deleted in %d seconds.</source>
            <translation>Il sera effacé dans %d secondes.</translation>
        </message>
        <message id="TdmStorage.strsCopiedToClipbrd">
            <source>%s copied into Clipboard.</source>
            <translation>%s copié dans le Presse-papiers.</translation>
        </message>
        <message id="TdmStorage.strSLastAccessed">
            <source>Last accessed:</source>
            <translation>Dernier accès :</translation>
        </message>
        <message id="TdmStorage.strsInformation">
            <source>Information</source>
            <translation>Information</translation>
        </message>
        <message id="TdmStorage.strsIdentity">
            <source>Identity</source>
            <translation>Identité</translation>
        </message>
        <message id="TdmStorage.strsLicense">
            <source>Software License</source>
            <translation>Licence logicielle</translation>
        </message>
        <message id="TdmStorage.strsCreditCard">
            <source>Credit Card</source>
            <translation>Carte de crédit</translation>
        </message>
        <message id="TdmStorage.strsAlways">
            <source>Always</source>
            <translation>Toujours</translation>
        </message>
        <message id="TdmStorage.strsOften">
            <source>Often</source>
            <translation>Souvent</translation>
        </message>
        <message id="TdmStorage.strsFrequently">
            <source>Frequently</source>
            <translation>Fréquemment</translation>
        </message>
        <message id="TdmStorage.strsOccasionally">
            <source>Occasionally</source>
            <translation>Occasionnellement</translation>
        </message>
        <message id="TdmStorage.strsRarely">
            <source>Rarely</source>
            <translation>Rarement</translation>
        </message>
        <message id="TdmStorage.strSType">
            <source>Type:</source>
            <translation>Type :</translation>
        </message>
        <message id="TdmStorage.strsECCard">
            <source>Banking</source>
            <translation>Banque</translation>
        </message>
        <message id="TdmStorage.strsEncryptedFile">
            <source>Encrypted File</source>
            <translation>Fichier chiffré</translation>
        </message>
        <message id="TdmStorage.strsUsageFrequency">
            <source>Frequency of use:</source>
            <translation>Fréquence d'utilisation :</translation>
        </message>
        <message id="TdmStorage.strsPolicyWarning">
            <source>Passwords Policy Warning</source>
            <translation>Avertissement de la stratégie de mots de passe</translation>
        </message>
        <message id="TdmStorage.strsMarkAsSafe">
            <source>Ignore password policies for this entry</source>
            <translation>Ignorer les stratégies de mots de passe pour cette entrée</translation>
        </message>
        <message id="TdmStorage.strsMasterPasswordSpecials">
            <source> - Special symbols (&amp;, !, #, ...)</source>
            <translation> - Caractères spéciaux (&amp;, !, #, ...)</translation>
        </message>
        <message id="TdmStorage.strsMasterPasswordLows">
            <source> - Lowercase letters (a-z)</source>
            <translation> - Lettres minuscules (a-z)</translation>
        </message>
        <message id="TdmStorage.strsMasterPasswordNumerals">
            <source> - Numerals (0-9)</source>
            <translation> - Chiffres (0-9)</translation>
        </message>
        <message id="TdmStorage.strsMasterPasswordCaps">
            <source> - UPPERCASE letters (A-Z)</source>
            <translation> - LETTRES MAJUSCULES (A-Z)</translation>
        </message>
        <message id="TdmStorage.strsMasterPasswordMustInclude">
            <source>- it includes at least %d of the following %d groups of characters:</source>
            <translation>- il contient au moins %d des %d groupes de caractères suivants :</translation>
        </message>
        <message id="TdmStorage.strsMasterPasswordMustInclude2">
            <source>- it includes the following groups of characters:</source>
            <translation>- il contient les groupes de caractères suivants :</translation>
        </message>
        <message id="TdmStorage.strsMasterPasswordMinAge">
            <source>You will be able to change the authentication settings in %d day(s).</source>
            <translation>Vous pourrez modifier les paramètres d'authentification dans %d jour(s).</translation>
        </message>
        <message id="TdmStorage.strsMasterPasswordExpired">
            <source>Your master password has expired. Please change the master password in the next dialog box.</source>
            <translation>Votre mot de passe principal a expiré. Veuillez le modifier dans la boîte de dialogue suivante.</translation>
        </message>
        <message id="TdmStorage.strsMasterPasswordMeetCompexity">
            <source>- it contains at least 3 of the following symbol groups: Capitals (A-Z), small letters (a-z), digits (0-9), special symbols (for ex. §, $, !);</source>
            <translation>- il contient au moins 3 des groupes de symboles suivants : majuscules (A-Z), minuscules (a-z), chiffres (0-9), symboles spéciaux (par ex. §, $, !) ;</translation>
        </message>
        <message id="TdmStorage.strsMasterPasswordHistory">
            <source>- it must not be identical to %d recently used master passwords;</source>
            <translation>- il ne doit être identique à aucun des %d derniers mots de passe principaux utilisés ;</translation>
        </message>
        <message id="TdmStorage.strsMasterPasswordMinLength">
            <source>- it contains at least %d symbols;</source>
            <translation>- il contient au moins %d caractères ;</translation>
        </message>
        <message id="TdmStorage.strsMasterPasswordNotMeet">
            <source>The entered password does not meet the General Security Policy.
Please choose another password, which complies with the following criteria:</source>
            <translation>Le mot de passe saisi ne respecte pas la stratégie générale de sécurité.
Veuillez choisir un autre mot de passe répondant aux critères suivants :</translation>
        </message>
        <message id="TdmStorage.strsFeatureDisabled">
            <source>This feature is disabled.</source>
            <translation>Cette fonction est désactivée.</translation>
        </message>
        <message id="TdmStorage.strsExpiredOn">
            <source>Expired on:</source>
            <translation>Expiré le :</translation>
        </message>
        <message id="TdmStorage.strsNever">
            <source>Never</source>
            <translation>Jamais</translation>
        </message>
        <message id="TdmStorage.strsKeyboard">
            <source>Keyboard</source>
            <translation>Clavier</translation>
        </message>
        <message id="TdmStorage.strsClipbordII">
            <source>Clipboard II</source>
            <translation>Presse-papiers II</translation>
        </message>
        <message id="TdmStorage.strsClipbordI">
            <source>Clipboard I</source>
            <translation>Presse-papiers I</translation>
        </message>
        <message id="TdmStorage.strSWaitingForUSB">
            <source>The USB drive has been unplugged from the system!
The application will wait for it to be plugged in again before continuing...</source>
            <translation>Le lecteur USB a été débranché du système !
L'application attendra qu'il soit rebranché avant de continuer...</translation>
        </message>
        <message id="TdmStorage.txtError">
            <source>Error: %s</source>
            <translation>Erreur : %s</translation>
        </message>
        <message id="TdmStorage.txtErrorOpeningFile">
            <source>Cannot load the key file &quot;%s&quot;.</source>
            <translation>Impossible de charger le fichier de clé « %s ».</translation>
        </message>
        <message id="TdmStorage.txtErrorSavingFile">
            <source>Cannot save the key file &quot;%s&quot;.</source>
            <translation>Impossible d'enregistrer le fichier de clé « %s ».</translation>
        </message>
        <message id="TdmStorage.txtPassInComment">
            <source>Description must not contain the password!</source>
            <translation>La description ne doit pas contenir le mot de passe !</translation>
        </message>
        <message id="TdmStorage.txtPassInHint">
            <source>Hint must not contain the password!</source>
            <translation>L'indice ne doit pas contenir le mot de passe !</translation>
        </message>
        <message id="TdmStorage.txtPassword">
            <source>Password</source>
            <translation>Mot de passe</translation>
        </message>
        <message id="TdmStorage.ids_error">
            <source>Error!</source>
            <translation>Erreur !</translation>
        </message>
        <message id="TdmStorage.ids_weakpwd">
            <source>Weak password.</source>
            <translation>Mot de passe faible.</translation>
        </message>
        <message id="TdmStorage.ids_weakpwdlearn">
            <source>Click here for tips on creating strong passwords!</source>
            <translation>Cliquez ici pour des conseils sur la création de mots de passe forts !</translation>
        </message>
        <message id="TdmStorage.ID_PASS_WARNING">
            <source>If you forget your master password, you will no longer be able to access the passwords in the selected database again.

Are you sure that you will remember this master password and want to use it?</source>
            <translation>Si vous oubliez votre mot de passe principal, vous ne pourrez plus accéder aux mots de passe de la base de données sélectionnée.

Êtes-vous sûr de vous souvenir de ce mot de passe principal et voulez-vous l'utiliser ?</translation>
        </message>
        <message id="TdmStorage.ID_DECRYPT">
            <source>Decrypt</source>
            <translation>Déchiffrer</translation>
        </message>
        <message id="TdmStorage.ID_ENCRYPT">
            <source>Encrypt with %s</source>
            <translation>Chiffrer avec %s</translation>
        </message>
        <message id="TdmStorage.ID_ERASE">
            <source>Erase with %s</source>
            <translation>Effacer avec %s</translation>
        </message>
        <message id="TdmStorage.ids_information">
            <source>Information</source>
            <translation>Information</translation>
        </message>
        <message id="TdmStorage.txtSettingsInFile">
            <source>These settings are stored in the database and not in the global program options!

In order to keep these settings, please make sure you saved your database.</source>
            <translation>Ces paramètres sont enregistrés dans la base de données et non dans les options générales du programme !

Pour conserver ces paramètres, veillez à enregistrer votre base de données.</translation>
        </message>
        <message id="TdmStorage.IDS_CardType">
            <source>Card</source>
            <translation>Carte</translation>
        </message>
        <message id="TdmStorage.IDS_CardHolder">
            <source>Card Holder</source>
            <translation>Titulaire de la carte</translation>
        </message>
        <message id="TdmStorage.IDS_CardNumber">
            <source>Card Number</source>
            <translation>Numéro de carte</translation>
        </message>
        <message id="TdmStorage.IDS_CardExpires">
            <source>Expires On</source>
            <translation>Date d'expiration</translation>
        </message>
        <message id="TdmStorage.IDS_CardCode">
            <source>Security code</source>
            <translation>Code de sécurité</translation>
        </message>
        <message id="TdmStorage.IDS_CardPhone">
            <source>Service Phone</source>
            <translation>Téléphone du service</translation>
        </message>
        <message id="TdmStorage.IDS_CardURL">
            <source>Service URL</source>
            <translation>URL du service</translation>
        </message>
        <message id="TdmStorage.IDS_CardAdditionalCode">
            <source>Additional Code</source>
            <translation>Code supplémentaire</translation>
        </message>
        <message id="TdmStorage.IDS_CardAdditionalInfo">
            <source>Additional Information</source>
            <translation>Informations supplémentaires</translation>
        </message>
        <message id="TdmStorage.IDS_CardPIN">
            <source>PIN</source>
            <translation>Code PIN</translation>
        </message>
        <message id="TdmStorage.IDS_LicenseProduct">
            <source>Product</source>
            <translation>Produit</translation>
        </message>
        <message id="TdmStorage.IDS_LicenseVersion">
            <source>Version</source>
            <translation>Version</translation>
        </message>
        <message id="TdmStorage.IDS_LicenseName">
            <source>Registered Name</source>
            <translation>Nom enregistré</translation>
        </message>
        <message id="TdmStorage.IDS_LicenseKey">
            <source>License Key</source>
            <translation>Clé de licence</translation>
        </message>
        <message id="TdmStorage.IDS_LicenseAdditionalKey">
            <source>Additional Key</source>
            <translation>Clé supplémentaire</translation>
        </message>
        <message id="TdmStorage.IDS_LicenseURL">
            <source>Download URL</source>
            <translation>URL de téléchargement</translation>
        </message>
        <message id="TdmStorage.IDS_LicenseProtected">
            <source>None</source>
            <translation>Aucune</translation>
        </message>
        <message id="TdmStorage.IDS_LicenseUserName">
            <source>User Name</source>
            <translation>Nom d'utilisateur</translation>
        </message>
        <message id="TdmStorage.IDS_LicensePassword">
            <source>Password</source>
            <translation>Mot de passe</translation>
        </message>
        <message id="TdmStorage.IDS_LicensePurchaseDate">
            <source>Purchase Date</source>
            <translation>Date d'achat</translation>
        </message>
        <message id="TdmStorage.IDS_LicenseOrderNumber">
            <source>Order Number</source>
            <translation>Numéro de commande</translation>
        </message>
        <message id="TdmStorage.IDS_LicenseEmail">
            <source>Email Address</source>
            <translation>Adresse e-mail</translation>
        </message>
        <message id="TdmStorage.IDS_LicenseExpires">
            <source>Expires on</source>
            <translation>Expire le</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityName">
            <source>Account Name/ID</source>
            <translation>Nom/ID du compte</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityEmail">
            <source>Email Address</source>
            <translation>Adresse e-mail</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityFirstName">
            <source>First Name</source>
            <translation>Prénom</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityLastName">
            <source>Last Name</source>
            <translation>Nom</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityCompany">
            <source>Company</source>
            <translation>Société</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityAddress1">
            <source>Street</source>
            <translation>Rue</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityAddress2">
            <source>Address 2</source>
            <translation>Complément d'adresse</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityCity">
            <source>City</source>
            <translation>Ville</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityState">
            <source>State (Province)</source>
            <translation>État (province)</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityZIP">
            <source>ZIP</source>
            <translation>Code postal</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityCountry">
            <source>Country</source>
            <translation>Pays</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityPhone">
            <source>Phone</source>
            <translation>Téléphone</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityWebsite">
            <source>Web Site</source>
            <translation>Site web</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityBirthDate">
            <source>Birth Date</source>
            <translation>Date de naissance</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityMobile">
            <source>Mobile</source>
            <translation>Portable</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityFax">
            <source>Fax</source>
            <translation>Fax</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityHouseNumber">
            <source>House number</source>
            <translation>Numéro</translation>
        </message>
        <message id="TdmStorage.IDS_InformationText">
            <source>Text</source>
            <translation>Texte</translation>
        </message>
        <message id="TdmStorage.IDS_ECHolder">
            <source>Card Holder</source>
            <translation>Titulaire de la carte</translation>
        </message>
        <message id="TdmStorage.IDS_ECAccountNumber">
            <source>Account Number</source>
            <translation>Numéro de compte</translation>
        </message>
        <message id="TdmStorage.IDS_ECBLZ">
            <source>Bank code number</source>
            <translation>Code banque</translation>
        </message>
        <message id="TdmStorage.IDS_ECBankName">
            <source>Bank Name</source>
            <translation>Nom de la banque</translation>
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
            <translation>Numéro de carte</translation>
        </message>
        <message id="TdmStorage.IDS_ECPhone">
            <source>Service Phone</source>
            <translation>Téléphone du service</translation>
        </message>
        <message id="TdmStorage.IDS_ECLegitimacyID">
            <source>Legitimacy ID</source>
            <translation>Identifiant de légitimation</translation>
        </message>
        <message id="TdmStorage.IDS_ECPIN">
            <source>PIN</source>
            <translation>Code PIN</translation>
        </message>
        <message id="TdmStorage.IDS_DocumentSize">
            <source>Size</source>
            <translation>Taille</translation>
        </message>
        <message id="TdmStorage.IDS_DocumentFolder">
            <source>Default folder</source>
            <translation>Dossier par défaut</translation>
        </message>
        <message id="TdmStorage.IDS_DocumentFile">
            <source>Path on disk</source>
            <translation>Chemin sur le disque</translation>
        </message>
        <message id="TdmStorage.IDS_PuTTyProtocol">
            <source>Protocol</source>
            <translation>Protocole</translation>
        </message>
        <message id="TdmStorage.IDS_PuTTyKeyFile">
            <source>Key File</source>
            <translation>Fichier de clé</translation>
        </message>
        <message id="TdmStorage.IDS_PuTTyKeyPassword">
            <source>Key Password</source>
            <translation>Mot de passe de la clé</translation>
        </message>
        <message id="TdmStorage.IDS_PuTTyPort">
            <source>Port</source>
            <translation>Port</translation>
        </message>
        <message id="TdmStorage.IDS_TeamViewerMode">
            <source>Mode</source>
            <translation>Mode</translation>
        </message>
        <message id="TdmStorage.txtAddressIsOption">
            <source>The address &quot;%s&quot; cannot be opened.</source>
            <translation>L'adresse « %s » ne peut pas être ouverte.</translation>
        </message>
        <message id="TdmStorage.txtNoPasswordOnCommandLine">
            <source>The address or its parameters hold the password placeholder &lt;PASS&gt;. Passwords are not handed to other programs on their command line, where other programs could read them.</source>
            <translation>L'adresse ou ses paramètres contiennent l'espace réservé &lt;PASS&gt; du mot de passe. Les mots de passe ne sont pas transmis à d'autres programmes par leur ligne de commande, où d'autres programmes pourraient les lire.</translation>
        </message>
        <message id="TdmStorage.txtCannotStart">
            <source>Cannot start &quot;%s&quot;.</source>
            <translation>Impossible de lancer « %s ».</translation>
        </message>
        <message id="TdmStorage.txtCannotOpen">
            <source>No program is set up to open &quot;%s&quot;.</source>
            <translation>Aucun programme n'est configuré pour ouvrir « %s ».</translation>
        </message>
    </context>
    <context>
        <name>TfrmAbout</name>
        <message id="TfrmAbout.IDS_ABOUT">
            <source>About %s</source>
            <translation>À propos de %s</translation>
        </message>
        <message id="TfrmAbout.VersionLabel">
            <source>Program version: %s</source>
            <translation>Version du programme : %s</translation>
        </message>
        <message id="TfrmAbout.IDS_0">
            <source>(32-bit)</source>
            <translation>(32 bits)</translation>
        </message>
        <message id="TfrmAbout.IDS_1">
            <source>(64-bit)</source>
            <translation>(64 bits)</translation>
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
            <translation>https://www.orlimet.com/fr</translation>
        </message>
        <message id="TfrmAbout.LabelSupport">
            <source>Technical Support</source>
            <translation>Support technique</translation>
        </message>
        <message id="TfrmAbout.LabelProductHome">
            <source>Visit Norvane website</source>
            <translation>Visiter le site de Norvane</translation>
        </message>
        <message id="TfrmAbout.lblWarning">
            <source>Warning: this program is protected by copyright law. Copying or distributing it, or any part of it, without permission is prohibited.</source>
            <translation>Attention : ce programme est protégé par le droit d'auteur. Il est interdit de le copier ou de le distribuer, en tout ou en partie, sans autorisation.</translation>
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
            <translation>Voulez-vous ajouter une nouvelle entrée de mot de passe ?</translation>
        </message>
        <message id="TfrmAddPassword.lblDescription">
            <source>Description:</source>
            <translation>Description :</translation>
        </message>
        <message id="TfrmAddPassword.lblUserName">
            <source>User Name:</source>
            <translation>Nom d'utilisateur :</translation>
        </message>
        <message id="TfrmAddPassword.lblPassword">
            <source>Password:</source>
            <translation>Mot de passe :</translation>
        </message>
        <message id="TfrmAddPassword.lblURL">
            <source>URL:</source>
            <translation>URL :</translation>
        </message>
        <message id="TfrmAddPassword.lblFolder">
            <source>Folder:</source>
            <translation>Dossier :</translation>
        </message>
        <message id="TfrmAddPassword.chkDoNotAddon">
            <source>Do not use auto-complete for this password</source>
            <translation>Ne pas utiliser la saisie automatique pour ce mot de passe</translation>
        </message>
        <message id="TfrmAddPassword.btnAdvanced">
            <source>&amp;Advanced...</source>
            <translation>&amp;Avancé...</translation>
        </message>
        <message id="TfrmAddPassword.bbnOk">
            <source>Add</source>
            <translation>Ajouter</translation>
        </message>
        <message id="TfrmAddPassword.btnNever">
            <source>Ignore this URL</source>
            <translation>Ignorer cette URL</translation>
        </message>
        <message id="TfrmAddPassword.bbnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message id="TfrmAddPassword.IDS_1">
            <source>Ignore this URL (%s)</source>
            <translation>Ignorer cette URL (%s)</translation>
        </message>
        <message id="TfrmAddPassword.IDS_2">
            <source>Ignore this website (%s)</source>
            <translation>Ignorer ce site web (%s)</translation>
        </message>
    </context>
    <context>
        <name>TfrmAddTemplate</name>
        <message id="TfrmAddTemplate.Caption">
            <source>Auto-complete Sequence</source>
            <translation>Séquence de saisie automatique</translation>
        </message>
        <message id="TfrmAddTemplate.acAdd">
            <source>Add</source>
            <translation>Ajouter</translation>
        </message>
        <message id="TfrmAddTemplate.acEdit">
            <source>Edit</source>
            <translation>Modifier</translation>
        </message>
        <message id="TfrmAddTemplate.acDelete">
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message id="TfrmAddTemplate.acClear">
            <source>Clear all</source>
            <translation>Tout effacer</translation>
        </message>
        <message id="TfrmAddTemplate.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmAddTemplate.btnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message id="TfrmAddTemplate.txtSequenceExist">
            <source>This auto-complete sequence already exists!</source>
            <translation>Cette séquence de saisie automatique existe déjà !</translation>
        </message>
        <message id="TfrmAddTemplate.IDS_17A">
            <source>Are you sure you want to delete all the sequences?</source>
            <translation>Voulez-vous vraiment supprimer toutes les séquences ?</translation>
        </message>
    </context>
    <context>
        <name>TfrmAddURLTemplate</name>
        <message id="TfrmAddURLTemplate.Caption">
            <source>Associate URL or Template</source>
            <translation>Associer une URL ou un modèle</translation>
        </message>
        <message id="TfrmAddURLTemplate.lblHeading">
            <source>URL or Mask to associate:</source>
            <translation>URL ou masque à associer :</translation>
        </message>
        <message id="TfrmAddURLTemplate.rbCustomMask">
            <source>Custom URL or Mask:</source>
            <translation>URL ou masque personnalisé :</translation>
        </message>
        <message id="TfrmAddURLTemplate.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmAddURLTemplate.btnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>TfrmAskPassword</name>
        <message id="TfrmAskPassword.Label1">
            <source>Attention!</source>
            <translation>Attention !</translation>
        </message>
        <message id="TfrmAskPassword.lblPrevent">
            <source>During this operation, your passwords and other confidential data might be exported in unprotected form!</source>
            <translation>Au cours de cette opération, vos mots de passe et d'autres données confidentielles peuvent être exportés sans protection !</translation>
        </message>
        <message id="TfrmAskPassword.labPassword">
            <source>To start the operation, enter your data.</source>
            <translation>Pour lancer l'opération, saisissez vos données.</translation>
        </message>
        <message id="TfrmAskPassword.lblPassword">
            <source>Master password:</source>
            <translation>Mot de passe principal :</translation>
        </message>
        <message id="TfrmAskPassword.lblExtKeyFile">
            <source>Key file:</source>
            <translation>Fichier clé :</translation>
        </message>
        <message id="TfrmAskPassword.btnExtKeyFile.Hint">
            <source>Open key file</source>
            <translation>Ouvrir un fichier clé</translation>
        </message>
        <message id="TfrmAskPassword.sbEye.Hint">
            <source>Show/Hide Password</source>
            <translation>Afficher/masquer le mot de passe</translation>
        </message>
        <message id="TfrmAskPassword.OpenKeyDialog.Filter">
            <source>Key files (*.nvk)|*.nvk|All Files (*.*)|*.*</source>
            <translation>Fichiers clés (*.nvk)|*.nvk|Tous les fichiers (*.*)|*.*</translation>
        </message>
        <message id="TfrmAskPassword.IDS_5A">
            <source>Hide virtual keyboard</source>
            <translation>Masquer le clavier virtuel</translation>
        </message>
        <message id="TfrmAskPassword.IDS_6A">
            <source>Show virtual keyboard</source>
            <translation>Afficher le clavier virtuel</translation>
        </message>
        <message id="TfrmAskPassword.bbnOk">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmAskPassword.bbnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message id="TfrmAskPassword.ID_wrongpass">
            <source>The master password is incorrect. Please re-enter your password. Passwords are case-sensitive. Make sure CAPS LOCK is not on.</source>
            <translation>Le mot de passe principal est incorrect. Veuillez le saisir à nouveau. Les mots de passe sont sensibles à la casse. Vérifiez que la touche VERR MAJ n'est pas activée.</translation>
        </message>
        <message id="TfrmAskPassword.txtNoSignIn">
            <source>The account that protects this database is not signed in here.</source>
            <translation>Le compte qui protège cette base de données n'est pas connecté ici.</translation>
        </message>
        <message id="TfrmAskPassword.txtBlock">
            <source>To prevent Brute-Force attacks the dialog box is disabled for %d sec.</source>
            <translation>Pour empêcher les attaques par force brute, la boîte de dialogue est désactivée pendant %d s.</translation>
        </message>
    </context>
    <context>
        <name>TfrmAskSecondPassword</name>
        <message id="TfrmAskSecondPassword.lblHeading">
            <source>Second Password Required</source>
            <translation>Second mot de passe requis</translation>
        </message>
        <message id="TfrmAskSecondPassword.lblText">
            <source>To continue, enter the corresponding second password.  If you do not know the password, please contact a responsible person.</source>
            <translation>Pour continuer, saisissez le second mot de passe correspondant.  Si vous ne le connaissez pas, adressez-vous à une personne responsable.</translation>
        </message>
        <message id="TfrmAskSecondPassword.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmAskSecondPassword.btnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message id="TfrmAskSecondPassword.IDS_0">
            <source>Invalid password.</source>
            <translation>Mot de passe non valide.</translation>
        </message>
        <message id="TfrmAskSecondPassword.IDS_5A">
            <source>Hide virtual keyboard</source>
            <translation>Masquer le clavier virtuel</translation>
        </message>
        <message id="TfrmAskSecondPassword.IDS_6A">
            <source>Show virtual keyboard</source>
            <translation>Afficher le clavier virtuel</translation>
        </message>
    </context>
    <context>
        <name>TfrmAuthentication</name>
        <message id="TfrmAuthentication.Caption">
            <source>Authentication Method</source>
            <translation>Méthode d'authentification</translation>
        </message>
        <message id="TfrmAuthentication.tsSFTP">
            <source>SFTP (per SSH2)</source>
            <translation>SFTP (via SSH2)</translation>
        </message>
        <message id="TfrmAuthentication.tsImplicit">
            <source>Implicit SSL/TLS</source>
            <translation>SSL/TLS implicite</translation>
        </message>
        <message id="TfrmAuthentication.tsExplicit">
            <source>Explicit SSL/TLS</source>
            <translation>SSL/TLS explicite</translation>
        </message>
        <message id="TfrmAuthentication.rgMethod">
            <source>Method</source>
            <translation>Méthode</translation>
        </message>
        <message id="TfrmAuthentication.rbPassword">
            <source>Password</source>
            <translation>Mot de passe</translation>
        </message>
        <message id="TfrmAuthentication.rbKey">
            <source>Public/private key</source>
            <translation>Clé publique/privée</translation>
        </message>
        <message id="TfrmAuthentication.rbBoth">
            <source>Both</source>
            <translation>Les deux</translation>
        </message>
        <message id="TfrmAuthentication.lblKeyFile">
            <source>Private key file name:</source>
            <translation>Fichier de la clé privée :</translation>
        </message>
        <message id="TfrmAuthentication.lblKeyPassword">
            <source>Private key password:</source>
            <translation>Mot de passe de la clé privée :</translation>
        </message>
        <message id="TfrmAuthentication.grpCertificate">
            <source> Client certificate: </source>
            <translation> Certificat client : </translation>
        </message>
        <message id="TfrmAuthentication.lblCertFile">
            <source>Certificate:</source>
            <translation>Certificat :</translation>
        </message>
        <message id="TfrmAuthentication.lblCertKey">
            <source>Private key:</source>
            <translation>Clé privée :</translation>
        </message>
        <message id="TfrmAuthentication.Filter">
            <source>All files</source>
            <translation>Tous les fichiers</translation>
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
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>TfrmAutoCompleteMode</name>
        <message id="TfrmAutoCompleteMode.Caption">
            <source>%s - auto-complete mode</source>
            <translation>%s - mode de saisie automatique</translation>
        </message>
        <message id="TfrmAutoCompleteMode.Label1">
            <source>Click on the first input field of the target window to auto-complete fields, or click Cancel auto-complete mode to exit.</source>
            <translation>Cliquez dans le premier champ de saisie de la fenêtre cible pour remplir automatiquement les champs, ou cliquez sur Annuler pour quitter ce mode.</translation>
        </message>
        <message id="TfrmAutoCompleteMode.btnCancel">
            <source>Cancel (Esc)</source>
            <translation>Annuler (Échap)</translation>
        </message>
        <message id="TfrmAutoCompleteMode.ID_SuggestCaption">
            <source>Norvane - suggest password mode</source>
            <translation>Norvane - mode de suggestion de mot de passe</translation>
        </message>
        <message id="TfrmAutoCompleteMode.ID_Suggest2">
            <source>Click on the browser's address bar to find a password, 
or click &quot;Cancel suggest password mode&quot; to exit.</source>
            <translation>Cliquez dans la barre d'adresse du navigateur pour trouver un mot de passe, 
ou cliquez sur « Annuler la suggestion de mot de passe » pour quitter.</translation>
        </message>
        <message id="TfrmAutoCompleteMode.ID_Suggest1">
            <source>Cancel &quot;suggest password&quot; mode</source>
            <translation>Annuler la « suggestion de mot de passe »</translation>
        </message>
    </context>
    <context>
        <name>TfrmCertificateView</name>
        <message id="TfrmCertificateView.Caption">
            <source>Certificate</source>
            <translation>Certificat</translation>
        </message>
        <message id="TfrmCertificateView.lblSubject">
            <source>Issued to:</source>
            <translation>Délivré à :</translation>
        </message>
        <message id="TfrmCertificateView.lblIssuer">
            <source>Issued by:</source>
            <translation>Délivré par :</translation>
        </message>
        <message id="TfrmCertificateView.lblValidFrom">
            <source>Valid from:</source>
            <translation>Valide à partir du :</translation>
        </message>
        <message id="TfrmCertificateView.lblValidTo">
            <source>Valid to:</source>
            <translation>Valide jusqu'au :</translation>
        </message>
        <message id="TfrmCertificateView.lblSerialNumber">
            <source>Serial number:</source>
            <translation>Numéro de série :</translation>
        </message>
        <message id="TfrmCertificateView.lblThumbprint">
            <source>Thumbprint (SHA-256):</source>
            <translation>Empreinte (SHA-256) :</translation>
        </message>
        <message id="TfrmCertificateView.lblChain">
            <source>Certification path:</source>
            <translation>Chemin de certification :</translation>
        </message>
        <message id="TfrmCertificateView.btnClose">
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
    </context>
    <context>
        <name>TfrmChangePass</name>
        <message id="TfrmChangePass.Caption">
            <source>Change authentication settings</source>
            <translation>Modifier les paramètres d'authentification</translation>
        </message>
        <message id="TfrmChangePass.lblHeadline1">
            <source>Change authentication settings</source>
            <translation>Modifier les paramètres d'authentification</translation>
        </message>
        <message id="TfrmChangePass.lblInfo1">
            <source>Please enter the current master password and/or key file:</source>
            <translation>Veuillez saisir le mot de passe principal actuel et/ou le fichier clé :</translation>
        </message>
        <message id="TfrmChangePass.labPassword">
            <source>Old master password:</source>
            <translation>Ancien mot de passe principal :</translation>
        </message>
        <message id="TfrmChangePass.Label2">
            <source>Old key file:</source>
            <translation>Ancien fichier clé :</translation>
        </message>
        <message id="TfrmChangePass.lblHeadline2">
            <source>New authentication settings</source>
            <translation>Nouveaux paramètres d'authentification</translation>
        </message>
        <message id="TfrmChangePass.lblInfo2">
            <source>Specify how the database should be protected from now:</source>
            <translation>Indiquez comment la base de données doit être protégée désormais :</translation>
        </message>
        <message id="TfrmChangePass.Label4">
            <source>Authentication by:</source>
            <translation>Authentification par :</translation>
        </message>
        <message id="TfrmChangePass.atPasswordOnly">
            <source>Master password</source>
            <translation>Mot de passe principal</translation>
        </message>
        <message id="TfrmChangePass.atPasswordAndExtKey">
            <source>Master password and key file</source>
            <translation>Mot de passe principal et fichier clé</translation>
        </message>
        <message id="TfrmChangePass.atExtKeyOnly">
            <source>Key file</source>
            <translation>Fichier clé</translation>
        </message>
        <message id="TfrmChangePass.labNewPassword">
            <source>New master password:</source>
            <translation>Nouveau mot de passe principal :</translation>
        </message>
        <message id="TfrmChangePass.labRetypeNew">
            <source>Confirm master password:</source>
            <translation>Confirmer le mot de passe principal :</translation>
        </message>
        <message id="TfrmChangePass.lblExtKeyFile">
            <source>New key file:</source>
            <translation>Nouveau fichier clé :</translation>
        </message>
        <message id="TfrmChangePass.btnExtKeyGenerate.Hint">
            <source>Generate key file</source>
            <translation>Générer un fichier clé</translation>
        </message>
        <message id="TfrmChangePass.btnExtKeyFile.Hint">
            <source>Open key file</source>
            <translation>Ouvrir un fichier clé</translation>
        </message>
        <message id="TfrmChangePass.btnExtKeyFileOld.Hint">
            <source>Open key file</source>
            <translation>Ouvrir un fichier clé</translation>
        </message>
        <message id="TfrmChangePass.sbOldEye.Hint">
            <source>Show/Hide Password</source>
            <translation>Afficher/masquer le mot de passe</translation>
        </message>
        <message id="TfrmChangePass.sbNewEye.Hint">
            <source>Show/Hide Password</source>
            <translation>Afficher/masquer le mot de passe</translation>
        </message>
        <message id="TfrmChangePass.edbRetypeNewRightButton.Hint">
            <source>Generate master password</source>
            <translation>Générer un mot de passe principal</translation>
        </message>
        <message id="TfrmChangePass.chkAdvancedEncryption">
            <source>Advanced encryption</source>
            <translation>Chiffrement avancé</translation>
        </message>
        <message id="TfrmChangePass.lblHeadline3">
            <source>Wizard completed</source>
            <translation>Assistant terminé</translation>
        </message>
        <message id="TfrmChangePass.lblInfo3">
            <source>Enter a description of the file and a hint for the password.</source>
            <translation>Saisissez une description du fichier et un indice pour le mot de passe.</translation>
        </message>
        <message id="TfrmChangePass.labListComments">
            <source>Database description:</source>
            <translation>Description de la base de données :</translation>
        </message>
        <message id="TfrmChangePass.Label1">
            <source>Hint:</source>
            <translation>Indice :</translation>
        </message>
        <message id="TfrmChangePass.lblFinish">
            <source>Click &amp;Finish to close the wizard.</source>
            <translation>Cliquez sur &amp;Terminer pour fermer l'assistant.</translation>
        </message>
        <message id="TfrmChangePass.btnBack">
            <source>&lt; &amp;Back</source>
            <translation>&lt; &amp;Précédent</translation>
        </message>
        <message id="TfrmChangePass.btnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message id="TfrmChangePass.IDS_1">
            <source>&amp;Finish</source>
            <translation>&amp;Terminer</translation>
        </message>
        <message id="TfrmChangePass.IDS_2">
            <source>&amp;Next &gt;</source>
            <translation>&amp;Suivant &gt;</translation>
        </message>
        <message id="TfrmChangePass.IDS_5">
            <source>Hide virtual keyboard</source>
            <translation>Masquer le clavier virtuel</translation>
        </message>
        <message id="TfrmChangePass.IDS_6">
            <source>Show virtual keyboard</source>
            <translation>Afficher le clavier virtuel</translation>
        </message>
        <message id="TfrmChangePass.OpenKeyDialog.Filter">
            <source>Key files (*.nvk)|*.nvk|All Files (*.*)|*.*</source>
            <translation>Fichiers clés (*.nvk)|*.nvk|Tous les fichiers (*.*)|*.*</translation>
        </message>
        <message id="TfrmChangePass.txtInvalExtKey">
            <source>The new key file is invalid.</source>
            <translation>Le nouveau fichier clé n'est pas valide.</translation>
        </message>
        <message id="TfrmChangePass.txtInvalLAK">
            <source>Incorrect old master password and/or external key file.</source>
            <translation>Ancien mot de passe principal et/ou fichier clé externe incorrect.</translation>
        </message>
        <message id="TfrmChangePass.txtNoSignIn">
            <source>The account that protects this database is not signed in here.</source>
            <translation>Le compte qui protège cette base de données n'est pas connecté ici.</translation>
        </message>
        <message id="TfrmChangePass.txtNoPassword">
            <source>Please enter a password.</source>
            <translation>Veuillez saisir un mot de passe.</translation>
        </message>
        <message id="TfrmChangePass.txtLAKRetype">
            <source>The entered new passwords do not coincide.</source>
            <translation>Les nouveaux mots de passe saisis ne correspondent pas.</translation>
        </message>
        <message id="TfrmChangePass.txtDocumentsError">
            <source>Error saving the documents storage.</source>
            <translation>Erreur lors de l'enregistrement du stockage des documents.</translation>
        </message>
    </context>
    <context>
        <name>TfrmChangeServerPass</name>
        <message id="TfrmChangeServerPass.Caption">
            <source>Change password on server</source>
            <translation>Changer le mot de passe sur le serveur</translation>
        </message>
        <message id="TfrmChangeServerPass.lblOldPassword">
            <source>Old password:</source>
            <translation>Ancien mot de passe :</translation>
        </message>
        <message id="TfrmChangeServerPass.lblNewPassword">
            <source>New password:</source>
            <translation>Nouveau mot de passe :</translation>
        </message>
        <message id="TfrmChangeServerPass.lblRetypeNew">
            <source>Confirm password:</source>
            <translation>Confirmer le mot de passe :</translation>
        </message>
        <message id="TfrmChangeServerPass.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmChangeServerPass.btnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>TfrmChangeType</name>
        <message id="TfrmChangeType.Caption">
            <source>Change entry type</source>
            <translation>Changer le type d'entrée</translation>
        </message>
        <message id="TfrmChangeType.lblTypeCaption">
            <source>Current type:</source>
            <translation>Type actuel :</translation>
        </message>
        <message id="TfrmChangeType.lblNewType">
            <source>Convert to:</source>
            <translation>Convertir en :</translation>
        </message>
        <message id="TfrmChangeType.lblFieldNames">
            <source>Associate field names:</source>
            <translation>Associer les noms de champs :</translation>
        </message>
        <message id="TfrmChangeType.btnOK">
            <source>Convert</source>
            <translation>Convertir</translation>
        </message>
        <message id="TfrmChangeType.btnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message id="TfrmChangeType.IDS_2">
            <source>Multiple types</source>
            <translation>Plusieurs types</translation>
        </message>
        <message id="TfrmChangeType.IDS_3a">
            <source>Error updating item on server.</source>
            <translation>Erreur lors de la mise à jour de l'élément sur le serveur.</translation>
        </message>
        <message id="TfrmChangeType.IDS_1a">
            <source>Error locking the item.</source>
            <translation>Erreur lors du verrouillage de l'élément.</translation>
        </message>
        <message id="TfrmChangeType.IDS_COL0">
            <source>Current entry</source>
            <translation>Entrée actuelle</translation>
        </message>
        <message id="TfrmChangeType.IDS_COL1">
            <source>New entry</source>
            <translation>Nouvelle entrée</translation>
        </message>
        <message id="TfrmChangeType.IDS_4">
            <source>These custom fields have no place in the new type: %s</source>
            <translation>Ces champs personnalisés n'ont pas de place dans le nouveau type : %s</translation>
        </message>
        <message id="TfrmChangeType.IDS_5">
            <source>They stay in the entry's history. Convert anyway?</source>
            <translation>Ils restent dans l'historique de l'entrée. Convertir quand même ?</translation>
        </message>
    </context>
    <context>
        <name>TfrmCompareDetails</name>
        <message id="TfrmCompareDetails.Caption">
            <source>Compare Passwords</source>
            <translation>Comparer les mots de passe</translation>
        </message>
        <message id="TfrmCompareDetails.lblReport">
            <source>Report on Differences:</source>
            <translation>Rapport des différences :</translation>
        </message>
        <message id="TfrmCompareDetails.CheckBox1">
            <source>Mask passwords and other sensitive data</source>
            <translation>Masquer les mots de passe et autres données sensibles</translation>
        </message>
        <message id="TfrmCompareDetails.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmCompareDetails.tbCopyToClipboard">
            <source>Copy to Clipboard</source>
            <translation>Copier dans le presse-papiers</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_COLP">
            <source>Property</source>
            <translation>Propriété</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_COL1">
            <source>Item #1</source>
            <translation>Élément n°1</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_COL2">
            <source>Item #2</source>
            <translation>Élément n°2</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_0">
            <source>Entry #1 [%s]</source>
            <translation>Entrée n°1 [%s]</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_1">
            <source>Entry #2 [%s]</source>
            <translation>Entrée n°2 [%s]</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_2">
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_3">
            <source>Image</source>
            <translation>Image</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_4">
            <source>User Name</source>
            <translation>Nom d'utilisateur</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_6">
            <source>Password</source>
            <translation>Mot de passe</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_8">
            <source>Last modified</source>
            <translation>Dernière modification</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_9">
            <source>Expires</source>
            <translation>Expire</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_10">
            <source>URL (Local File)</source>
            <translation>URL (fichier local)</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_12">
            <source>Comments</source>
            <translation>Commentaires</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_13">
            <source>Associated URLs</source>
            <translation>URL associées</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_14">
            <source>Importance</source>
            <translation>Importance</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_15">
            <source>Template</source>
            <translation>Modèle</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_16">
            <source>Auto-Complete Method</source>
            <translation>Méthode de saisie automatique</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_17">
            <source>Command Line</source>
            <translation>Ligne de commande</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_18">
            <source>Category</source>
            <translation>Catégorie</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_19">
            <source>Custom Browser</source>
            <translation>Navigateur personnalisé</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_20">
            <source>Custom Fields</source>
            <translation>Champs personnalisés</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_21">
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_22">
            <source>Value</source>
            <translation>Valeur</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_23">
            <source>Tags</source>
            <translation>Mots-clés</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_24">
            <source>2FA Secret</source>
            <translation>Secret 2FA</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_25">
            <source>Warning message</source>
            <translation>Message d'avertissement</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_26">
            <source>Warning level</source>
            <translation>Niveau d'avertissement</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_27">
            <source>Verification text</source>
            <translation>Texte de vérification</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_28">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_30">
            <source>TANs</source>
            <translation>TAN</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_31">
            <source>Number</source>
            <translation>Numéro</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_34">
            <source>Used on</source>
            <translation>Utilisé le</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_35">
            <source>Amount</source>
            <translation>Montant</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_37">
            <source>Confirmation Code</source>
            <translation>Code de confirmation</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_52">
            <source>Attachments</source>
            <translation>Pièces jointes</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_53">
            <source>File Name</source>
            <translation>Nom de fichier</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_54">
            <source>Path on Disk</source>
            <translation>Chemin sur le disque</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_ACM0">
            <source>Default</source>
            <translation>Par défaut</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_ACM1">
            <source>Clipboard (Shift+Insert)</source>
            <translation>Presse-papiers (Maj+Inser)</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_ACM2">
            <source>Clipboard (Ctrl+V)</source>
            <translation>Presse-papiers (Ctrl+V)</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_ACM3">
            <source>Keyboard</source>
            <translation>Clavier</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_ACM4">
            <source>Obfuscated</source>
            <translation>Brouillé</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_ACM5">
            <source>Window messages</source>
            <translation>Messages de fenêtre</translation>
        </message>
    </context>
    <context>
        <name>TfrmConfirmReason</name>
        <message id="TfrmConfirmReason.IDS_0">
            <source>Confirm deletion.</source>
            <translation>Confirmer la suppression.</translation>
        </message>
        <message id="TfrmConfirmReason.IDS_1">
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message id="TfrmConfirmReason.IDS_2">
            <source>Reason of deletion (required):</source>
            <translation>Motif de la suppression (obligatoire) :</translation>
        </message>
        <message id="TfrmConfirmReason.IDS_3">
            <source>Reason of deletion (optional):</source>
            <translation>Motif de la suppression (facultatif) :</translation>
        </message>
        <message id="TfrmConfirmReason.IDS_4">
            <source>Confirm printing entries.</source>
            <translation>Confirmer l'impression des entrées.</translation>
        </message>
        <message id="TfrmConfirmReason.IDS_5">
            <source>Print</source>
            <translation>Imprimer</translation>
        </message>
        <message id="TfrmConfirmReason.IDS_6">
            <source>Reason of printing (required):</source>
            <translation>Motif de l'impression (obligatoire) :</translation>
        </message>
        <message id="TfrmConfirmReason.IDS_8">
            <source>Confirm exporting entries.</source>
            <translation>Confirmer l'exportation des entrées.</translation>
        </message>
        <message id="TfrmConfirmReason.IDS_9">
            <source>Export</source>
            <translation>Exporter</translation>
        </message>
        <message id="TfrmConfirmReason.IDS_10">
            <source>Reason of exporting (required):</source>
            <translation>Motif de l'exportation (obligatoire) :</translation>
        </message>
        <message id="TfrmConfirmReason.bbnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>TfrmCreateInstall</name>
        <message id="TfrmCreateInstall.Caption">
            <source>Install Norvane on a removable storage device</source>
            <translation>Installer Norvane sur un périphérique de stockage amovible</translation>
        </message>
        <message id="TfrmCreateInstall.lblHeadline">
            <source>Install/Upgrade Norvane on removable media</source>
            <translation>Installer/mettre à jour Norvane sur un support amovible</translation>
        </message>
        <message id="TfrmCreateInstall.lblIntro">
            <source>Please select a removable storage device (USB flash drive, removable drive, etc.) where you want to install/upgrade Norvane as well as the files to be copied.</source>
            <translation>Veuillez choisir un périphérique de stockage amovible (clé USB, disque amovible, etc.) sur lequel installer/mettre à jour Norvane, ainsi que les fichiers à copier.</translation>
        </message>
        <message id="TfrmCreateInstall.lblDisk">
            <source>&amp;Removable drive:</source>
            <translation>&amp;Lecteur amovible :</translation>
        </message>
        <message id="TfrmCreateInstall.lblFiles">
            <source>&amp;Copy/Update databases:</source>
            <translation>&amp;Copier/mettre à jour les bases de données :</translation>
        </message>
        <message id="TfrmCreateInstall.colName">
            <source>Name:</source>
            <translation>Nom :</translation>
        </message>
        <message id="TfrmCreateInstall.colModified">
            <source>Last modified</source>
            <translation>Dernière modification</translation>
        </message>
        <message id="TfrmCreateInstall.miCheckAll">
            <source>Check all</source>
            <translation>Tout cocher</translation>
        </message>
        <message id="TfrmCreateInstall.miUncheckAll">
            <source>Uncheck all</source>
            <translation>Tout décocher</translation>
        </message>
        <message id="TfrmCreateInstall.chkIniFile">
            <source>Update Norvane configuration file on the target medium</source>
            <translation>Mettre à jour le fichier de configuration de Norvane sur le support cible</translation>
        </message>
        <message id="TfrmCreateInstall.chkInfFile">
            <source>Update Autorun.inf to launch Norvane automatically</source>
            <translation>Mettre à jour Autorun.inf pour lancer Norvane automatiquement</translation>
        </message>
        <message id="TfrmCreateInstall.lblProgressHead">
            <source>Installation progress</source>
            <translation>Progression de l'installation</translation>
        </message>
        <message id="TfrmCreateInstall.lblWait">
            <source>Please wait...</source>
            <translation>Veuillez patienter...</translation>
        </message>
        <message id="TfrmCreateInstall.lblSourceCaption">
            <source>Source:</source>
            <translation>Source :</translation>
        </message>
        <message id="TfrmCreateInstall.lblTargetCaption">
            <source>Target:</source>
            <translation>Cible :</translation>
        </message>
        <message id="TfrmCreateInstall.lblFileProgress">
            <source>File progress:</source>
            <translation>Progression du fichier :</translation>
        </message>
        <message id="TfrmCreateInstall.lblTotalProgress">
            <source>Total progress</source>
            <translation>Progression totale</translation>
        </message>
        <message id="TfrmCreateInstall.lblFinishHead">
            <source>Installation completed</source>
            <translation>Installation terminée</translation>
        </message>
        <message id="TfrmCreateInstall.lblFinishText">
            <source>Norvane has been successfully installed/upgraded.</source>
            <translation>Norvane a été installé/mis à jour avec succès.</translation>
        </message>
        <message id="TfrmCreateInstall.lblLog">
            <source>Install log:</source>
            <translation>Journal d'installation :</translation>
        </message>
        <message id="TfrmCreateInstall.btBack">
            <source>&lt;&lt; &amp;Back</source>
            <translation>&lt;&lt; &amp;Précédent</translation>
        </message>
        <message id="TfrmCreateInstall.btCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message id="TfrmCreateInstall.STR_0">
            <source>Not enough space on disk %s 
Required: %d Kbytes
Available: %d Kbytes</source>
            <translation>Espace insuffisant sur le disque %s 
Requis : %d Ko
Disponible : %d Ko</translation>
        </message>
        <message id="TfrmCreateInstall.STR_2">
            <source>Copying: %s - %s</source>
            <translation>Copie : %s - %s</translation>
        </message>
        <message id="TfrmCreateInstall.STR_3">
            <source>Norvane installation in %s is up-to-date and does not require any further actions. 
Click OK to exit the wizard.</source>
            <translation>L'installation de Norvane dans %s est à jour et ne nécessite aucune autre action. 
Cliquez sur OK pour quitter l'assistant.</translation>
        </message>
        <message id="TfrmCreateInstall.STR_4">
            <source>Cannot access disk %s
Error: %s</source>
            <translation>Impossible d'accéder au disque %s
Erreur : %s</translation>
        </message>
        <message id="TfrmCreateInstall.STR_5">
            <source>Are you sure you want to exit?</source>
            <translation>Voulez-vous vraiment quitter ?</translation>
        </message>
        <message id="TfrmCreateInstall.STR_6">
            <source>&amp;Finish</source>
            <translation>&amp;Terminer</translation>
        </message>
        <message id="TfrmCreateInstall.STR_7">
            <source>&amp;Next &gt;&gt;</source>
            <translation>&amp;Suivant &gt;&gt;</translation>
        </message>
        <message id="TfrmCreateInstall.txtSuccess">
            <source>Success</source>
            <translation>Réussi</translation>
        </message>
        <message id="TfrmCreateInstall.txtUSB">
            <source>USB drive</source>
            <translation>Clé USB</translation>
        </message>
        <message id="TfrmCreateInstall.txtCard">
            <source>Memory card</source>
            <translation>Carte mémoire</translation>
        </message>
        <message id="TfrmCreateInstall.txtRemovable">
            <source>Removable drive</source>
            <translation>Lecteur amovible</translation>
        </message>
    </context>
    <context>
        <name>TfrmCreateTemplate</name>
        <message id="TfrmCreateTemplate.Caption">
            <source>Auto-complete sequence</source>
            <translation>Séquence de saisie automatique</translation>
        </message>
        <message id="TfrmCreateTemplate.bbnUser.Hint">
            <source>Enters user name into the target edit box</source>
            <translation>Saisit le nom d'utilisateur dans le champ cible</translation>
        </message>
        <message id="TfrmCreateTemplate.bbnTab.Hint">
            <source>Jumps to the next input element</source>
            <translation>Passe à l'élément de saisie suivant</translation>
        </message>
        <message id="TfrmCreateTemplate.bbnPass.Hint">
            <source>Enters password into the target edit box</source>
            <translation>Saisit le mot de passe dans le champ cible</translation>
        </message>
        <message id="TfrmCreateTemplate.bbnEnter.Hint">
            <source>Emulates click on the key &quot;Enter&quot;</source>
            <translation>Simule un appui sur la touche &quot;Entrée&quot;</translation>
        </message>
        <message id="TfrmCreateTemplate.btnSpace.Hint">
            <source>Emulates click on the key &quot;Space&quot;</source>
            <translation>Simule un appui sur la touche &quot;Espace&quot;</translation>
        </message>
        <message id="TfrmCreateTemplate.btnClear.Hint">
            <source>Clears the target edit box.</source>
            <translation>Vide le champ cible.</translation>
        </message>
        <message id="TfrmCreateTemplate.miArrowLeft.Hint">
            <source>Emulates click on the key &quot;Left Arrow&quot;</source>
            <translation>Simule un appui sur la touche &quot;Flèche gauche&quot;</translation>
        </message>
        <message id="TfrmCreateTemplate.miArrowUp.Hint">
            <source>Emulates click on the key &quot;Up Arrow&quot;</source>
            <translation>Simule un appui sur la touche &quot;Flèche haut&quot;</translation>
        </message>
        <message id="TfrmCreateTemplate.miArrowRight.Hint">
            <source>Emulates click on the key &quot;Right Arrow&quot;</source>
            <translation>Simule un appui sur la touche &quot;Flèche droite&quot;</translation>
        </message>
        <message id="TfrmCreateTemplate.miArrowDown.Hint">
            <source>Emulates click on the key &quot;Arrow Down&quot;</source>
            <translation>Simule un appui sur la touche &quot;Flèche bas&quot;</translation>
        </message>
        <message id="TfrmCreateTemplate.miHome.Hint">
            <source>Emulates click on the key &quot;Home&quot;</source>
            <translation>Simule un appui sur la touche &quot;Début&quot;</translation>
        </message>
        <message id="TfrmCreateTemplate.miEnd.Hint">
            <source>Emulates click on the key &quot;End&quot;</source>
            <translation>Simule un appui sur la touche &quot;Fin&quot;</translation>
        </message>
        <message id="TfrmCreateTemplate.miDelete.Hint">
            <source>Emulates click on the key &quot;Del&quot;</source>
            <translation>Simule un appui sur la touche &quot;Suppr&quot;</translation>
        </message>
        <message id="TfrmCreateTemplate.miBackspace.Hint">
            <source>Emulates click on the key &quot;Backspace&quot;</source>
            <translation>Simule un appui sur la touche &quot;Retour arrière&quot;</translation>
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
            <translation>1 s</translation>
        </message>
        <message id="TfrmCreateTemplate.miDelay5000">
            <source>5 sec</source>
            <translation>5 s</translation>
        </message>
        <message id="TfrmCreateTemplate.miDelay10000">
            <source>10 sec</source>
            <translation>10 s</translation>
        </message>
        <message id="TfrmCreateTemplate.miDelay30000">
            <source>30 sec</source>
            <translation>30 s</translation>
        </message>
        <message id="TfrmCreateTemplate.miDelay100.Hint">
            <source>Inserts 100 ms pause in auto-complete process.</source>
            <translation>Insère une pause de 100 ms dans la saisie automatique.</translation>
        </message>
        <message id="TfrmCreateTemplate.miDelay500.Hint">
            <source>Inserts 500 ms pause in auto-complete process.</source>
            <translation>Insère une pause de 500 ms dans la saisie automatique.</translation>
        </message>
        <message id="TfrmCreateTemplate.miDelay1000.Hint">
            <source>Inserts 1 sec pause in auto-complete process.</source>
            <translation>Insère une pause de 1 s dans la saisie automatique.</translation>
        </message>
        <message id="TfrmCreateTemplate.miDelay5000.Hint">
            <source>Inserts 5 sec pause in auto-complete process.</source>
            <translation>Insère une pause de 5 s dans la saisie automatique.</translation>
        </message>
        <message id="TfrmCreateTemplate.miDelay10000.Hint">
            <source>Inserts 10 sec pause in auto-complete process.</source>
            <translation>Insère une pause de 10 s dans la saisie automatique.</translation>
        </message>
        <message id="TfrmCreateTemplate.miDelay30000.Hint">
            <source>Inserts 30 sec pause in auto-complete process.</source>
            <translation>Insère une pause de 30 s dans la saisie automatique.</translation>
        </message>
        <message id="TfrmCreateTemplate.btCustomField">
            <source>Custom</source>
            <translation>Personnalisé</translation>
        </message>
        <message id="TfrmCreateTemplate.btnMoveUp">
            <source>Move Up</source>
            <translation>Monter</translation>
        </message>
        <message id="TfrmCreateTemplate.btnMoveDown">
            <source>Move Down</source>
            <translation>Descendre</translation>
        </message>
        <message id="TfrmCreateTemplate.btnDelete">
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message id="TfrmCreateTemplate.btnClearAll">
            <source>Clear All</source>
            <translation>Tout effacer</translation>
        </message>
        <message id="TfrmCreateTemplate.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmCreateTemplate.btnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message id="TfrmCreateTemplate.colNumber">
            <source>#</source>
            <translation>#</translation>
        </message>
        <message id="TfrmCreateTemplate.colAction">
            <source>Action</source>
            <translation>Action</translation>
        </message>
        <message id="TfrmCreateTemplate.colDescription">
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message id="TfrmCreateTemplate.IDS_0">
            <source>Enters &quot;%s&quot; into the target edit box</source>
            <translation>Saisit &quot;%s&quot; dans le champ cible</translation>
        </message>
        <message id="TfrmCreateTemplate.IDS_1">
            <source>Additional</source>
            <translation>Autres</translation>
        </message>
    </context>
    <context>
        <name>TfrmCustomBrowser</name>
        <message id="TfrmCustomBrowser.Caption">
            <source>Custom Browser</source>
            <translation>Navigateur personnalisé</translation>
        </message>
        <message id="TfrmCustomBrowser.lblDescription">
            <source>Description:</source>
            <translation>Description :</translation>
        </message>
        <message id="TfrmCustomBrowser.lblPath">
            <source>Path to .exe file:</source>
            <translation>Chemin du fichier .exe :</translation>
        </message>
        <message id="TfrmCustomBrowser.lblParameters">
            <source>Parameters:</source>
            <translation>Paramètres :</translation>
        </message>
        <message id="TfrmCustomBrowser.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmCustomBrowser.btnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message id="TfrmCustomBrowser.txtExecutableFiles">
            <source>Executable file</source>
            <translation>Fichier exécutable</translation>
        </message>
        <message id="TfrmCustomBrowser.txtAllFiles">
            <source>All files</source>
            <translation>Tous les fichiers</translation>
        </message>
    </context>
    <context>
        <name>TfrmCustomBrowsers</name>
        <message id="TfrmCustomBrowsers.Caption">
            <source>Custom Web Browsers</source>
            <translation>Navigateurs web personnalisés</translation>
        </message>
        <message id="TfrmCustomBrowsers.acAdd">
            <source>Add</source>
            <translation>Ajouter</translation>
        </message>
        <message id="TfrmCustomBrowsers.acEdit">
            <source>Edit</source>
            <translation>Modifier</translation>
        </message>
        <message id="TfrmCustomBrowsers.acDelete">
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message id="TfrmCustomBrowsers.acClear">
            <source>Clear all</source>
            <translation>Tout effacer</translation>
        </message>
        <message id="TfrmCustomBrowsers.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmCustomBrowsers.btnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message id="TfrmCustomBrowsers.IDS_17">
            <source>Are you sure you want to delete the selected items?</source>
            <translation>Voulez-vous vraiment supprimer les éléments sélectionnés ?</translation>
        </message>
        <message id="TfrmCustomBrowsers.IDS_17A">
            <source>Are you sure you want to delete all the items?</source>
            <translation>Voulez-vous vraiment supprimer tous les éléments ?</translation>
        </message>
    </context>
    <context>
        <name>TfrmCustomMode</name>
        <message id="TfrmCustomMode.Caption">
            <source>Custom Mode Editor</source>
            <translation>Éditeur du mode personnalisé</translation>
        </message>
        <message id="TfrmCustomMode.tsCommands">
            <source>Available Commands</source>
            <translation>Commandes disponibles</translation>
        </message>
        <message id="TfrmCustomMode.lblCategories">
            <source>Categories:</source>
            <translation>Catégories :</translation>
        </message>
        <message id="TfrmCustomMode.lblActions">
            <source>Commands:</source>
            <translation>Commandes :</translation>
        </message>
        <message id="TfrmCustomMode.colCommand">
            <source>Command</source>
            <translation>Commande</translation>
        </message>
        <message id="TfrmCustomMode.colHotKey">
            <source>Hot Key</source>
            <translation>Raccourci</translation>
        </message>
        <message id="TfrmCustomMode.colDescription">
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message id="TfrmCustomMode.miCheckAll">
            <source>Check all</source>
            <translation>Tout cocher</translation>
        </message>
        <message id="TfrmCustomMode.miUncheckAll">
            <source>Uncheck all</source>
            <translation>Tout décocher</translation>
        </message>
        <message id="TfrmCustomMode.miInvert">
            <source>Remove check marks</source>
            <translation>Inverser les coches</translation>
        </message>
        <message id="TfrmCustomMode.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmCustomMode.btnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message id="TfrmCustomMode.catFile">
            <source>File</source>
            <translation>Fichier</translation>
        </message>
        <message id="TfrmCustomMode.catEntry">
            <source>Entry</source>
            <translation>Entrée</translation>
        </message>
        <message id="TfrmCustomMode.catEdit">
            <source>Edit</source>
            <translation>Édition</translation>
        </message>
        <message id="TfrmCustomMode.catFolder">
            <source>Folder</source>
            <translation>Dossier</translation>
        </message>
        <message id="TfrmCustomMode.catSearch">
            <source>Search</source>
            <translation>Recherche</translation>
        </message>
        <message id="TfrmCustomMode.catTools">
            <source>Tools</source>
            <translation>Outils</translation>
        </message>
    </context>
    <context>
        <name>TfrmCustomizeTopBar</name>
        <message id="TfrmCustomizeTopBar.Caption">
            <source>Customize Top Bar</source>
            <translation>Personnaliser la barre supérieure</translation>
        </message>
        <message id="TfrmCustomizeTopBar.lblAvailable">
            <source>Available toolbar buttons:</source>
            <translation>Boutons disponibles :</translation>
        </message>
        <message id="TfrmCustomizeTopBar.lblCurrent">
            <source>Current toolbar buttons:</source>
            <translation>Boutons actuels :</translation>
        </message>
        <message id="TfrmCustomizeTopBar.btnAdd">
            <source>Add -&gt;</source>
            <translation>Ajouter -&gt;</translation>
        </message>
        <message id="TfrmCustomizeTopBar.btnRemove">
            <source>&lt;- Remove</source>
            <translation>&lt;- Retirer</translation>
        </message>
        <message id="TfrmCustomizeTopBar.btnClose">
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message id="TfrmCustomizeTopBar.btnReset">
            <source>Reset</source>
            <translation>Réinitialiser</translation>
        </message>
        <message id="TfrmCustomizeTopBar.btnMoveUp">
            <source>Move Up</source>
            <translation>Monter</translation>
        </message>
        <message id="TfrmCustomizeTopBar.btnMoveDown">
            <source>Move Down</source>
            <translation>Descendre</translation>
        </message>
        <message id="TfrmCustomizeTopBar.chkTopBarUserTextButton">
            <source>User name as text button</source>
            <translation>Nom d'utilisateur en bouton texte</translation>
        </message>
        <message id="TfrmCustomizeTopBar.chkTopBarPasswordTextButton">
            <source>Password as text button</source>
            <translation>Mot de passe en bouton texte</translation>
        </message>
        <message id="TfrmCustomizeTopBar.lblMaxTextLength">
            <source>Max. text length:</source>
            <translation>Longueur max. du texte :</translation>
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
            <translation>Général</translation>
        </message>
        <message id="TfrmDocumentEntry.lblDescription">
            <source>Document:</source>
            <translation>Document :</translation>
        </message>
        <message id="TfrmDocumentEntry.lblFileOnDisk">
            <source>Original path:</source>
            <translation>Chemin d'origine :</translation>
        </message>
        <message id="TfrmDocumentEntry.btnOpenFolder.Hint">
            <source>Open the containing folder</source>
            <translation>Ouvrir le dossier parent</translation>
        </message>
        <message id="TfrmDocumentEntry.btnErase">
            <source>Erase</source>
            <translation>Effacer</translation>
        </message>
        <message id="TfrmDocumentEntry.lblDefaultFolder">
            <source>Default folder:</source>
            <translation>Dossier par défaut :</translation>
        </message>
        <message id="TfrmDocumentEntry.btnBrowseFolder.Hint">
            <source>Choose the default folder</source>
            <translation>Choisir le dossier par défaut</translation>
        </message>
        <message id="TfrmDocumentEntry.lblType">
            <source>Type:</source>
            <translation>Type :</translation>
        </message>
        <message id="TfrmDocumentEntry.lblSize">
            <source>Size:</source>
            <translation>Taille :</translation>
        </message>
        <message id="TfrmDocumentEntry.lblModified">
            <source>Modified:</source>
            <translation>Modifié :</translation>
        </message>
        <message id="TfrmDocumentEntry.lblCategory">
            <source>Category:</source>
            <translation>Catégorie :</translation>
        </message>
        <message id="TfrmDocumentEntry.btnSelectCategory">
            <source>Select</source>
            <translation>Choisir</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_2">
            <source>Edit Categories</source>
            <translation>Modifier les catégories</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_3">
            <source>Categories</source>
            <translation>Catégories</translation>
        </message>
        <message id="TfrmDocumentEntry.lblComments">
            <source>Comment:</source>
            <translation>Commentaire :</translation>
        </message>
        <message id="TfrmDocumentEntry.btnView">
            <source>View</source>
            <translation>Afficher</translation>
        </message>
        <message id="TfrmDocumentEntry.btnEdit">
            <source>Edit</source>
            <translation>Modifier</translation>
        </message>
        <message id="TfrmDocumentEntry.btnImport">
            <source>Import</source>
            <translation>Importer</translation>
        </message>
        <message id="TfrmDocumentEntry.btnExport">
            <source>Export</source>
            <translation>Exporter</translation>
        </message>
        <message id="TfrmDocumentEntry.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmDocumentEntry.btnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_0">
            <source>Could not load the document from the database.</source>
            <translation>Impossible de charger le document depuis la base de données.</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_4">
            <source>The document in the database has a different filename. Do you really want to replace it with the selected file?</source>
            <translation>Le document de la base de données porte un autre nom de fichier. Voulez-vous vraiment le remplacer par le fichier choisi ?</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_5">
            <source>Replace/Overwrite</source>
            <translation>Remplacer/Écraser</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_6">
            <source>Temporary</source>
            <translation>Temporaire</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_7">
            <source>The file &quot;%s&quot; on disk has been modified.
Do you want to update it in the database?</source>
            <translation>Le fichier &quot;%s&quot; sur le disque a été modifié.
Voulez-vous le mettre à jour dans la base de données ?</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_8">
            <source>[Read-Only]</source>
            <translation>[Lecture seule]</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_9">
            <source>Error opening the document.</source>
            <translation>Erreur à l'ouverture du document.</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_12">
            <source>The document size exceeds the supported limit of 256 MB.</source>
            <translation>La taille du document dépasse la limite prise en charge de 256 Mo.</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_13">
            <source>Erase irrevocably</source>
            <translation>Effacer définitivement</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_14">
            <source>WARNING!</source>
            <translation>AVERTISSEMENT !</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_15">
            <source>Do you really want to delete &quot;%s&quot; from disk permanently?</source>
            <translation>Voulez-vous vraiment supprimer définitivement &quot;%s&quot; du disque ?</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_16">
            <source>The document has been deleted permanently.</source>
            <translation>Le document a été supprimé définitivement.</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_17">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_61">
            <source>The document &quot;%s&quot; is to be opened from its stored folder.</source>
            <translation>Le document &quot;%s&quot; doit être ouvert depuis son dossier enregistré.</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_61A">
            <source>Do you want to write it to &quot;%s&quot; or open the document in the private temporary folder?</source>
            <translation>Voulez-vous l'écrire dans &quot;%s&quot; ou ouvrir le document dans le dossier temporaire privé ?</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_62">
            <source>The document could not be stored; it stays unchanged in the database.</source>
            <translation>Impossible d'enregistrer le document ; il reste inchangé dans la base de données.</translation>
        </message>
        <message id="TfrmDocumentEntry.txtSize">
            <source>%f KB</source>
            <translation>%f Ko</translation>
        </message>
    </context>
    <context>
        <name>TfrmEasyPwdGenerator</name>
        <message id="TfrmEasyPwdGenerator.Caption">
            <source>Master Password Generator</source>
            <translation>Générateur de mot de passe principal</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.tsGenerator">
            <source>Password Generator</source>
            <translation>Générateur de mots de passe</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.tsLeets">
            <source>Leetspeak Conversion Table</source>
            <translation>Table de conversion leetspeak</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.lblInfo">
            <source>The Master Password Generator uses the initial letters of every word in a phrase to build a new string using the Leet Conversion Table.</source>
            <translation>Le générateur de mot de passe principal utilise les initiales de chaque mot d'une phrase pour former une nouvelle chaîne à l'aide de la table de conversion leet.</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.lblPhrase">
            <source>Please enter below an easy-to-remember phrase of at least 8 words:</source>
            <translation>Veuillez saisir ci-dessous une phrase facile à retenir d'au moins 8 mots :</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.lblExample">
            <source>Example: &quot;My dog Max likes to eat 2 big bones every day&quot; gives &quot;MdMlte2bbed&quot;.</source>
            <translation>Exemple : « My dog Max likes to eat 2 big bones every day » donne « MdMlte2bbed ».</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.lblStyle">
            <source>Convert phrase using:</source>
            <translation>Convertir la phrase avec :</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.IDS_STYLE0">
            <source>Random case letters and leets (strongest)</source>
            <translation>Casse aléatoire et leets (le plus fort)</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.IDS_STYLE1">
            <source>Original case letters and Leet 1 symbols</source>
            <translation>Casse d'origine et symboles Leet 1</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.IDS_STYLE2">
            <source>Original case letters and Leet 2 symbols</source>
            <translation>Casse d'origine et symboles Leet 2</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.IDS_STYLE3">
            <source>Original case letters (weakest)</source>
            <translation>Casse d'origine (le plus faible)</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.btnGenerate">
            <source>Generate Password</source>
            <translation>Générer le mot de passe</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.lblTemplate">
            <source>Template used:</source>
            <translation>Modèle utilisé :</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.lblLegend">
            <source>Template Legend:</source>
            <translation>Légende du modèle :</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.lblLegendText">
            <source>O - Original, G - Uppercase letter, k - Lowercase letter, 1 - Leet 1, 2 - Leet 2</source>
            <translation>O - Original, G - Majuscule, k - Minuscule, 1 - Leet 1, 2 - Leet 2</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.lblQuality">
            <source>Password quality:</source>
            <translation>Qualité du mot de passe :</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.btnRestore">
            <source>Restore Default Leet-1337 Table</source>
            <translation>Rétablir la table Leet-1337 par défaut</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.btnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.IDS_0">
            <source>Letter</source>
            <translation>Lettre</translation>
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
            <translation>Modifier le champ personnalisé</translation>
        </message>
        <message id="TfrmEditCustomField.lblName">
            <source>&amp;Name:</source>
            <translation>&amp;Nom :</translation>
        </message>
        <message id="TfrmEditCustomField.lblValue">
            <source>&amp;Value:</source>
            <translation>&amp;Valeur :</translation>
        </message>
        <message id="TfrmEditCustomField.chkVisible">
            <source>Visible in top bar</source>
            <translation>Visible dans la barre supérieure</translation>
        </message>
        <message id="TfrmEditCustomField.lblInputId">
            <source>HTML Input:</source>
            <translation>Entrée HTML :</translation>
        </message>
        <message id="TfrmEditCustomField.edtInputId.TextHint">
            <source>Name of a corresponding HTML input element</source>
            <translation>Nom d'un élément de saisie HTML correspondant</translation>
        </message>
        <message id="TfrmEditCustomField.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmEditCustomField.btnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message id="TfrmEditCustomField.IDS_5">
            <source>The &quot;=&quot; sign is not allowed for field names!</source>
            <translation>Le signe &quot;=&quot; n'est pas autorisé dans les noms de champ !</translation>
        </message>
        <message id="TfrmEditCustomField.IDS_5a">
            <source>The signs &quot;&lt;&quot; and &quot;&gt;&quot; are not allowed for field names!</source>
            <translation>Les signes &quot;&lt;&quot; et &quot;&gt;&quot; ne sont pas autorisés dans les noms de champ !</translation>
        </message>
        <message id="TfrmEditCustomField.IDS_55">
            <source>Field &quot;%s&quot; already exists.</source>
            <translation>Le champ &quot;%s&quot; existe déjà.</translation>
        </message>
        <message id="TfrmEditCustomField.IDS_55a">
            <source>&quot;%s&quot; is a reserved word and cannot be used as a custom field name.</source>
            <translation>&quot;%s&quot; est un mot réservé et ne peut pas servir de nom de champ personnalisé.</translation>
        </message>
    </context>
    <context>
        <name>TfrmEditWebFormData</name>
        <message id="TfrmEditWebFormData.Caption">
            <source>Edit Web Form Data</source>
            <translation>Modifier les données du formulaire web</translation>
        </message>
        <message id="TfrmEditWebFormData.acLoginPage">
            <source>Logon page</source>
            <translation>Page de connexion</translation>
        </message>
        <message id="TfrmEditWebFormData.acBack">
            <source>Back</source>
            <translation>Précédent</translation>
        </message>
        <message id="TfrmEditWebFormData.acForward">
            <source>Forward</source>
            <translation>Suivant</translation>
        </message>
        <message id="TfrmEditWebFormData.acStop">
            <source>Stop</source>
            <translation>Arrêter</translation>
        </message>
        <message id="TfrmEditWebFormData.acFillReal">
            <source>Fill in web form</source>
            <translation>Remplir le formulaire web</translation>
        </message>
        <message id="TfrmEditWebFormData.acFillReal.Hint">
            <source>Auto-complete</source>
            <translation>Saisie automatique</translation>
        </message>
        <message id="TfrmEditWebFormData.acUpdate">
            <source>Update web form</source>
            <translation>Mettre à jour le formulaire web</translation>
        </message>
        <message id="TfrmEditWebFormData.acNavigate">
            <source>Navigate</source>
            <translation>Ouvrir</translation>
        </message>
        <message id="TfrmEditWebFormData.acCopyName">
            <source>Copy field name to Clipboard</source>
            <translation>Copier le nom du champ dans le presse-papiers</translation>
        </message>
        <message id="TfrmEditWebFormData.acCopyValue">
            <source>Copy field value to Clipboard</source>
            <translation>Copier la valeur du champ dans le presse-papiers</translation>
        </message>
        <message id="TfrmEditWebFormData.lblAddress">
            <source>Address:</source>
            <translation>Adresse :</translation>
        </message>
        <message id="TfrmEditWebFormData.lblInstruction">
            <source>Make sure the web form has been filled in correctly.  If any fields have wrong positions, please drag and drop elements onto the web form and then click &quot;Update web form&quot;.</source>
            <translation>Vérifiez que le formulaire web a été correctement rempli.  Si des champs sont mal placés, faites glisser les éléments sur le formulaire web, puis cliquez sur &quot;Mettre à jour le formulaire web&quot;.</translation>
        </message>
        <message id="TfrmEditWebFormData.colField">
            <source>Field</source>
            <translation>Champ</translation>
        </message>
        <message id="TfrmEditWebFormData.colName">
            <source>&lt;/&gt; name</source>
            <translation>&lt;/&gt; nom</translation>
        </message>
        <message id="TfrmEditWebFormData.colType">
            <source>&lt;/&gt; type</source>
            <translation>&lt;/&gt; type</translation>
        </message>
        <message id="TfrmEditWebFormData.btnSave">
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message id="TfrmEditWebFormData.btnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message id="TfrmEditWebFormData.IDS_4">
            <source>Please wait...</source>
            <translation>Veuillez patienter...</translation>
        </message>
        <message id="TfrmEditWebFormData.txtFillHost">
            <source>Fill in the user name and password of this entry on &quot;%s&quot;?</source>
            <translation>Saisir le nom d'utilisateur et le mot de passe de cette entrée sur &quot;%s&quot; ?</translation>
        </message>
    </context>
    <context>
        <name>TfrmExportWizard</name>
        <message id="TfrmExportWizard.Caption">
            <source>Export wizard</source>
            <translation>Assistant d'exportation</translation>
        </message>
        <message id="TfrmExportWizard.lblWelcome">
            <source>Welcome to the export wizard</source>
            <translation>Bienvenue dans l'assistant d'exportation</translation>
        </message>
        <message id="TfrmExportWizard.lblWelcomeText">
            <source>This Wizard helps you to export data to an external file.</source>
            <translation>Cet assistant vous aide à exporter des données vers un fichier externe.</translation>
        </message>
        <message id="TfrmExportWizard.lblFormat">
            <source>Export format:</source>
            <translation>Format d'exportation :</translation>
        </message>
        <message id="TfrmExportWizard.lblTarget">
            <source>Target file:</source>
            <translation>Fichier cible :</translation>
        </message>
        <message id="TfrmExportWizard.btnBrowse">
            <source>Browse...</source>
            <translation>Parcourir...</translation>
        </message>
        <message id="TfrmExportWizard.lblEntriesHead">
            <source>Export content</source>
            <translation>Contenu de l'exportation</translation>
        </message>
        <message id="TfrmExportWizard.lblEntriesText">
            <source>Which password entries do you want to export?</source>
            <translation>Quelles entrées de mots de passe voulez-vous exporter ?</translation>
        </message>
        <message id="TfrmExportWizard.rbPrintAll">
            <source>All entries in the database</source>
            <translation>Toutes les entrées de la base de données</translation>
        </message>
        <message id="TfrmExportWizard.rbCurrentView">
            <source>Entries in the active view</source>
            <translation>Entrées de la vue active</translation>
        </message>
        <message id="TfrmExportWizard.rbPrintSelected">
            <source>Selected entries in:</source>
            <translation>Entrées sélectionnées dans :</translation>
        </message>
        <message id="TfrmExportWizard.chkRecursive">
            <source>Include sub-folders</source>
            <translation>Inclure les sous-dossiers</translation>
        </message>
        <message id="TfrmExportWizard.lblCSVHead">
            <source>Export CSV file</source>
            <translation>Exporter un fichier CSV</translation>
        </message>
        <message id="TfrmExportWizard.lblCSVText">
            <source>Specify export parameters for the CSV file</source>
            <translation>Indiquez les paramètres d'exportation du fichier CSV</translation>
        </message>
        <message id="TfrmExportWizard.lblDelimiter">
            <source>Delimiter:</source>
            <translation>Séparateur :</translation>
        </message>
        <message id="TfrmExportWizard.lblQuote">
            <source>Text qualifier:</source>
            <translation>Délimiteur de texte :</translation>
        </message>
        <message id="TfrmExportWizard.chkFirstLine">
            <source>First line contains field names.</source>
            <translation>La première ligne contient les noms des champs.</translation>
        </message>
        <message id="TfrmExportWizard.chkFormulaGuard">
            <source>Protect values that spreadsheets would run as formulas</source>
            <translation>Protéger les valeurs que les tableurs exécuteraient comme formules</translation>
        </message>
        <message id="TfrmExportWizard.lblFormulaGuardNote">
            <source>Values that start with =, +, - or @ are written with an apostrophe in front, so they no longer match the stored values.</source>
            <translation>Les valeurs qui commencent par =, +, - ou @ sont écrites précédées d'une apostrophe et ne correspondent alors plus aux valeurs enregistrées.</translation>
        </message>
        <message id="TfrmExportWizard.lblFields">
            <source>Ordered list of fields to export:</source>
            <translation>Liste ordonnée des champs à exporter :</translation>
        </message>
        <message id="TfrmExportWizard.btnMoveUp">
            <source>Move Up</source>
            <translation>Monter</translation>
        </message>
        <message id="TfrmExportWizard.btnMoveDown">
            <source>Move Down</source>
            <translation>Descendre</translation>
        </message>
        <message id="TfrmExportWizard.lblStart2">
            <source>Click &quot;Next&quot; to start the export.</source>
            <translation>Cliquez sur « Suivant » pour lancer l'exportation.</translation>
        </message>
        <message id="TfrmExportWizard.lblFinishHead">
            <source>Wizard completed</source>
            <translation>Assistant terminé</translation>
        </message>
        <message id="TfrmExportWizard.lblResultCaption">
            <source>Export Result:</source>
            <translation>Résultat de l'exportation :</translation>
        </message>
        <message id="TfrmExportWizard.chkShowTheFile">
            <source>Show the exported file in the file manager</source>
            <translation>Afficher le fichier exporté dans le gestionnaire de fichiers</translation>
        </message>
        <message id="TfrmExportWizard.lblFinishText">
            <source>Click Finish to close the wizard.</source>
            <translation>Cliquez sur Terminer pour fermer l'assistant.</translation>
        </message>
        <message id="TfrmExportWizard.btnBack">
            <source>&lt; &amp;Back</source>
            <translation>&lt; &amp;Précédent</translation>
        </message>
        <message id="TfrmExportWizard.btnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message id="TfrmExportWizard.IDS_0">
            <source>Are you sure you want to quit the Wizard?</source>
            <translation>Voulez-vous vraiment quitter l'assistant ?</translation>
        </message>
        <message id="TfrmExportWizard.IDS_1">
            <source>&amp;Finish</source>
            <translation>&amp;Terminer</translation>
        </message>
        <message id="TfrmExportWizard.IDS_2">
            <source>&amp;Next &gt;</source>
            <translation>&amp;Suivant &gt;</translation>
        </message>
        <message id="TfrmExportWizard.IDS_30">
            <source>The file %s already exists. Do you want to overwrite it?</source>
            <translation>Le fichier %s existe déjà. Voulez-vous le remplacer ?</translation>
        </message>
        <message id="TfrmExportWizard.ids_continue">
            <source>Click &quot;Next&quot; to continue.</source>
            <translation>Cliquez sur « Suivant » pour continuer.</translation>
        </message>
        <message id="TfrmExportWizard.ids_startimport">
            <source>Click &quot;Next&quot; to start the export.</source>
            <translation>Cliquez sur « Suivant » pour lancer l'exportation.</translation>
        </message>
        <message id="TfrmExportWizard.ID_Export">
            <source>Export entries...</source>
            <translation>Exporter les entrées...</translation>
        </message>
        <message id="TfrmExportWizard.ID_ExpFilter">
            <source>XML file (*.xml);;Comma separated file (*.csv);;Text file (*.txt);;HTML file (*.html)</source>
            <translation>Fichier XML (*.xml);;Fichier séparé par des virgules (*.csv);;Fichier texte (*.txt);;Fichier HTML (*.html)</translation>
        </message>
        <message id="TfrmExportWizard.fmtXML">
            <source>XML Format (*.xml)</source>
            <translation>Format XML (*.xml)</translation>
        </message>
        <message id="TfrmExportWizard.fmtCSV">
            <source>CSV Format (*.csv)</source>
            <translation>Format CSV (*.csv)</translation>
        </message>
        <message id="TfrmExportWizard.fmtText">
            <source>Plain Text (*.txt)</source>
            <translation>Texte brut (*.txt)</translation>
        </message>
        <message id="TfrmExportWizard.fmtHTML">
            <source>HTML (*.html)</source>
            <translation>HTML (*.html)</translation>
        </message>
        <message id="TfrmExportWizard.txtXMLCreated">
            <source>Entries successfully exported to XML format.</source>
            <translation>Entrées exportées au format XML avec succès.</translation>
        </message>
        <message id="TfrmExportWizard.txtCSVCreated">
            <source>Entries successfully exported to CSV format.</source>
            <translation>Entrées exportées au format CSV avec succès.</translation>
        </message>
        <message id="TfrmExportWizard.txtTextFileCreated">
            <source>Entries successfully exported.</source>
            <translation>Entrées exportées avec succès.</translation>
        </message>
        <message id="TfrmExportWizard.txtHTMLCreated">
            <source>Entries successfully exported to HTML format.</source>
            <translation>Entrées exportées au format HTML avec succès.</translation>
        </message>
        <message id="TfrmExportWizard.txtPassListName">
            <source>Database name</source>
            <translation>Nom de la base de données</translation>
        </message>
        <message id="TfrmExportWizard.txtPassListDescr">
            <source>Database description</source>
            <translation>Description de la base de données</translation>
        </message>
        <message id="TfrmExportWizard.txtNone">
            <source>None</source>
            <translation>Aucune</translation>
        </message>
        <message id="TfrmExportWizard.txtNoFolder">
            <source>The folder &quot;%s&quot; does not exist.</source>
            <translation>Le dossier « %s » n'existe pas.</translation>
        </message>
        <message id="TfrmExportWizard.txtTargetIsFolder">
            <source>&quot;%s&quot; is a folder. Enter the name of a file.</source>
            <translation>« %s » est un dossier. Saisissez le nom d'un fichier.</translation>
        </message>
        <message id="TfrmExportWizard.txtFolderNotWritable">
            <source>Files cannot be created in the folder &quot;%s&quot;.</source>
            <translation>Impossible de créer des fichiers dans le dossier « %s ».</translation>
        </message>
        <message id="TfrmExportWizard.colDescription">
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message id="TfrmExportWizard.colUser">
            <source>User name</source>
            <translation>Nom d'utilisateur</translation>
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
            <translation>Chemin</translation>
        </message>
        <message id="TfrmExportWizard.acCheckAll">
            <source>Check All</source>
            <translation>Tout cocher</translation>
        </message>
        <message id="TfrmExportWizard.acUncheckAll">
            <source>Uncheck All</source>
            <translation>Tout décocher</translation>
        </message>
        <message id="TfrmExportWizard.acInvertSelection">
            <source>Invert Selection</source>
            <translation>Inverser la sélection</translation>
        </message>
        <message id="TfrmExportWizard.IDS_3">
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message id="TfrmExportWizard.IDS_4">
            <source>Importance</source>
            <translation>Importance</translation>
        </message>
        <message id="TfrmExportWizard.IDS_5">
            <source>Password</source>
            <translation>Mot de passe</translation>
        </message>
        <message id="TfrmExportWizard.IDS_6">
            <source>Last modified</source>
            <translation>Dernière modification</translation>
        </message>
        <message id="TfrmExportWizard.IDS_7">
            <source>Expiry Date</source>
            <translation>Date d'expiration</translation>
        </message>
        <message id="TfrmExportWizard.IDS_8">
            <source>User Name</source>
            <translation>Nom d'utilisateur</translation>
        </message>
        <message id="TfrmExportWizard.IDS_9">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmExportWizard.IDS_10">
            <source>Comments</source>
            <translation>Commentaires</translation>
        </message>
        <message id="TfrmExportWizard.IDS_11">
            <source>Category</source>
            <translation>Catégorie</translation>
        </message>
        <message id="TfrmExportWizard.IDS_117">
            <source>Tags</source>
            <translation>Mots-clés</translation>
        </message>
        <message id="TfrmExportWizard.IDS_118">
            <source>Author</source>
            <translation>Auteur</translation>
        </message>
        <message id="TfrmExportWizard.strSHigh">
            <source>High</source>
            <translation>Haute</translation>
        </message>
        <message id="TfrmExportWizard.strSMedium">
            <source>Medium</source>
            <translation>Moyenne</translation>
        </message>
        <message id="TfrmExportWizard.strSLow">
            <source>Low</source>
            <translation>Basse</translation>
        </message>
        <message id="TfrmExportWizard.strSImportance">
            <source>Importance:</source>
            <translation>Importance :</translation>
        </message>
        <message id="TfrmExportWizard.strSExpiryDate">
            <source>Expiry date:</source>
            <translation>Date d'expiration :</translation>
        </message>
        <message id="TfrmExportWizard.strSComments">
            <source>Comments:</source>
            <translation>Commentaires :</translation>
        </message>
        <message id="TfrmExportWizard.strSCategory">
            <source>Category:</source>
            <translation>Catégorie :</translation>
        </message>
        <message id="TfrmExportWizard.strSLastModified">
            <source>Last modified:</source>
            <translation>Dernière modification :</translation>
        </message>
    </context>
    <context>
        <name>TfrmExtKeyGenerator</name>
        <message id="TfrmExtKeyGenerator.Caption">
            <source>Key file generator</source>
            <translation>Générateur de fichier clé</translation>
        </message>
        <message id="TfrmExtKeyGenerator.lblGenerator">
            <source>Move the mouse over this area to generate random data:</source>
            <translation>Déplacez la souris sur cette zone pour générer des données aléatoires :</translation>
        </message>
        <message id="TfrmExtKeyGenerator.lblKeyData">
            <source>Key data:</source>
            <translation>Données de la clé :</translation>
        </message>
        <message id="TfrmExtKeyGenerator.lblSaveFile">
            <source>Save key in file:</source>
            <translation>Enregistrer la clé dans le fichier :</translation>
        </message>
        <message id="TfrmExtKeyGenerator.btnSave">
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message id="TfrmExtKeyGenerator.btnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message id="TfrmExtKeyGenerator.SaveDialog.Filter">
            <source>Key files (*.nvk)|*.nvk|All Files (*.*)|*.*</source>
            <translation>Fichiers clés (*.nvk)|*.nvk|Tous les fichiers (*.*)|*.*</translation>
        </message>
        <message id="TfrmExtKeyGenerator.txtErrorOpeningFile">
            <source>Cannot load the key file &quot;%s&quot;.</source>
            <translation>Impossible de charger le fichier clé &quot;%s&quot;.</translation>
        </message>
        <message id="TfrmExtKeyGenerator.txtErrorSavingFile">
            <source>Cannot save the key file &quot;%s&quot;.</source>
            <translation>Impossible d'enregistrer le fichier clé &quot;%s&quot;.</translation>
        </message>
        <message id="TfrmExtKeyGenerator.txtError">
            <source>Error: %s</source>
            <translation>Erreur : %s</translation>
        </message>
        <message id="TfrmExtKeyGenerator.txtExistsDefault">
            <source>A file named %s already exists. Do you want to overwrite it?</source>
            <translation>Un fichier nommé %s existe déjà. Voulez-vous le remplacer ?</translation>
        </message>
        <message id="TfrmExtKeyGenerator.txtFileNotFound">
            <source>The system cannot find the file specified.</source>
            <translation>Le fichier spécifié est introuvable.</translation>
        </message>
        <message id="TfrmExtKeyGenerator.txtInvalidData">
            <source>The data is invalid.</source>
            <translation>Les données sont incorrectes.</translation>
        </message>
    </context>
    <context>
        <name>TfrmExternalPassword</name>
        <message id="TfrmExternalPassword.Caption">
            <source>Action required</source>
            <translation>Action requise</translation>
        </message>
        <message id="TfrmExternalPassword.Label1">
            <source>Set password for inbound connections</source>
            <translation>Définir un mot de passe pour les connexions entrantes</translation>
        </message>
        <message id="TfrmExternalPassword.lblPrevent">
            <source>For enhanced security, we recommend setting an additional password for accessing Norvane from browser extensions. </source>
            <translation>Pour une sécurité renforcée, nous vous recommandons de définir un mot de passe supplémentaire pour l'accès à Norvane depuis les extensions de navigateur. </translation>
        </message>
        <message id="TfrmExternalPassword.lblOldPassword">
            <source>Current password:</source>
            <translation>Mot de passe actuel :</translation>
        </message>
        <message id="TfrmExternalPassword.lblNewPassword">
            <source>Enter new password:</source>
            <translation>Saisir le nouveau mot de passe :</translation>
        </message>
        <message id="TfrmExternalPassword.lblConfirmPassword">
            <source>Confirm password:</source>
            <translation>Confirmer le mot de passe :</translation>
        </message>
        <message id="TfrmExternalPassword.lblUseAddOnPassword">
            <source>Protect access with a password</source>
            <translation>Protéger l'accès par un mot de passe</translation>
        </message>
        <message id="TfrmExternalPassword.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmExternalPassword.bbnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message id="TfrmExternalPassword.IDS_0">
            <source>Please enter your current password.</source>
            <translation>Veuillez saisir votre mot de passe actuel.</translation>
        </message>
        <message id="TfrmExternalPassword.IDS_1">
            <source>Invalid password. Please try again.</source>
            <translation>Mot de passe non valide. Veuillez réessayer.</translation>
        </message>
        <message id="TfrmExternalPassword.IDS_2">
            <source>The entered passwords do not match.</source>
            <translation>Les mots de passe saisis ne correspondent pas.</translation>
        </message>
        <message id="TfrmExternalPassword.IDS_3">
            <source>Remove password for inbound connections</source>
            <translation>Supprimer le mot de passe des connexions entrantes</translation>
        </message>
        <message id="TfrmExternalPassword.IDS_4">
            <source>Please enter your current password to proceed.</source>
            <translation>Veuillez saisir votre mot de passe actuel pour continuer.</translation>
        </message>
        <message id="TfrmExternalPassword.IDS_5A">
            <source>Hide virtual keyboard</source>
            <translation>Masquer le clavier virtuel</translation>
        </message>
        <message id="TfrmExternalPassword.IDS_6A">
            <source>Show virtual keyboard</source>
            <translation>Afficher le clavier virtuel</translation>
        </message>
    </context>
    <context>
        <name>TfrmFileProps</name>
        <message id="TfrmFileProps.Caption">
            <source>%s Properties</source>
            <translation>Propriétés de %s</translation>
        </message>
        <message id="TfrmFileProps.tsGeneral">
            <source>General</source>
            <translation>Général</translation>
        </message>
        <message id="TfrmFileProps.tsContent">
            <source>Content</source>
            <translation>Contenu</translation>
        </message>
        <message id="TfrmFileProps.tsAdvanced">
            <source>Advanced</source>
            <translation>Avancé</translation>
        </message>
        <message id="TfrmFileProps.tsNotes">
            <source>Notes</source>
            <translation>Notes</translation>
        </message>
        <message id="TfrmFileProps.tsBackup">
            <source>Backup</source>
            <translation>Sauvegarde</translation>
        </message>
        <message id="TfrmFileProps.tsEntries">
            <source>Entries</source>
            <translation>Entrées</translation>
        </message>
        <message id="TfrmFileProps.imgIcon.Hint">
            <source>Change icon</source>
            <translation>Changer l'icône</translation>
        </message>
        <message id="TfrmFileProps.lblPathCaption">
            <source>Location:</source>
            <translation>Emplacement :</translation>
        </message>
        <message id="TfrmFileProps.lblSizeCaption">
            <source>Size:</source>
            <translation>Taille :</translation>
        </message>
        <message id="TfrmFileProps.lblModifiedCaption">
            <source>Last modified:</source>
            <translation>Dernière modification :</translation>
        </message>
        <message id="TfrmFileProps.lblAuthCaption">
            <source>Authentication:</source>
            <translation>Authentification :</translation>
        </message>
        <message id="TfrmFileProps.atPasswordOnly">
            <source>Master password</source>
            <translation>Mot de passe principal</translation>
        </message>
        <message id="TfrmFileProps.atPasswordAndExtKey">
            <source>Master password and key file</source>
            <translation>Mot de passe principal et fichier clé</translation>
        </message>
        <message id="TfrmFileProps.atExtKeyOnly">
            <source>Key file</source>
            <translation>Fichier clé</translation>
        </message>
        <message id="TfrmFileProps.btnChangeAuth">
            <source>Change</source>
            <translation>Modifier</translation>
        </message>
        <message id="TfrmFileProps.chkCompressed">
            <source>Use compression to reduce the Database size</source>
            <translation>Utiliser la compression pour réduire la taille de la base de données</translation>
        </message>
        <message id="TfrmFileProps.lblContainsCaption">
            <source>Contains:</source>
            <translation>Contient :</translation>
        </message>
        <message id="TfrmFileProps.grpObjects">
            <source> Database objects: </source>
            <translation> Objets de la base de données : </translation>
        </message>
        <message id="TfrmFileProps.lblCustomIconsCaption">
            <source>Custom icons:</source>
            <translation>Icônes personnalisées :</translation>
        </message>
        <message id="TfrmFileProps.btnEditIcons">
            <source>Delete icons</source>
            <translation>Supprimer les icônes</translation>
        </message>
        <message id="TfrmFileProps.btnRebuildIcons">
            <source>Update icons</source>
            <translation>Mettre à jour les icônes</translation>
        </message>
        <message id="TfrmFileProps.lblAttachmentsCaption">
            <source>Attachments:</source>
            <translation>Pièces jointes :</translation>
        </message>
        <message id="TfrmFileProps.btnEditAttachments">
            <source>Delete attachments</source>
            <translation>Supprimer les pièces jointes</translation>
        </message>
        <message id="TfrmFileProps.lblIgnoredCaption">
            <source>Ignored URLs:</source>
            <translation>URL ignorées :</translation>
        </message>
        <message id="TfrmFileProps.btnIgnored">
            <source>Edit URLs</source>
            <translation>Modifier les URL</translation>
        </message>
        <message id="TfrmFileProps.grpHistory">
            <source> History: </source>
            <translation> Historique : </translation>
        </message>
        <message id="TfrmFileProps.chkKeepHistory">
            <source>Keep history of password changes</source>
            <translation>Conserver l'historique des modifications de mot de passe</translation>
        </message>
        <message id="TfrmFileProps.lblMaxHistory">
            <source>Max. number of changes in history:</source>
            <translation>Nombre max. de modifications dans l'historique :</translation>
        </message>
        <message id="TfrmFileProps.btnClearHistory">
            <source>Delete history</source>
            <translation>Supprimer l'historique</translation>
        </message>
        <message id="TfrmFileProps.grpRecycle">
            <source> Recycle Bin: </source>
            <translation> Corbeille : </translation>
        </message>
        <message id="TfrmFileProps.rbRecycleDelete">
            <source>Delete entries immediately</source>
            <translation>Supprimer les entrées immédiatement</translation>
        </message>
        <message id="TfrmFileProps.rbRecycleKeep">
            <source>Move entries to the Recycle Bin</source>
            <translation>Déplacer les entrées dans la corbeille</translation>
        </message>
        <message id="TfrmFileProps.lblRecycleKeepNumber">
            <source>Max. number of objects in the Recycle Bin:</source>
            <translation>Nombre max. d'objets dans la corbeille :</translation>
        </message>
        <message id="TfrmFileProps.btnEmptyRecycleBin">
            <source>Empty Recycle Bin</source>
            <translation>Vider la corbeille</translation>
        </message>
        <message id="TfrmFileProps.grpPolicy">
            <source> Passwords policy: </source>
            <translation> Stratégie des mots de passe : </translation>
        </message>
        <message id="TfrmFileProps.chkPolicyForce">
            <source>Force new/edited passwords to comply with the following policies: </source>
            <translation>Imposer aux mots de passe nouveaux/modifiés les règles suivantes : </translation>
        </message>
        <message id="TfrmFileProps.lblMustInclude">
            <source>Password must include:</source>
            <translation>Le mot de passe doit contenir :</translation>
        </message>
        <message id="TfrmFileProps.chkboxLowercase">
            <source>Lowercase</source>
            <translation>Minuscules</translation>
        </message>
        <message id="TfrmFileProps.ChkBoxUppercase">
            <source>Uppercase</source>
            <translation>Majuscules</translation>
        </message>
        <message id="TfrmFileProps.chkBoxNumbers">
            <source>Numbers</source>
            <translation>Chiffres</translation>
        </message>
        <message id="TfrmFileProps.chkBoxSpecialChr">
            <source>Special</source>
            <translation>Spéciaux</translation>
        </message>
        <message id="TfrmFileProps.rbAllSymbolGroups">
            <source>All selected character types</source>
            <translation>Tous les types de caractères choisis</translation>
        </message>
        <message id="TfrmFileProps.rbAtLeastSymbols">
            <source>At least </source>
            <translation>Au moins </translation>
        </message>
        <message id="TfrmFileProps.lblOfSelected">
            <source>of the selected character types</source>
            <translation>des types de caractères choisis</translation>
        </message>
        <message id="TfrmFileProps.lblMinLength">
            <source>Minimum length:</source>
            <translation>Longueur minimale :</translation>
        </message>
        <message id="TfrmFileProps.lblCharacters">
            <source>characters</source>
            <translation>caractères</translation>
        </message>
        <message id="TfrmFileProps.chkDictionary">
            <source>Check password resistance to dictionary attacks</source>
            <translation>Vérifier la résistance aux attaques par dictionnaire</translation>
        </message>
        <message id="TfrmFileProps.ckbViewAsText">
            <source>Passwords hidden by default</source>
            <translation>Mots de passe masqués par défaut</translation>
        </message>
        <message id="TfrmFileProps.lblComment">
            <source>Comment:</source>
            <translation>Commentaire :</translation>
        </message>
        <message id="TfrmFileProps.lblHint">
            <source>Hint:</source>
            <translation>Indice :</translation>
        </message>
        <message id="TfrmFileProps.grpEntries">
            <source> Supported entry types:</source>
            <translation> Types d'entrées pris en charge :</translation>
        </message>
        <message id="TfrmFileProps.grpBackupLocations">
            <source> Remote backup locations: </source>
            <translation> Emplacements des sauvegardes : </translation>
        </message>
        <message id="TfrmFileProps.rbFTP">
            <source>Server:</source>
            <translation>Serveur :</translation>
        </message>
        <message id="TfrmFileProps.btnManageServers">
            <source>Manage Servers</source>
            <translation>Gérer les serveurs</translation>
        </message>
        <message id="TfrmFileProps.rbLocal">
            <source>Local System:</source>
            <translation>Système local :</translation>
        </message>
        <message id="TfrmFileProps.edtUSBFileRightButton.Hint">
            <source>Browse for a folder</source>
            <translation>Choisir un dossier</translation>
        </message>
        <message id="TfrmFileProps.grpBackupSettings">
            <source> Remote backup settings: </source>
            <translation> Paramètres des sauvegardes : </translation>
        </message>
        <message id="TfrmFileProps.chkCreateAuto">
            <source>Create automatic backup every:</source>
            <translation>Sauvegarde automatique tous les :</translation>
        </message>
        <message id="TfrmFileProps.lblInterval">
            <source>days</source>
            <translation>jours</translation>
        </message>
        <message id="TfrmFileProps.btnCreate">
            <source>Create Backup</source>
            <translation>Créer une sauvegarde</translation>
        </message>
        <message id="TfrmFileProps.IDS_10">
            <source>Error creating remote backup:</source>
            <translation>Erreur lors de la création de la sauvegarde :</translation>
        </message>
        <message id="TfrmFileProps.IDS_11">
            <source>Backup &quot;%s&quot; successfully created.</source>
            <translation>La sauvegarde &quot;%s&quot; a été créée.</translation>
        </message>
        <message id="TfrmFileProps.Button1">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmFileProps.Button2">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message id="TfrmFileProps.IDS_0">
            <source>%d folders, %d passwords [%d expired]</source>
            <translation>%d dossiers, %d mots de passe [%d expirés]</translation>
        </message>
        <message id="TfrmFileProps.IDS_2">
            <source>Are you sure you want to delete all the history changes?</source>
            <translation>Voulez-vous vraiment supprimer tout l'historique des modifications ?</translation>
        </message>
        <message id="TfrmFileProps.IDS_3">
            <source>Are you sure you want to delete all the attachments?</source>
            <translation>Voulez-vous vraiment supprimer toutes les pièces jointes ?</translation>
        </message>
        <message id="TfrmFileProps.IDS_4">
            <source>At least one symbol type must be selected!</source>
            <translation>Au moins un type de caractère doit être choisi !</translation>
        </message>
        <message id="TfrmFileProps.IDS_5">
            <source>Are you sure you want to delete all the custom icons?</source>
            <translation>Voulez-vous vraiment supprimer toutes les icônes personnalisées ?</translation>
        </message>
        <message id="TfrmFileProps.IDS_6">
            <source>%d (%d KB)</source>
            <translation>%d (%d Ko)</translation>
        </message>
        <message id="TfrmFileProps.IDS_7">
            <source>Ignored Websites</source>
            <translation>Sites web ignorés</translation>
        </message>
        <message id="TfrmFileProps.IDS_8">
            <source>The browser add-ons are not used with the following sites:</source>
            <translation>Les modules de navigateur ne sont pas utilisés sur les sites suivants :</translation>
        </message>
        <message id="TfrmFileProps.IDS_9">
            <source>(Hint: You may use the wildcard * in the URLs.)</source>
            <translation>(Astuce : vous pouvez utiliser le caractère générique * dans les URL.)</translation>
        </message>
        <message id="TfrmFileProps.IDS_17">
            <source>Not available</source>
            <translation>Non disponible</translation>
        </message>
        <message id="TfrmFileProps.txtSizeKB">
            <source>%f KB</source>
            <translation>%f Ko</translation>
        </message>
        <message id="TfrmFileProps.txtReadOnly">
            <source>[Read Only]</source>
            <translation>[Lecture seule]</translation>
        </message>
        <message id="TfrmFileProps.txtNoBackupTarget">
            <source>No backup location is set for this database.</source>
            <translation>Aucun emplacement de sauvegarde n'est défini pour cette base de données.</translation>
        </message>
        <message id="TfrmFileProps.txtPlainFtpBackup">
            <source>Warning: the backup was sent over FTP without encryption.</source>
            <translation>Attention : la sauvegarde a été envoyée par FTP sans chiffrement.</translation>
        </message>
    </context>
    <context>
        <name>TfrmGlobalFields</name>
        <message id="TfrmGlobalFields.Caption">
            <source>Global fields</source>
            <translation>Champs globaux</translation>
        </message>
        <message id="TfrmGlobalFields.acAdd">
            <source>Add</source>
            <translation>Ajouter</translation>
        </message>
        <message id="TfrmGlobalFields.acEDit">
            <source>Edit</source>
            <translation>Modifier</translation>
        </message>
        <message id="TfrmGlobalFields.acDelete">
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message id="TfrmGlobalFields.acUp">
            <source>Up</source>
            <translation>Up</translation>
        </message>
        <message id="TfrmGlobalFields.acUp.Hint">
            <source>Move up</source>
            <translation>Monter</translation>
        </message>
        <message id="TfrmGlobalFields.acDown">
            <source>Down</source>
            <translation>Down</translation>
        </message>
        <message id="TfrmGlobalFields.acDown.Hint">
            <source>Move down</source>
            <translation>Descendre</translation>
        </message>
        <message id="TfrmGlobalFields.acHide">
            <source>Hide</source>
            <translation>Masquer</translation>
        </message>
        <message id="TfrmGlobalFields.bbnOk">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmGlobalFields.bbnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message id="TfrmGlobalFields.colName">
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message id="TfrmGlobalFields.colValue">
            <source>Value</source>
            <translation>Valeur</translation>
        </message>
        <message id="TfrmGlobalFields.IDS_4">
            <source>This will delete the selected custom field (%s). Continue?</source>
            <translation>Le champ personnalisé sélectionné (%s) sera supprimé. Continuer ?</translation>
        </message>
        <message id="TfrmGlobalFields.IDS_8">
            <source>New field</source>
            <translation>Nouveau champ</translation>
        </message>
    </context>
    <context>
        <name>TfrmGrantAccess</name>
        <message id="TfrmGrantAccess.Caption">
            <source>Grant access</source>
            <translation>Accorder l'accès</translation>
        </message>
        <message id="TfrmGrantAccess.lblHeading">
            <source>Grant access to another user of Norvane Enterprise Server.</source>
            <translation>Accorder l'accès à un autre utilisateur de Norvane Enterprise Server.</translation>
        </message>
        <message id="TfrmGrantAccess.lblInfo">
            <source>Select a user you want to authorize for the entry, specifying the time limit and access level.</source>
            <translation>Choisissez l'utilisateur à autoriser pour l'entrée, en indiquant la durée et le niveau d'accès.</translation>
        </message>
        <message id="TfrmGrantAccess.colAccount">
            <source>Account</source>
            <translation>Compte</translation>
        </message>
        <message id="TfrmGrantAccess.colName">
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message id="TfrmGrantAccess.colEmail">
            <source>Email</source>
            <translation>E-mail</translation>
        </message>
        <message id="TfrmGrantAccess.colFullName">
            <source>Full name</source>
            <translation>Nom complet</translation>
        </message>
        <message id="TfrmGrantAccess.chkValidFrom">
            <source>Valid from:</source>
            <translation>Valide à partir du :</translation>
        </message>
        <message id="TfrmGrantAccess.chkValidTo">
            <source>Valid to:</source>
            <translation>Valide jusqu'au :</translation>
        </message>
        <message id="TfrmGrantAccess.chkUse">
            <source>Use</source>
            <translation>Utiliser</translation>
        </message>
        <message id="TfrmGrantAccess.chkRead">
            <source>Read</source>
            <translation>Lire</translation>
        </message>
        <message id="TfrmGrantAccess.chkModify">
            <source>Modify</source>
            <translation>Modifier</translation>
        </message>
        <message id="TfrmGrantAccess.chkDelete">
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message id="TfrmGrantAccess.lblSealHeading">
            <source>Sealed access</source>
            <translation>Accès scellé</translation>
        </message>
        <message id="TfrmGrantAccess.lblSealInfo">
            <source>You can optionally seal the entry. To access a sealed entry for the first time, the user will have to get approval from one of the specified persons.</source>
            <translation>Vous pouvez sceller l'entrée. Pour accéder une première fois à une entrée scellée, l'utilisateur devra obtenir l'accord de l'une des personnes indiquées.</translation>
        </message>
        <message id="TfrmGrantAccess.chkSeal">
            <source>Seal access to the object</source>
            <translation>Sceller l'accès à l'objet</translation>
        </message>
        <message id="TfrmGrantAccess.grpApprovers">
            <source> Approval required from one of these users:</source>
            <translation> Accord requis de l'un de ces utilisateurs :</translation>
        </message>
        <message id="TfrmGrantAccess.btnAdd">
            <source>Add </source>
            <translation>Ajouter </translation>
        </message>
        <message id="TfrmGrantAccess.btnDelete">
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message id="TfrmGrantAccess.btnBack">
            <source>&lt; &amp;Back</source>
            <translation>&lt; &amp;Précédent</translation>
        </message>
        <message id="TfrmGrantAccess.bbnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message id="TfrmGrantAccess.IDS_0">
            <source>%s has no Email address defined and will not receive notification. Do you really want to add the user?</source>
            <translation>%s n'a pas d'adresse e-mail et ne recevra pas de notification. Voulez-vous vraiment ajouter l'utilisateur ?</translation>
        </message>
        <message id="TfrmGrantAccess.IDS_3">
            <source>&amp;Next &gt;</source>
            <translation>&amp;Suivant &gt;</translation>
        </message>
        <message id="TfrmGrantAccess.IDS_4">
            <source>&amp;Finish</source>
            <translation>&amp;Terminer</translation>
        </message>
    </context>
    <context>
        <name>TfrmGroupProps</name>
        <message id="TfrmGroupProps.Caption">
            <source>%s Properties</source>
            <translation>Propriétés de %s</translation>
        </message>
        <message id="TfrmGroupProps.lblName">
            <source>Name:</source>
            <translation>Nom :</translation>
        </message>
        <message id="TfrmGroupProps.lblLocationCaption">
            <source>Location:</source>
            <translation>Emplacement :</translation>
        </message>
        <message id="TfrmGroupProps.lblContainsCaption">
            <source>Contains:</source>
            <translation>Contient :</translation>
        </message>
        <message id="TfrmGroupProps.lblCategory">
            <source>Category:</source>
            <translation>Catégorie :</translation>
        </message>
        <message id="TfrmGroupProps.lblComments">
            <source>Comments:</source>
            <translation>Commentaires :</translation>
        </message>
        <message id="TfrmGroupProps.btnChangeIcon">
            <source>Change icon</source>
            <translation>Changer l'icône</translation>
        </message>
        <message id="TfrmGroupProps.btnDefIcon">
            <source>Reset icon</source>
            <translation>Rétablir l'icône</translation>
        </message>
        <message id="TfrmGroupProps.btnSelCat">
            <source>Select</source>
            <translation>Choisir</translation>
        </message>
        <message id="TfrmGroupProps.bbnOk">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmGroupProps.bbnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message id="TfrmGroupProps.IDS_0">
            <source>%d folders, %d passwords [%d expired]</source>
            <translation>%d dossiers, %d mots de passe [%d expirés]</translation>
        </message>
        <message id="TfrmGroupProps.IDS_1">
            <source>The following parameter is being changed:
  Category
Would you like to apply the change to all sub-items?</source>
            <translation>Le paramètre suivant va être modifié :
  Catégorie
Voulez-vous appliquer la modification à tous les sous-éléments ?</translation>
        </message>
        <message id="TfrmGroupProps.IDS_2">
            <source>Edit categories</source>
            <translation>Modifier les catégories</translation>
        </message>
        <message id="TfrmGroupProps.IDS_3">
            <source>Categories</source>
            <translation>Catégories</translation>
        </message>
        <message id="TfrmGroupProps.IDS_3a">
            <source>Error updating item on server.</source>
            <translation>Erreur lors de la mise à jour de l'élément sur le serveur.</translation>
        </message>
    </context>
    <context>
        <name>TfrmHTMLReport</name>
        <message id="TfrmHTMLReport.Caption">
            <source>Print Entries</source>
            <translation>Imprimer les entrées</translation>
        </message>
        <message id="TfrmHTMLReport.IDS_5">
            <source>Attachment:</source>
            <translation>Pièce jointe :</translation>
        </message>
        <message id="TfrmHTMLReport.IDS_6">
            <source>Page %d of %d</source>
            <translation>Page %d sur %d</translation>
        </message>
        <message id="TfrmHTMLReport.strSUsername">
            <source>User name</source>
            <translation>Nom d'utilisateur</translation>
        </message>
        <message id="TfrmHTMLReport.strSPassword">
            <source>Password</source>
            <translation>Mot de passe</translation>
        </message>
        <message id="TfrmHTMLReport.strSLastModified">
            <source>Last modified:</source>
            <translation>Dernière modification :</translation>
        </message>
        <message id="TfrmHTMLReport.strSExpiryDate">
            <source>Expiry date:</source>
            <translation>Date d'expiration :</translation>
        </message>
        <message id="TfrmHTMLReport.strSImportance">
            <source>Importance:</source>
            <translation>Importance :</translation>
        </message>
        <message id="TfrmHTMLReport.strSComments">
            <source>Comments:</source>
            <translation>Commentaires :</translation>
        </message>
        <message id="TfrmHTMLReport.strSCategory">
            <source>Category:</source>
            <translation>Catégorie :</translation>
        </message>
        <message id="TfrmHTMLReport.strSTags">
            <source>Tags:</source>
            <translation>Étiquettes :</translation>
        </message>
        <message id="TfrmHTMLReport.strSAuthor">
            <source>Author:</source>
            <translation>Auteur :</translation>
        </message>
        <message id="TfrmHTMLReport.txtUnableToWrite">
            <source>Unable to write to %s</source>
            <translation>Impossible d'écrire dans %s</translation>
        </message>
        <message id="TfrmHTMLReport.txtNoPrinter">
            <source>No printer driver is currently installed.</source>
            <translation>Aucun pilote d'imprimante n'est actuellement installé.</translation>
        </message>
        <message id="TfrmHTMLReport.txtPrinterFailed">
            <source>The printer could not print the pages.</source>
            <translation>L'imprimante n'a pas pu imprimer les pages.</translation>
        </message>
        <message id="TfrmHTMLReport.txtPdfFiles">
            <source>PDF files (*.pdf)</source>
            <translation>Fichiers PDF (*.pdf)</translation>
        </message>
        <message id="TfrmHTMLReport.grpEntries">
            <source>Print entries</source>
            <translation>Entrées à imprimer</translation>
        </message>
        <message id="TfrmHTMLReport.grpFields">
            <source>Print fields</source>
            <translation>Champs à imprimer</translation>
        </message>
        <message id="TfrmHTMLReport.rbPrintAll">
            <source>All passwords</source>
            <translation>Tous les mots de passe</translation>
        </message>
        <message id="TfrmHTMLReport.rbPrintSelected">
            <source>Selected passwords:</source>
            <translation>Mots de passe choisis :</translation>
        </message>
        <message id="TfrmHTMLReport.chkRecursive">
            <source>Include sub-folders</source>
            <translation>Inclure les sous-dossiers</translation>
        </message>
        <message id="TfrmHTMLReport.colName">
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message id="TfrmHTMLReport.lblSortColumn">
            <source>Ordered by:</source>
            <translation>Trié par :</translation>
        </message>
        <message id="TfrmHTMLReport.lblSortOrder">
            <source>Direction:</source>
            <translation>Sens :</translation>
        </message>
        <message id="TfrmHTMLReport.sort0">
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message id="TfrmHTMLReport.sort1">
            <source>Importance</source>
            <translation>Importance</translation>
        </message>
        <message id="TfrmHTMLReport.sort2">
            <source>Password</source>
            <translation>Mot de passe</translation>
        </message>
        <message id="TfrmHTMLReport.sort3">
            <source>Modification Date</source>
            <translation>Date de modification</translation>
        </message>
        <message id="TfrmHTMLReport.sort4">
            <source>Expiration Date</source>
            <translation>Date d'expiration</translation>
        </message>
        <message id="TfrmHTMLReport.sort5">
            <source>User Name</source>
            <translation>Nom d'utilisateur</translation>
        </message>
        <message id="TfrmHTMLReport.sort6">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmHTMLReport.sort7">
            <source>Comment</source>
            <translation>Commentaire</translation>
        </message>
        <message id="TfrmHTMLReport.sort8">
            <source>Category</source>
            <translation>Catégorie</translation>
        </message>
        <message id="TfrmHTMLReport.txtAscending">
            <source>ascending</source>
            <translation>croissant</translation>
        </message>
        <message id="TfrmHTMLReport.txtDescending">
            <source>descending</source>
            <translation>décroissant</translation>
        </message>
        <message id="TfrmHTMLReport.tbCheckAll">
            <source>Check All</source>
            <translation>Tout cocher</translation>
        </message>
        <message id="TfrmHTMLReport.tbUncheckAll">
            <source>Uncheck All</source>
            <translation>Tout décocher</translation>
        </message>
        <message id="TfrmHTMLReport.TBXItem3">
            <source>Invert Selection</source>
            <translation>Inverser la sélection</translation>
        </message>
        <message id="TfrmHTMLReport.tbxIcons">
            <source>Icons</source>
            <translation>Icônes</translation>
        </message>
        <message id="TfrmHTMLReport.tbxSmallIcons">
            <source>Small Icons</source>
            <translation>Petites icônes</translation>
        </message>
        <message id="TfrmHTMLReport.tbxList">
            <source>List</source>
            <translation>Liste</translation>
        </message>
        <message id="TfrmHTMLReport.tbxDetails">
            <source>Details</source>
            <translation>Détails</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxDescription">
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxImportance">
            <source>Importance</source>
            <translation>Importance</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxPass">
            <source>Password</source>
            <translation>Mot de passe</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxCreation">
            <source>Last modified</source>
            <translation>Dernière modification</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxExpiry">
            <source>Expiry date</source>
            <translation>Date d'expiration</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxUser">
            <source>User name</source>
            <translation>Nom d'utilisateur</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxUrl">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxComment">
            <source>Comment</source>
            <translation>Commentaire</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxCategory">
            <source>Category</source>
            <translation>Catégorie</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxCustomFields">
            <source>Custom Fields</source>
            <translation>Champs personnalisés</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxTANs">
            <source>TANs</source>
            <translation>TAN</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxAttachments">
            <source>Attachments</source>
            <translation>Pièces jointes</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxType">
            <source>Type</source>
            <translation>Type</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxLastAccessed">
            <source>Last accessed</source>
            <translation>Dernier accès</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxTags">
            <source>Tags</source>
            <translation>Étiquettes</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxAuthor">
            <source>Author</source>
            <translation>Auteur</translation>
        </message>
        <message id="TfrmHTMLReport.grpGeneral">
            <source>General</source>
            <translation>Général</translation>
        </message>
        <message id="TfrmHTMLReport.lblTitle">
            <source>Title:</source>
            <translation>Titre :</translation>
        </message>
        <message id="TfrmHTMLReport.rbPortrait">
            <source>Portrait orientation</source>
            <translation>Orientation portrait</translation>
        </message>
        <message id="TfrmHTMLReport.rbLandscape">
            <source>Landscape orientation</source>
            <translation>Orientation paysage</translation>
        </message>
        <message id="TfrmHTMLReport.grpMargins">
            <source>Margins (mm)</source>
            <translation>Marges (mm)</translation>
        </message>
        <message id="TfrmHTMLReport.lblLeft">
            <source>Left:</source>
            <translation>Gauche :</translation>
        </message>
        <message id="TfrmHTMLReport.lblTop">
            <source>Top:</source>
            <translation>Haut :</translation>
        </message>
        <message id="TfrmHTMLReport.lblRight">
            <source>Right:</source>
            <translation>Droite :</translation>
        </message>
        <message id="TfrmHTMLReport.lblBottom">
            <source>Bottom:</source>
            <translation>Bas :</translation>
        </message>
        <message id="TfrmHTMLReport.grpFonts">
            <source>Fonts</source>
            <translation>Polices</translation>
        </message>
        <message id="TfrmHTMLReport.lblTitleFont">
            <source>Title:</source>
            <translation>Titre :</translation>
        </message>
        <message id="TfrmHTMLReport.lblGroupsFont">
            <source>Folders:</source>
            <translation>Dossiers :</translation>
        </message>
        <message id="TfrmHTMLReport.lblEntriesFont">
            <source>Entries:</source>
            <translation>Entrées :</translation>
        </message>
        <message id="TfrmHTMLReport.txtClickFont">
            <source>Click here to change the font.</source>
            <translation>Cliquez ici pour changer la police.</translation>
        </message>
        <message id="TfrmHTMLReport.btnPrint">
            <source>Print</source>
            <translation>Imprimer</translation>
        </message>
        <message id="TfrmHTMLReport.btnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message id="TfrmHTMLReport.acFirst">
            <source>First</source>
            <translation>Première</translation>
        </message>
        <message id="TfrmHTMLReport.acFirst.Hint">
            <source>First page</source>
            <translation>Première page</translation>
        </message>
        <message id="TfrmHTMLReport.acPrevious">
            <source>Previous page</source>
            <translation>Page précédente</translation>
        </message>
        <message id="TfrmHTMLReport.acPrevious.Hint">
            <source>Previous page</source>
            <translation>Page précédente</translation>
        </message>
        <message id="TfrmHTMLReport.acNext">
            <source>Next</source>
            <translation>Suivante</translation>
        </message>
        <message id="TfrmHTMLReport.acNext.Hint">
            <source>Next page</source>
            <translation>Page suivante</translation>
        </message>
        <message id="TfrmHTMLReport.acLast">
            <source>Last</source>
            <translation>Dernière</translation>
        </message>
        <message id="TfrmHTMLReport.acLast.Hint">
            <source>Last page</source>
            <translation>Dernière page</translation>
        </message>
        <message id="TfrmHTMLReport.acZoomOut">
            <source>Zoom Out</source>
            <translation>Zoom arrière</translation>
        </message>
        <message id="TfrmHTMLReport.acZoomIn">
            <source>Zoom In</source>
            <translation>Zoom avant</translation>
        </message>
        <message id="TfrmHTMLReport.tbZoom.Hint">
            <source>Zoom</source>
            <translation>Zoom</translation>
        </message>
        <message id="TfrmHTMLReport.txtPageFit">
            <source>Page Fit</source>
            <translation>Page entière</translation>
        </message>
        <message id="TfrmHTMLReport.txtPageWidth">
            <source>Page Width</source>
            <translation>Largeur de page</translation>
        </message>
        <message id="TfrmHTMLReport.acExport">
            <source>Export to PDF</source>
            <translation>Exporter en PDF</translation>
        </message>
        <message id="TfrmHTMLReport.acViewContent">
            <source>Content</source>
            <translation>Contenu</translation>
        </message>
        <message id="TfrmHTMLReport.acViewLayout">
            <source>Layout</source>
            <translation>Mise en page</translation>
        </message>
    </context>
    <context>
        <name>TfrmIgnoreSites</name>
        <message id="TfrmIgnoreSites.Caption">
            <source>Edit List</source>
            <translation>Modifier la liste</translation>
        </message>
        <message id="TfrmIgnoreSites.acAdd">
            <source>Add</source>
            <translation>Ajouter</translation>
        </message>
        <message id="TfrmIgnoreSites.acReplace">
            <source>Replace</source>
            <translation>Remplacer</translation>
        </message>
        <message id="TfrmIgnoreSites.acDelete">
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message id="TfrmIgnoreSites.acClear">
            <source>Clear</source>
            <translation>Vider</translation>
        </message>
        <message id="TfrmIgnoreSites.acLoadFromFile">
            <source>Load from file</source>
            <translation>Charger depuis un fichier</translation>
        </message>
        <message id="TfrmIgnoreSites.acSaveToFile">
            <source>Save to file</source>
            <translation>Enregistrer dans un fichier</translation>
        </message>
        <message id="TfrmIgnoreSites.btnOk">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmIgnoreSites.bbnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message id="TfrmIgnoreSites.IDS_Filter">
            <source>Text Files (*.txt *.dat);;Any Files (*)</source>
            <translation>Fichiers texte (*.txt *.dat);;Tous les fichiers (*)</translation>
        </message>
    </context>
    <context>
        <name>TfrmImageLstEditor</name>
        <message id="TfrmImageLstEditor.Caption">
            <source>Select icon</source>
            <translation>Sélectionner une icône</translation>
        </message>
        <message id="TfrmImageLstEditor.TabSheetXP1">
            <source>Standard</source>
            <translation>Standard</translation>
        </message>
        <message id="TfrmImageLstEditor.TabSheetXP2">
            <source>Custom</source>
            <translation>Personnalisé</translation>
        </message>
        <message id="TfrmImageLstEditor.btnAdd">
            <source>Import</source>
            <translation>Importer</translation>
        </message>
        <message id="TfrmImageLstEditor.btnExport">
            <source>Export</source>
            <translation>Exporter</translation>
        </message>
        <message id="TfrmImageLstEditor.btnDelete">
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message id="TfrmImageLstEditor.btnClear">
            <source>Clear</source>
            <translation>Vider</translation>
        </message>
        <message id="TfrmImageLstEditor.Label1">
            <source>View Size:</source>
            <translation>Taille d'affichage :</translation>
        </message>
        <message id="TfrmImageLstEditor.IDS_Large">
            <source>Large</source>
            <translation>Grandes</translation>
        </message>
        <message id="TfrmImageLstEditor.IDS_Small">
            <source>Small</source>
            <translation>Petites</translation>
        </message>
        <message id="TfrmImageLstEditor.bbnOk">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmImageLstEditor.bbnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message id="TfrmImageLstEditor.mifromFiles">
            <source>from Files</source>
            <translation>depuis des fichiers</translation>
        </message>
        <message id="TfrmImageLstEditor.fromLibrary1">
            <source>from Cache</source>
            <translation>depuis le cache</translation>
        </message>
        <message id="TfrmImageLstEditor.fromURL1">
            <source>from URL</source>
            <translation>depuis une URL</translation>
        </message>
        <message id="TfrmImageLstEditor.fromFile1">
            <source>Icons</source>
            <translation>Icônes</translation>
        </message>
        <message id="TfrmImageLstEditor.miExportall">
            <source>Export all</source>
            <translation>Tout exporter</translation>
        </message>
        <message id="TfrmImageLstEditor.miExportselected">
            <source>Export selected</source>
            <translation>Exporter la sélection</translation>
        </message>
        <message id="TfrmImageLstEditor.IDS_3">
            <source>Error updating image on server.</source>
            <translation>Erreur lors de la mise à jour de l'image sur le serveur.</translation>
        </message>
        <message id="TfrmImageLstEditor.IDS_7">
            <source>Are you sure you want to delete the selected icon?</source>
            <translation>Voulez-vous vraiment supprimer l'icône sélectionnée ?</translation>
        </message>
        <message id="TfrmImageLstEditor.IDS_8">
            <source>Are you sure you want to delete all custom icons?</source>
            <translation>Voulez-vous vraiment supprimer toutes les icônes personnalisées ?</translation>
        </message>
        <message id="TfrmImageLstEditor.IDS_10">
            <source>Error downloading URL.</source>
            <translation>Erreur lors du téléchargement de l'URL.</translation>
        </message>
        <message id="TfrmImageLstEditor.IDS_13">
            <source>Retrieve Icon</source>
            <translation>Récupérer l'icône</translation>
        </message>
        <message id="TfrmImageLstEditor.IDS_14">
            <source>Enter URL:</source>
            <translation>Saisissez l'URL :</translation>
        </message>
    </context>
    <context>
        <name>TfrmImportWizard</name>
        <message id="TfrmImportWizard.Caption">
            <source>Import wizard</source>
            <translation>Assistant d'importation</translation>
        </message>
        <message id="TfrmImportWizard.lblWelcome">
            <source>Welcome to the import wizard.</source>
            <translation>Bienvenue dans l'assistant d'importation.</translation>
        </message>
        <message id="TfrmImportWizard.lblWelcomeText">
            <source>This Wizard helps you to import data from an external file.</source>
            <translation>Cet assistant vous aide à importer des données d'un fichier externe.</translation>
        </message>
        <message id="TfrmImportWizard.lblFormat">
            <source>Import format:</source>
            <translation>Format d'importation :</translation>
        </message>
        <message id="TfrmImportWizard.lblSource">
            <source>Source file:</source>
            <translation>Fichier source :</translation>
        </message>
        <message id="TfrmImportWizard.btnBrowse">
            <source>Browse...</source>
            <translation>Parcourir...</translation>
        </message>
        <message id="TfrmImportWizard.lblGroup">
            <source>Target folder:</source>
            <translation>Dossier cible :</translation>
        </message>
        <message id="TfrmImportWizard.chkSkipDuplicates">
            <source>Skip duplicates</source>
            <translation>Ignorer les doublons</translation>
        </message>
        <message id="TfrmImportWizard.lblCSVHead">
            <source>Import CSV file</source>
            <translation>Importer un fichier CSV</translation>
        </message>
        <message id="TfrmImportWizard.lblCSVText">
            <source>Specify import parameters for the selected CSV file</source>
            <translation>Indiquez les paramètres d'importation du fichier CSV choisi</translation>
        </message>
        <message id="TfrmImportWizard.lblDelimiter">
            <source>Delimiter:</source>
            <translation>Séparateur :</translation>
        </message>
        <message id="TfrmImportWizard.lblQuote">
            <source>Text qualifier:</source>
            <translation>Délimiteur de texte :</translation>
        </message>
        <message id="TfrmImportWizard.lblAvailable">
            <source>Available Fields:</source>
            <translation>Champs disponibles :</translation>
        </message>
        <message id="TfrmImportWizard.lblAssign">
            <source>Assign target and source fields:</source>
            <translation>Associer les champs cible et source :</translation>
        </message>
        <message id="TfrmImportWizard.colSource">
            <source>Source Field:</source>
            <translation>Champ source :</translation>
        </message>
        <message id="TfrmImportWizard.colTarget">
            <source>Target Field:</source>
            <translation>Champ cible :</translation>
        </message>
        <message id="TfrmImportWizard.chkFirstLine">
            <source>First line contains field names.</source>
            <translation>La première ligne contient les noms des champs.</translation>
        </message>
        <message id="TfrmImportWizard.btnClearAssign">
            <source>Clear assignments</source>
            <translation>Effacer les associations</translation>
        </message>
        <message id="TfrmImportWizard.lblFinishHead">
            <source>Wizard completed</source>
            <translation>Assistant terminé</translation>
        </message>
        <message id="TfrmImportWizard.lblResultCaption">
            <source>Import Result:</source>
            <translation>Résultat de l'importation :</translation>
        </message>
        <message id="TfrmImportWizard.lblCountCaption">
            <source>Processed entries:</source>
            <translation>Entrées traitées :</translation>
        </message>
        <message id="TfrmImportWizard.lblInsert">
            <source>Click &quot;Finish&quot; to insert the imported passwords into the current database.</source>
            <translation>Cliquez sur « Terminer » pour insérer les mots de passe importés dans la base de données actuelle.</translation>
        </message>
        <message id="TfrmImportWizard.btnBack">
            <source>&lt; &amp;Back</source>
            <translation>&lt; &amp;Précédent</translation>
        </message>
        <message id="TfrmImportWizard.btnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message id="TfrmImportWizard.IDS_0">
            <source>Do you want to quit the Wizard?</source>
            <translation>Voulez-vous quitter l'assistant ?</translation>
        </message>
        <message id="TfrmImportWizard.IDS_1">
            <source>Finish</source>
            <translation>Terminer</translation>
        </message>
        <message id="TfrmImportWizard.IDS_2">
            <source>Next &gt;</source>
            <translation>Suivant &gt;</translation>
        </message>
        <message id="TfrmImportWizard.ids_continue">
            <source>Click Next to continue.</source>
            <translation>Cliquez sur Suivant pour continuer.</translation>
        </message>
        <message id="TfrmImportWizard.ids_startimport">
            <source>Click Next to start the import.</source>
            <translation>Cliquez sur Suivant pour lancer l'importation.</translation>
        </message>
        <message id="TfrmImportWizard.ID_Import">
            <source>Import passwords...</source>
            <translation>Importer des mots de passe...</translation>
        </message>
        <message id="TfrmImportWizard.txtImported">
            <source>Passwords successfully imported!</source>
            <translation>Mots de passe importés avec succès !</translation>
        </message>
        <message id="TfrmImportWizard.IDS_410">
            <source>Not all passwords imported!</source>
            <translation>Tous les mots de passe n'ont pas été importés !</translation>
        </message>
        <message id="TfrmImportWizard.txtImportError">
            <source>Import Error</source>
            <translation>Erreur d'importation</translation>
        </message>
        <message id="TfrmImportWizard.txtFailedHead">
            <source>Import failed</source>
            <translation>Échec de l'importation</translation>
        </message>
        <message id="TfrmImportWizard.txtNothingImported">
            <source>Nothing was imported. Go back to choose another file or format, or close the wizard.</source>
            <translation>Rien n'a été importé. Revenez en arrière pour choisir un autre fichier ou un autre format, ou fermez l'assistant.</translation>
        </message>
        <message id="TfrmImportWizard.txtClose">
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message id="TfrmImportWizard.IDS_15">
            <source>Error importing passwords on server.</source>
            <translation>Erreur lors de l'importation des mots de passe sur le serveur.</translation>
        </message>
        <message id="TfrmImportWizard.txtWhereLine">
            <source>(line %d)</source>
            <translation>(ligne %d)</translation>
        </message>
        <message id="TfrmImportWizard.txtWhereElement">
            <source>(element %s)</source>
            <translation>(élément %s)</translation>
        </message>
        <message id="TfrmImportWizard.txtReading">
            <source>Reading the source file...</source>
            <translation>Lecture du fichier source...</translation>
        </message>
        <message id="TfrmImportWizard.txtNoInsertRight">
            <source>You may not add entries to the folder &quot;%s&quot;.</source>
            <translation>Vous ne pouvez pas ajouter d'entrées au dossier « %s ».</translation>
        </message>
        <message id="TfrmImportWizard.txtCannotRead">
            <source>The file %s cannot be read.</source>
            <translation>Le fichier %s ne peut pas être lu.</translation>
        </message>
        <message id="TfrmImportWizard.IDS_3">
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message id="TfrmImportWizard.IDS_4">
            <source>Importance</source>
            <translation>Importance</translation>
        </message>
        <message id="TfrmImportWizard.IDS_5">
            <source>Password</source>
            <translation>Mot de passe</translation>
        </message>
        <message id="TfrmImportWizard.IDS_6">
            <source>Last modified</source>
            <translation>Dernière modification</translation>
        </message>
        <message id="TfrmImportWizard.IDS_7">
            <source>Expiry Date</source>
            <translation>Date d'expiration</translation>
        </message>
        <message id="TfrmImportWizard.IDS_8">
            <source>User Name</source>
            <translation>Nom d'utilisateur</translation>
        </message>
        <message id="TfrmImportWizard.IDS_9">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmImportWizard.IDS_10">
            <source>Comments</source>
            <translation>Commentaires</translation>
        </message>
        <message id="TfrmImportWizard.IDS_11">
            <source>Category</source>
            <translation>Catégorie</translation>
        </message>
        <message id="TfrmImportWizard.IDS_13">
            <source>High</source>
            <translation>Haute</translation>
        </message>
        <message id="TfrmImportWizard.IDS_14">
            <source>Low</source>
            <translation>Basse</translation>
        </message>
    </context>
    <context>
        <name>TfrmInternetDlg</name>
        <message id="TfrmInternetDlg.IDS_20">
            <source>Uploading file. Please wait...</source>
            <translation>Envoi du fichier. Veuillez patienter...</translation>
        </message>
        <message id="TfrmInternetDlg.IDS_21">
            <source>Downloading file. Please wait...</source>
            <translation>Téléchargement du fichier. Veuillez patienter...</translation>
        </message>
        <message id="TfrmInternetDlg.txtListError">
            <source>Error listing directory on server.</source>
            <translation>Erreur lors de la lecture du dossier sur le serveur.</translation>
        </message>
        <message id="TfrmInternetDlg.txtHostKeyChanged">
            <source>Host fingerprint has changed! Do you still want to connect?</source>
            <translation>L'empreinte du serveur a changé ! Voulez-vous quand même vous connecter ?</translation>
        </message>
        <message id="TfrmInternetDlg.txtInternet1">
            <source>The database on the server was downloaded by IP %s. The log file indicates that it was NOT downloaded by your computer!</source>
            <translation>La base de données du serveur a été téléchargée par l'IP %s. Le fichier journal indique qu'elle n'a PAS été téléchargée par votre ordinateur !</translation>
        </message>
        <message id="TfrmInternetDlg.txtInternet2">
            <source>The database on the server was downloaded by IP %s. The log file indicates that it was NOT downloaded by your computer! Are you sure you want to upload the file?</source>
            <translation>La base de données du serveur a été téléchargée par l'IP %s. Le fichier journal indique qu'elle n'a PAS été téléchargée par votre ordinateur ! Voulez-vous vraiment envoyer le fichier ?</translation>
        </message>
        <message id="TfrmInternetDlg.txtInternet3">
            <source>NOTE: Please make sure NOT to share &quot;Internet files&quot; with multiple users. It was not designed as multi-user environment. If you do share a database with multiple users, your changes may be lost when another user overwrites the file.</source>
            <translation>REMARQUE : veillez à NE PAS partager les &quot;fichiers Internet&quot; entre plusieurs utilisateurs. Ils ne sont pas conçus pour un usage multi-utilisateur. Si vous partagez une base de données avec plusieurs utilisateurs, vos modifications peuvent être perdues lorsqu'un autre utilisateur écrase le fichier.</translation>
        </message>
        <message id="TfrmInternetDlg.txtOpenReadOnly">
            <source>Open read-only</source>
            <translation>Ouvrir en lecture seule</translation>
        </message>
        <message id="TfrmInternetDlg.txtTakeOver">
            <source>Open and take over</source>
            <translation>Ouvrir et reprendre</translation>
        </message>
    </context>
    <context>
        <name>TfrmInternetProfile</name>
        <message id="TfrmInternetProfile.Caption">
            <source>Internet server profile</source>
            <translation>Profil de serveur Internet</translation>
        </message>
        <message id="TfrmInternetProfile.lblService">
            <source>Service:</source>
            <translation>Service :</translation>
        </message>
        <message id="TfrmInternetProfile.lblProtocol">
            <source>Protocol:</source>
            <translation>Protocole :</translation>
        </message>
        <message id="TfrmInternetProfile.lblHost">
            <source>Address:</source>
            <translation>Adresse :</translation>
        </message>
        <message id="TfrmInternetProfile.lblPort">
            <source>Port:</source>
            <translation>Port :</translation>
        </message>
        <message id="TfrmInternetProfile.lblPath">
            <source>Path:</source>
            <translation>Chemin :</translation>
        </message>
        <message id="TfrmInternetProfile.lblUserName">
            <source>Username:</source>
            <translation>Nom d'utilisateur :</translation>
        </message>
        <message id="TfrmInternetProfile.lblPassword">
            <source>Password:</source>
            <translation>Mot de passe :</translation>
        </message>
        <message id="TfrmInternetProfile.chkPassive">
            <source>Passive</source>
            <translation>Passif</translation>
        </message>
        <message id="TfrmInternetProfile.btnAdvanced">
            <source>Advanced...</source>
            <translation>Avancé...</translation>
        </message>
        <message id="TfrmInternetProfile.edtHost.Hint">
            <source>for ex.: ftp.myserver.com</source>
            <translation>par ex. : ftp.monserveur.fr</translation>
        </message>
        <message id="TfrmInternetProfile.edtPath.Hint">
            <source>for ex.: /Norvane/</source>
            <translation>par ex. : /Norvane/</translation>
        </message>
        <message id="TfrmInternetProfile.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmInternetProfile.btnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>TfrmMultipleObjects</name>
        <message id="TfrmMultipleObjects.Caption">
            <source>Multiple Objects Properties</source>
            <translation>Propriétés de plusieurs objets</translation>
        </message>
        <message id="TfrmMultipleObjects.tsGeneral">
            <source>General</source>
            <translation>Général</translation>
        </message>
        <message id="TfrmMultipleObjects.lblTypeCaption">
            <source>Type:</source>
            <translation>Type :</translation>
        </message>
        <message id="TfrmMultipleObjects.lblLocationCaption">
            <source>Location:</source>
            <translation>Emplacement :</translation>
        </message>
        <message id="TfrmMultipleObjects.lblCategory">
            <source>Category:</source>
            <translation>Catégorie :</translation>
        </message>
        <message id="TfrmMultipleObjects.btnSelCat">
            <source>Select...</source>
            <translation>Sélectionner...</translation>
        </message>
        <message id="TfrmMultipleObjects.lblImportance">
            <source>Importance:</source>
            <translation>Importance :</translation>
        </message>
        <message id="TfrmMultipleObjects.lblComment">
            <source>Comment:</source>
            <translation>Commentaire :</translation>
        </message>
        <message id="TfrmMultipleObjects.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmMultipleObjects.btnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message id="TfrmMultipleObjects.IDS_High">
            <source>High</source>
            <translation>Haute</translation>
        </message>
        <message id="TfrmMultipleObjects.IDS_Medium">
            <source>Medium</source>
            <translation>Moyenne</translation>
        </message>
        <message id="TfrmMultipleObjects.IDS_Low">
            <source>Low</source>
            <translation>Basse</translation>
        </message>
        <message id="TfrmMultipleObjects.IDS_1a">
            <source>Error locking the item.</source>
            <translation>Erreur lors du verrouillage de l'élément.</translation>
        </message>
        <message id="TfrmMultipleObjects.IDS_3a">
            <source>Error updating item on server.</source>
            <translation>Erreur lors de la mise à jour de l'élément sur le serveur.</translation>
        </message>
        <message id="TfrmMultipleObjects.IDS_5">
            <source>%d objects</source>
            <translation>%d objets</translation>
        </message>
        <message id="TfrmMultipleObjects.IDS_6">
            <source>All of the type %s</source>
            <translation>Tous du type %s</translation>
        </message>
        <message id="TfrmMultipleObjects.strSMultipleTypes">
            <source>Multiple types</source>
            <translation>Plusieurs types</translation>
        </message>
        <message id="TfrmMultipleObjects.strSMultipleCategories">
            <source>Multiple categories</source>
            <translation>Plusieurs catégories</translation>
        </message>
        <message id="TfrmMultipleObjects.strSMultipleImportances">
            <source>Multiple importances</source>
            <translation>Plusieurs importances</translation>
        </message>
        <message id="TfrmMultipleObjects.strSMultipleComments">
            <source>Multiple comments</source>
            <translation>Plusieurs commentaires</translation>
        </message>
        <message id="TfrmMultipleObjects.IDS_2">
            <source>Edit Categories</source>
            <translation>Modifier les catégories</translation>
        </message>
        <message id="TfrmMultipleObjects.IDS_3">
            <source>Categories</source>
            <translation>Catégories</translation>
        </message>
    </context>
    <context>
        <name>TfrmNewFile</name>
        <message id="TfrmNewFile.Caption">
            <source>New Database</source>
            <translation>Nouvelle base de données</translation>
        </message>
        <message id="TfrmNewFile.lblInstruction">
            <source>Specify settings for the new database.</source>
            <translation>Définissez les paramètres de la nouvelle base de données.</translation>
        </message>
        <message id="TfrmNewFile.lblListName">
            <source>Database name:</source>
            <translation>Nom de la base de données :</translation>
        </message>
        <message id="TfrmNewFile.lblAuthenticationType">
            <source>Authentication by:</source>
            <translation>Authentification par :</translation>
        </message>
        <message id="TfrmNewFile.atPasswordOnly">
            <source>Master password</source>
            <translation>Mot de passe principal</translation>
        </message>
        <message id="TfrmNewFile.atPasswordAndExtKey">
            <source>Master password and key file</source>
            <translation>Mot de passe principal et fichier clé</translation>
        </message>
        <message id="TfrmNewFile.atExtKeyOnly">
            <source>Key file</source>
            <translation>Fichier clé</translation>
        </message>
        <message id="TfrmNewFile.lblEnterPassword">
            <source>Master password:</source>
            <translation>Mot de passe principal :</translation>
        </message>
        <message id="TfrmNewFile.sbnEnterPassword.Hint">
            <source>Show/Hide Password</source>
            <translation>Afficher/masquer le mot de passe</translation>
        </message>
        <message id="TfrmNewFile.btnEasyPassword.Hint">
            <source>Generate master password</source>
            <translation>Générer un mot de passe principal</translation>
        </message>
        <message id="TfrmNewFile.lblRetypePassword">
            <source>Re-enter master password:</source>
            <translation>Confirmez le mot de passe principal :</translation>
        </message>
        <message id="TfrmNewFile.lblExtKeyFile">
            <source>Key file:</source>
            <translation>Fichier clé :</translation>
        </message>
        <message id="TfrmNewFile.btnExtKeyFile.Hint">
            <source>Open key file</source>
            <translation>Ouvrir un fichier clé</translation>
        </message>
        <message id="TfrmNewFile.btnExtKeyGenerate.Hint">
            <source>Generate key file</source>
            <translation>Générer un fichier clé</translation>
        </message>
        <message id="TfrmNewFile.OpenKeyDialog.Filter">
            <source>Key files (*.nvk)|*.nvk|All files (*.*)|*.*</source>
            <translation>Fichiers clés (*.nvk)|*.nvk|Tous les fichiers (*.*)|*.*</translation>
        </message>
        <message id="TfrmNewFile.lblComments">
            <source>Comment:</source>
            <translation>Commentaire :</translation>
        </message>
        <message id="TfrmNewFile.lblHint">
            <source>Hint for master password:</source>
            <translation>Indice du mot de passe principal :</translation>
        </message>
        <message id="TfrmNewFile.chkAdvancedEncryption">
            <source>Advanced encryption</source>
            <translation>Chiffrement avancé</translation>
        </message>
        <message id="TfrmNewFile.IDS_5">
            <source>Hide virtual keyboard</source>
            <translation>Masquer le clavier virtuel</translation>
        </message>
        <message id="TfrmNewFile.IDS_6">
            <source>Show virtual keyboard</source>
            <translation>Afficher le clavier virtuel</translation>
        </message>
        <message id="TfrmNewFile.bbnOk">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmNewFile.bbnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message id="TfrmNewFile.ids_Warning">
            <source>Warning!</source>
            <translation>Attention !</translation>
        </message>
        <message id="TfrmNewFile.txtNoNameFile">
            <source>Please enter a file name.</source>
            <translation>Veuillez saisir un nom de fichier.</translation>
        </message>
        <message id="TfrmNewFile.txtNoPassword">
            <source>Please enter a password.</source>
            <translation>Veuillez saisir un mot de passe.</translation>
        </message>
        <message id="TfrmNewFile.txtLAKNotRetyped">
            <source>The passwords do not match.</source>
            <translation>Les mots de passe ne correspondent pas.</translation>
        </message>
        <message id="TfrmNewFile.txtReplaceList">
            <source>A database with the same name already exists. Do you want to overwrite it?</source>
            <translation>Une base de données portant le même nom existe déjà. Voulez-vous la remplacer ?</translation>
        </message>
        <message id="TfrmNewFile.IDS_280">
            <source>General</source>
            <translation>Général</translation>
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
            <translation>Banque en ligne</translation>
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
            <translation>Propriétés de %s</translation>
        </message>
        <message id="TfrmNewModPasswd.txtReadOnly">
            <source>[Read Only]</source>
            <translation>[Lecture seule]</translation>
        </message>
        <message id="TfrmNewModPasswd.txtNewPassword">
            <source>New entry</source>
            <translation>Nouvelle entrée</translation>
        </message>
        <message id="TfrmNewModPasswd.ids_Warning">
            <source>Warning</source>
            <translation>Avertissement</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_0">
            <source>Please enter description for the entry.</source>
            <translation>Veuillez saisir une description pour l'entrée.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_111">
            <source>Please enter a text.</source>
            <translation>Veuillez saisir un texte.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_82">
            <source>Another entry with the same URL and user name already exists in the database. 
Do you really want to create the new entry?</source>
            <translation>Une autre entrée avec la même URL et le même nom d'utilisateur existe déjà dans la base de données. 
Voulez-vous vraiment créer la nouvelle entrée ?</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_107">
            <source>Could not create the entry on server. Please refresh the view or reconnect to server.</source>
            <translation>Impossible de créer l'entrée sur le serveur. Veuillez actualiser l'affichage ou vous reconnecter au serveur.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_102">
            <source>The entry has been modified. Are you sure you want to discard the changes?</source>
            <translation>L'entrée a été modifiée. Voulez-vous vraiment abandonner les modifications ?</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_1a">
            <source>Error locking the item.</source>
            <translation>Erreur lors du verrouillage de l'élément.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_22">
            <source>&lt;Default Browser&gt;</source>
            <translation>&lt;Navigateur par défaut&gt;</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_5A">
            <source>Hide virtual keyboard</source>
            <translation>Masquer le clavier virtuel</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_6A">
            <source>Show virtual keyboard</source>
            <translation>Afficher le clavier virtuel</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_86">
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_87">
            <source>User</source>
            <translation>Utilisateur</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_88">
            <source>Password</source>
            <translation>Mot de passe</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_89">
            <source>Default URL/File</source>
            <translation>URL/fichier par défaut</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_105">
            <source>Computer:</source>
            <translation>Ordinateur :</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_117">
            <source>Command line</source>
            <translation>Ligne de commande</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_95">
            <source>Expires</source>
            <translation>Expire</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_96">
            <source>Comments</source>
            <translation>Commentaires</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_103">
            <source>Expires on</source>
            <translation>Expire le</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_90">
            <source>Category</source>
            <translation>Catégorie</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_108">
            <source>Content</source>
            <translation>Contenu</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_109">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_134">
            <source>Key file</source>
            <translation>Fichier de clé</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_135">
            <source>Key password</source>
            <translation>Mot de passe de la clé</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_11">
            <source>Never</source>
            <translation>Jamais</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_85">
            <source>Extend</source>
            <translation>Prolonger</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_116">
            <source>Change icon</source>
            <translation>Changer l'icône</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_118">
            <source>Generate</source>
            <translation>Générer</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_119">
            <source>Open in browser</source>
            <translation>Ouvrir dans le navigateur</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_39">
            <source>%d differences</source>
            <translation>%d différences</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_123">
            <source>N/A</source>
            <translation>N/D</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_100">
            <source>%d characters</source>
            <translation>%d caractères</translation>
        </message>
        <message id="TfrmNewModPasswd.strSCategory">
            <source>Category:</source>
            <translation>Catégorie :</translation>
        </message>
        <message id="TfrmNewModPasswd.strSImportance">
            <source>Importance:</source>
            <translation>Importance :</translation>
        </message>
        <message id="TfrmNewModPasswd.strSHigh">
            <source>High</source>
            <translation>Haute</translation>
        </message>
        <message id="TfrmNewModPasswd.strSMedium">
            <source>Medium</source>
            <translation>Moyenne</translation>
        </message>
        <message id="TfrmNewModPasswd.strSLow">
            <source>Low</source>
            <translation>Basse</translation>
        </message>
        <message id="TfrmNewModPasswd.strSUsername">
            <source>User name</source>
            <translation>Nom d'utilisateur</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_Day1">
            <source>1 day</source>
            <translation>1 jour</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_Day5">
            <source>5 days</source>
            <translation>5 jours</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_Week1">
            <source>1 week</source>
            <translation>1 semaine</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_Week2">
            <source>2 weeks</source>
            <translation>2 semaines</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_Month1">
            <source>1 month</source>
            <translation>1 mois</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_Month3">
            <source>3 months</source>
            <translation>3 mois</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_Month6">
            <source>6 months</source>
            <translation>6 mois</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_Year1">
            <source>1 year</source>
            <translation>1 an</translation>
        </message>
        <message id="TfrmNewModPasswd.tsGeneral">
            <source>General</source>
            <translation>Général</translation>
        </message>
        <message id="TfrmNewModPasswd.tsAdditional">
            <source>Additional</source>
            <translation>Supplémentaire</translation>
        </message>
        <message id="TfrmNewModPasswd.tsURLs">
            <source>URLs</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmNewModPasswd.tsFields">
            <source>Custom fields</source>
            <translation>Champs personnalisés</translation>
        </message>
        <message id="TfrmNewModPasswd.tsTANs">
            <source>TANs</source>
            <translation>TAN</translation>
        </message>
        <message id="TfrmNewModPasswd.tsAttachments">
            <source>Attachments</source>
            <translation>Pièces jointes</translation>
        </message>
        <message id="TfrmNewModPasswd.tsEncryptedFile">
            <source>Files</source>
            <translation>Fichiers</translation>
        </message>
        <message id="TfrmNewModPasswd.tsHistory">
            <source>History</source>
            <translation>Historique</translation>
        </message>
        <message id="TfrmNewModPasswd.tsConditional">
            <source>Conditional access</source>
            <translation>Accès conditionnel</translation>
        </message>
        <message id="TfrmNewModPasswd.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmNewModPasswd.btnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message id="TfrmNewModPasswd.lblVKbd">
            <source>Show virtual keyboard</source>
            <translation>Afficher le clavier virtuel</translation>
        </message>
        <message id="TfrmNewModPasswd.chkSecondEye">
            <source>Use a second password</source>
            <translation>Utiliser un second mot de passe</translation>
        </message>
        <message id="TfrmNewModPasswd.btnSecondEye">
            <source>Change second password</source>
            <translation>Changer le second mot de passe</translation>
        </message>
        <message id="TfrmNewModPasswd.lblParamStr">
            <source>Command line parameters:</source>
            <translation>Paramètres de ligne de commande :</translation>
        </message>
        <message id="TfrmNewModPasswd.ckbAutoComplete">
            <source>Auto-complete sequence:</source>
            <translation>Séquence de saisie automatique :</translation>
        </message>
        <message id="TfrmNewModPasswd.btnCompose">
            <source>Compose</source>
            <translation>Composer</translation>
        </message>
        <message id="TfrmNewModPasswd.lblACM">
            <source>Auto-complete method:</source>
            <translation>Méthode de saisie automatique :</translation>
        </message>
        <message id="TfrmNewModPasswd.Label4">
            <source>Browser:</source>
            <translation>Navigateur :</translation>
        </message>
        <message id="TfrmNewModPasswd.chkDoAddon">
            <source>Use entry with browser add-ons</source>
            <translation>Utiliser l'entrée avec les modules du navigateur</translation>
        </message>
        <message id="TfrmNewModPasswd.chkSafeMode">
            <source>Protected sign-on in the embedded browser</source>
            <translation>Connexion protégée dans le navigateur intégré</translation>
        </message>
        <message id="TfrmNewModPasswd.chkMarkAsSafe">
            <source>No password policies for this entry</source>
            <translation>Aucune règle de mot de passe pour cette entrée</translation>
        </message>
        <message id="TfrmNewModPasswd.btnWebFormData">
            <source>Web form data...</source>
            <translation>Données du formulaire web...</translation>
        </message>
        <message id="TfrmNewModPasswd.lblSecret">
            <source>2FA Secret:</source>
            <translation>Secret 2FA :</translation>
        </message>
        <message id="TfrmNewModPasswd.lblTOTP">
            <source>TOTP:</source>
            <translation>TOTP :</translation>
        </message>
        <message id="TfrmNewModPasswd.ACM0">
            <source>Use global settings</source>
            <translation>Utiliser les paramètres globaux</translation>
        </message>
        <message id="TfrmNewModPasswd.ACM1">
            <source>Clipboard I - Paste with Shift+Ins</source>
            <translation>Presse-papiers I - Coller avec Maj+Inser</translation>
        </message>
        <message id="TfrmNewModPasswd.ACM2">
            <source>Clipboard II - Paste with Ctrl+V</source>
            <translation>Presse-papiers II - Coller avec Ctrl+V</translation>
        </message>
        <message id="TfrmNewModPasswd.ACM3">
            <source>Keyboard input simulation</source>
            <translation>Simulation de saisie au clavier</translation>
        </message>
        <message id="TfrmNewModPasswd.ACM4">
            <source>Multi-Channel Obfuscation</source>
            <translation>Brouillage multicanal</translation>
        </message>
        <message id="TfrmNewModPasswd.ACM5">
            <source>Windows Messaging I</source>
            <translation>Windows Messaging I</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_112">
            <source>Warning: old key will be replaced!</source>
            <translation>Attention : l'ancienne clé sera remplacée !</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_113">
            <source>Enter a new key for 2-Factor Authentication:</source>
            <translation>Saisissez une nouvelle clé pour l'authentification à deux facteurs :</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_97">
            <source>Remove</source>
            <translation>Supprimer</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_98">
            <source>Remove Second Password</source>
            <translation>Supprimer le second mot de passe</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_99">
            <source>The Second Password is used to prevent uncontrolled access to sensitive information of this Entry. If you remove your Second Password, this Entry will be accessible in normal mode.</source>
            <translation>Le second mot de passe empêche l'accès incontrôlé aux informations sensibles de cette entrée. Si vous le supprimez, cette entrée sera accessible en mode normal.</translation>
        </message>
        <message id="TfrmNewModPasswd.lblAssociatedURLs">
            <source>Associate the entry with following URLs and Templates:</source>
            <translation>Associer l'entrée aux URL et modèles suivants :</translation>
        </message>
        <message id="TfrmNewModPasswd.acAddURL">
            <source>Add</source>
            <translation>Ajouter</translation>
        </message>
        <message id="TfrmNewModPasswd.acDeleteURL">
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message id="TfrmNewModPasswd.acClearURLs">
            <source>Clear</source>
            <translation>Vider</translation>
        </message>
        <message id="TfrmNewModPasswd.colName">
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message id="TfrmNewModPasswd.colValue">
            <source>Value</source>
            <translation>Valeur</translation>
        </message>
        <message id="TfrmNewModPasswd.acAddField">
            <source>Add field</source>
            <translation>Ajouter un champ</translation>
        </message>
        <message id="TfrmNewModPasswd.acEDitField">
            <source>Edit field</source>
            <translation>Modifier le champ</translation>
        </message>
        <message id="TfrmNewModPasswd.acDeleteField">
            <source>Delete field</source>
            <translation>Supprimer le champ</translation>
        </message>
        <message id="TfrmNewModPasswd.acFieldUp">
            <source>Move up</source>
            <translation>Monter</translation>
        </message>
        <message id="TfrmNewModPasswd.acFieldDown">
            <source>Move down</source>
            <translation>Descendre</translation>
        </message>
        <message id="TfrmNewModPasswd.btnMask">
            <source>Mask values</source>
            <translation>Masquer les valeurs</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_8">
            <source>New field</source>
            <translation>Nouveau champ</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_4">
            <source>This will delete the selected custom field (%s). Continue?</source>
            <translation>Le champ personnalisé sélectionné (%s) sera supprimé. Continuer ?</translation>
        </message>
        <message id="TfrmNewModPasswd.colNo">
            <source>No:</source>
            <translation>N° :</translation>
        </message>
        <message id="TfrmNewModPasswd.colUsedOn">
            <source>Used On</source>
            <translation>Utilisé le</translation>
        </message>
        <message id="TfrmNewModPasswd.colAmount">
            <source>Amount</source>
            <translation>Montant</translation>
        </message>
        <message id="TfrmNewModPasswd.colCCode">
            <source>Confirmation Code</source>
            <translation>Code de confirmation</translation>
        </message>
        <message id="TfrmNewModPasswd.colComment">
            <source>Comment</source>
            <translation>Commentaire</translation>
        </message>
        <message id="TfrmNewModPasswd.acAddTAN">
            <source>Add TAN</source>
            <translation>Ajouter un TAN</translation>
        </message>
        <message id="TfrmNewModPasswd.acEditTAN">
            <source>Edit TAN</source>
            <translation>Modifier le TAN</translation>
        </message>
        <message id="TfrmNewModPasswd.acDeleteTAN">
            <source>Delete TAN</source>
            <translation>Supprimer le TAN</translation>
        </message>
        <message id="TfrmNewModPasswd.acMarkAsUsed">
            <source>Mark TAN as used</source>
            <translation>Marquer le TAN comme utilisé</translation>
        </message>
        <message id="TfrmNewModPasswd.acMarkAsUnused">
            <source>Mark TAN as unused</source>
            <translation>Marquer le TAN comme non utilisé</translation>
        </message>
        <message id="TfrmNewModPasswd.acImportTANs">
            <source>Import TANs</source>
            <translation>Importer des TAN</translation>
        </message>
        <message id="TfrmNewModPasswd.acExportTANs">
            <source>Export TANs</source>
            <translation>Exporter les TAN</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_17">
            <source>Are you sure you want to delete the selected TAN(s)</source>
            <translation>Voulez-vous vraiment supprimer le(s) TAN sélectionné(s)</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_40">
            <source>List too long</source>
            <translation>Liste trop longue</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_41">
            <source>Line too long</source>
            <translation>Ligne trop longue</translation>
        </message>
        <message id="TfrmNewModPasswd.FilterCSV">
            <source>CSV files (*.csv)</source>
            <translation>Fichiers CSV (*.csv)</translation>
        </message>
        <message id="TfrmNewModPasswd.FilterTXT">
            <source>TAN lists (*.txt)</source>
            <translation>Listes de TAN (*.txt)</translation>
        </message>
        <message id="TfrmNewModPasswd.FilterXML">
            <source>XML files (*.xml)</source>
            <translation>Fichiers XML (*.xml)</translation>
        </message>
        <message id="TfrmNewModPasswd.FilterAll">
            <source>All files (*)</source>
            <translation>Tous les fichiers (*)</translation>
        </message>
        <message id="TfrmNewModPasswd.colPath">
            <source>Path on Disk</source>
            <translation>Chemin sur le disque</translation>
        </message>
        <message id="TfrmNewModPasswd.colModified">
            <source>Last modified</source>
            <translation>Dernière modification</translation>
        </message>
        <message id="TfrmNewModPasswd.colSize">
            <source>Size</source>
            <translation>Taille</translation>
        </message>
        <message id="TfrmNewModPasswd.acAddEntry">
            <source>Add attachment</source>
            <translation>Ajouter une pièce jointe</translation>
        </message>
        <message id="TfrmNewModPasswd.acDeleteEntry">
            <source>Delete attachment</source>
            <translation>Supprimer la pièce jointe</translation>
        </message>
        <message id="TfrmNewModPasswd.acEraseFile">
            <source>Delete from Disk</source>
            <translation>Supprimer du disque</translation>
        </message>
        <message id="TfrmNewModPasswd.acSaveToFile">
            <source>Extract to Disk</source>
            <translation>Extraire sur le disque</translation>
        </message>
        <message id="TfrmNewModPasswd.acOpenEntry">
            <source>Open with default program</source>
            <translation>Ouvrir avec le programme par défaut</translation>
        </message>
        <message id="TfrmNewModPasswd.acOpenInternal">
            <source>Open with Internal Viewer</source>
            <translation>Ouvrir avec la visionneuse interne</translation>
        </message>
        <message id="TfrmNewModPasswd.acEncFileAdd">
            <source>Add file</source>
            <translation>Ajouter un fichier</translation>
        </message>
        <message id="TfrmNewModPasswd.acEncFileDelete">
            <source>Delete file</source>
            <translation>Retirer le fichier</translation>
        </message>
        <message id="TfrmNewModPasswd.acEncFileDecrypt">
            <source>Decrypt file</source>
            <translation>Déchiffrer le fichier</translation>
        </message>
        <message id="TfrmNewModPasswd.FilterEncrypted">
            <source>Encrypted Files (*.pwde *.pwdz)</source>
            <translation>Fichiers chiffrés (*.pwde *.pwdz)</translation>
        </message>
        <message id="TfrmNewModPasswd.FilterSelfDecrypting">
            <source>Self-Decrypting Files (*.exe)</source>
            <translation>Fichiers auto-déchiffrables (*.exe)</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_9">
            <source>Attachments not supported on the Server anymore!Please replace them with the new entry type &quot;Document&quot;.</source>
            <translation>Les pièces jointes ne sont plus prises en charge sur le serveur ! Veuillez les remplacer par le nouveau type d'entrée « Document ».</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_23">
            <source>Attachments are deprecated and cannot exceed 250 KB in size. Please use instead of attachments the new entry type &quot;Document&quot;.</source>
            <translation>Les pièces jointes sont obsolètes et ne peuvent pas dépasser 250 Ko. Veuillez utiliser à la place le nouveau type d'entrée « Document ».</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_16">
            <source>Error loading attachment.</source>
            <translation>Erreur lors du chargement de la pièce jointe.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_18">
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_19">
            <source>Do not delete</source>
            <translation>Ne pas supprimer</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_21">
            <source>Are you sure you want to delete the selected entry?</source>
            <translation>Voulez-vous vraiment supprimer l'élément sélectionné ?</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_24">
            <source>Attachment &quot;%s&quot; will be deleted.</source>
            <translation>La pièce jointe « %s » sera supprimée.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_25">
            <source>Are you sure you want to delete the selected entries?</source>
            <translation>Voulez-vous vraiment supprimer les éléments sélectionnés ?</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_26">
            <source>%d attachments will be deleted.</source>
            <translation>%d pièces jointes seront supprimées.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_29">
            <source>Are you sure you want to delete the selected file(s) from disk?</source>
            <translation>Voulez-vous vraiment supprimer le(s) fichier(s) sélectionné(s) du disque ?</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_30">
            <source>File &quot;%s&quot; will be deleted.</source>
            <translation>Le fichier « %s » sera supprimé.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_31">
            <source>%d files will be deleted.</source>
            <translation>%d fichiers seront supprimés.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_32">
            <source>Erase from disk securely</source>
            <translation>Effacer du disque de manière sécurisée</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_33">
            <source>Error deleting file from disk.</source>
            <translation>Erreur lors de la suppression du fichier du disque.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_34">
            <source>%d files have been deleted from disk.</source>
            <translation>%d fichiers ont été supprimés du disque.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_80">
            <source>Note: This attachment is too big.Please use the new type &quot;Document&quot; to store this file.</source>
            <translation>Remarque : cette pièce jointe est trop volumineuse. Veuillez utiliser le nouveau type « Document » pour stocker ce fichier.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_SelectFolder">
            <source>Select folder to save attachments to:</source>
            <translation>Choisissez le dossier où enregistrer les pièces jointes :</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_35">
            <source>Do you want to replace the existing file &quot;%s&quot;?</source>
            <translation>Voulez-vous remplacer le fichier existant « %s » ?</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_36">
            <source>Error saving attachment.</source>
            <translation>Erreur lors de l'enregistrement de la pièce jointe.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_37">
            <source>%d attachments have been saved on disk.</source>
            <translation>%d pièces jointes ont été enregistrées sur le disque.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_48a">
            <source>Note that the extracted file(s) will remain on the disk in unprotected form!</source>
            <translation>Notez que les fichiers extraits resteront sur le disque sous forme non protégée !</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_38">
            <source>Open containing folder</source>
            <translation>Ouvrir le dossier</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_54">
            <source>Error opening the attached file.</source>
            <translation>Erreur lors de l'ouverture du fichier joint.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_58">
            <source>Replace</source>
            <translation>Remplacer</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_59">
            <source>Temporary</source>
            <translation>Temporaire</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_61">
            <source>File &quot;%s&quot; exists in the original location.</source>
            <translation>Le fichier &quot;%s&quot; existe à l'emplacement d'origine.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_61A">
            <source>Do you want to replace the existing file or open the attachment in a temporary folder?</source>
            <translation>Voulez-vous remplacer le fichier existant ou ouvrir la pièce jointe dans un dossier temporaire ?</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_10a">
            <source>Could not find an icon to download.</source>
            <translation>Impossible de trouver une icône à télécharger.</translation>
        </message>
        <message id="TfrmNewModPasswd.colVersion">
            <source>Version</source>
            <translation>Version</translation>
        </message>
        <message id="TfrmNewModPasswd.colChanges">
            <source>Changes</source>
            <translation>Modifications</translation>
        </message>
        <message id="TfrmNewModPasswd.colAuthor">
            <source>Author</source>
            <translation>Auteur</translation>
        </message>
        <message id="TfrmNewModPasswd.lblKeepHistory">
            <source>History:</source>
            <translation>Historique :</translation>
        </message>
        <message id="TfrmNewModPasswd.KeepHistory0">
            <source>Do not keep history</source>
            <translation>Ne pas conserver d'historique</translation>
        </message>
        <message id="TfrmNewModPasswd.KeepHistory1">
            <source>Keep changes history</source>
            <translation>Conserver l'historique des modifications</translation>
        </message>
        <message id="TfrmNewModPasswd.KeepHistory2">
            <source>Use global settings</source>
            <translation>Utiliser les paramètres globaux</translation>
        </message>
        <message id="TfrmNewModPasswd.acDeleteVersion">
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message id="TfrmNewModPasswd.acRestoreVersion">
            <source>Restore</source>
            <translation>Restaurer</translation>
        </message>
        <message id="TfrmNewModPasswd.acCompare">
            <source>View Differences</source>
            <translation>Afficher les différences</translation>
        </message>
        <message id="TfrmNewModPasswd.txtWanttoDelete">
            <source>Do you want to delete the selected item(s)?</source>
            <translation>Voulez-vous supprimer le(s) élément(s) sélectionné(s) ?</translation>
        </message>
        <message id="TfrmNewModPasswd.acSelectIcon">
            <source>Select Icon...</source>
            <translation>Choisir une icône...</translation>
        </message>
        <message id="TfrmNewModPasswd.acLoadIconURL">
            <source>Load from URL</source>
            <translation>Charger depuis l'URL</translation>
        </message>
        <message id="TfrmNewModPasswd.acResetIcon">
            <source>Reset Icon</source>
            <translation>Réinitialiser l'icône</translation>
        </message>
        <message id="TfrmNewModPasswd.chkShowWarning">
            <source>Show the warning message on access</source>
            <translation>Afficher le message d'avertissement lors de l'accès</translation>
        </message>
        <message id="TfrmNewModPasswd.lblWarningLevel">
            <source>Warning level:</source>
            <translation>Niveau d'avertissement :</translation>
        </message>
        <message id="TfrmNewModPasswd.rbWarningLevel1">
            <source>Informational (popup notification )</source>
            <translation>Informatif (notification contextuelle )</translation>
        </message>
        <message id="TfrmNewModPasswd.rbWarningLevel3">
            <source>Major (modal message box)</source>
            <translation>Majeur (boîte de message modale)</translation>
        </message>
        <message id="TfrmNewModPasswd.rbWarningLevel4">
            <source>Critical (modal dialog box with the verification text):</source>
            <translation>Critique (boîte de dialogue modale avec le texte de vérification) :</translation>
        </message>
        <message id="TfrmNewModPasswd.chkServerRqrd">
            <source>Allow access only while connected to the server</source>
            <translation>Autoriser l'accès uniquement lorsque connecté au serveur</translation>
        </message>
    </context>
    <context>
        <name>TfrmOldPasswords</name>
        <message id="TfrmOldPasswords.Caption">
            <source>Clean-Up Passwords</source>
            <translation>Nettoyer les mots de passe</translation>
        </message>
        <message id="TfrmOldPasswords.lblInfo">
            <source>Set the desired filter options to find required entries. Then select the corresponding entries and select the desired actions.</source>
            <translation>Définissez les options de filtre pour trouver les entrées voulues. Cochez ensuite les entrées correspondantes et choisissez les actions souhaitées.</translation>
        </message>
        <message id="TfrmOldPasswords.chkShowExpired">
            <source>Show entries expired before:</source>
            <translation>Afficher les entrées expirées avant :</translation>
        </message>
        <message id="TfrmOldPasswords.chkShowNeverUsed">
            <source>Never used entries</source>
            <translation>Entrées jamais utilisées</translation>
        </message>
        <message id="TfrmOldPasswords.chkAttachments">
            <source>With attachments, bigger than (KB):</source>
            <translation>Avec pièces jointes, de plus de (Ko) :</translation>
        </message>
        <message id="TfrmOldPasswords.chkWithHistory">
            <source>With History</source>
            <translation>Avec historique</translation>
        </message>
        <message id="TfrmOldPasswords.chkShowNotUsed">
            <source>Entries not used after:</source>
            <translation>Entrées non utilisées après :</translation>
        </message>
        <message id="TfrmOldPasswords.chkWithIcon">
            <source>With custom icon</source>
            <translation>Avec icône personnalisée</translation>
        </message>
        <message id="TfrmOldPasswords.rbAND">
            <source>AND</source>
            <translation>ET</translation>
        </message>
        <message id="TfrmOldPasswords.rbOR">
            <source>OR</source>
            <translation>OU</translation>
        </message>
        <message id="TfrmOldPasswords.chkAll">
            <source>All</source>
            <translation>Tous</translation>
        </message>
        <message id="TfrmOldPasswords.acModify">
            <source>Edit</source>
            <translation>Modifier</translation>
        </message>
        <message id="TfrmOldPasswords.acModify.Hint">
            <source>Modifies the selected password</source>
            <translation>Modifie le mot de passe sélectionné</translation>
        </message>
        <message id="TfrmOldPasswords.acDelete">
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message id="TfrmOldPasswords.acDelete.Hint">
            <source>Deletes selected item(s) from the list</source>
            <translation>Supprime le ou les éléments sélectionnés de la liste</translation>
        </message>
        <message id="TfrmOldPasswords.acDeleteAttach">
            <source>Delete Attachments</source>
            <translation>Supprimer les pièces jointes</translation>
        </message>
        <message id="TfrmOldPasswords.acDeleteAttach.Hint">
            <source>Deletes file attachments from the selected entry</source>
            <translation>Supprime les pièces jointes de l'entrée sélectionnée</translation>
        </message>
        <message id="TfrmOldPasswords.acDeleteHistory">
            <source>Delete History</source>
            <translation>Supprimer l'historique</translation>
        </message>
        <message id="TfrmOldPasswords.acDeleteHistory.Hint">
            <source>Clear history of the selected entries</source>
            <translation>Effacer l'historique des entrées sélectionnées</translation>
        </message>
        <message id="TfrmOldPasswords.acResetIcon">
            <source>Reset Icon</source>
            <translation>Réinitialiser l'icône</translation>
        </message>
        <message id="TfrmOldPasswords.acResetIcon.Hint">
            <source>Resets icon to default for the selected entries</source>
            <translation>Réinitialise l'icône par défaut des entrées sélectionnées</translation>
        </message>
        <message id="TfrmOldPasswords.acOpenURL">
            <source>Open URL</source>
            <translation>Ouvrir l'URL</translation>
        </message>
        <message id="TfrmOldPasswords.acOpenURL.Hint">
            <source>Opens associated URL or file</source>
            <translation>Ouvre l'URL ou le fichier associé</translation>
        </message>
        <message id="TfrmOldPasswords.acExport">
            <source>Export</source>
            <translation>Exporter</translation>
        </message>
        <message id="TfrmOldPasswords.acClose">
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_COL0">
            <source>!</source>
            <translation>!</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_COL1">
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_COL2">
            <source>Modified</source>
            <translation>Modifié</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_COL3">
            <source>Expires on</source>
            <translation>Expire le</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_COL4">
            <source>User name</source>
            <translation>Nom d'utilisateur</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_COL5">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_COL6">
            <source>Path</source>
            <translation>Chemin</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_COL7">
            <source>Last accessed</source>
            <translation>Dernier accès</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_COL8">
            <source>Frequency of use</source>
            <translation>Fréquence d'utilisation</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_COL9">
            <source>Attachments</source>
            <translation>Pièces jointes</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_1a">
            <source>Error locking the item.</source>
            <translation>Erreur lors du verrouillage de l'élément.</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_2">
            <source>Are you sure you want to delete all file attachments from the selected entries?</source>
            <translation>Voulez-vous vraiment supprimer toutes les pièces jointes des entrées sélectionnées ?</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_3">
            <source>Are you sure you want to delete changes history for the selected entries?</source>
            <translation>Voulez-vous vraiment supprimer l'historique des modifications des entrées sélectionnées ?</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_3a">
            <source>Error updating item on server.</source>
            <translation>Erreur lors de la mise à jour de l'élément sur le serveur.</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_4">
            <source>Are you sure you want to reset icon for the selected entries?</source>
            <translation>Voulez-vous vraiment réinitialiser l'icône des entrées sélectionnées ?</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_7">
            <source>Matching entries: %d of total %d</source>
            <translation>Entrées correspondantes : %d sur %d au total</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_8">
            <source>No matching entries found</source>
            <translation>Aucune entrée correspondante trouvée</translation>
        </message>
        <message id="TfrmOldPasswords.txtWanttoDelete">
            <source>Do you want to delete the selected item(s)?</source>
            <translation>Voulez-vous supprimer le(s) élément(s) sélectionné(s) ?</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_CouldNotDeleteObjects">
            <source>Could not delete one or more objects. Error:</source>
            <translation>Impossible de supprimer un ou plusieurs objets. Erreur :</translation>
        </message>
    </context>
    <context>
        <name>TfrmOpenPasswordFile</name>
        <message id="TfrmOpenPasswordFile.IDS_46">
            <source>Norvane has been successfully authorized!</source>
            <translation>Norvane a été autorisé avec succès !</translation>
        </message>
        <message id="TfrmOpenPasswordFile.IDS_49">
            <source>You can close this browser window and return to %s.</source>
            <translation>Vous pouvez fermer cette fenêtre du navigateur et revenir à %s.</translation>
        </message>
        <message id="TfrmOpenPasswordFile.IDS_52">
            <source>Failed to get access to the cloud storage.</source>
            <translation>L'accès au stockage en ligne a échoué.</translation>
        </message>
        <message id="TfrmOpenPasswordFile.IDS_23">
            <source>Please check your credentials and try again.</source>
            <translation>Veuillez vérifier vos identifiants et réessayer.</translation>
        </message>
        <message id="TfrmOpenPasswordFile.IDS_109">
            <source>Please use your default browser in order to authorize access of Norvane to the cloud storage.</source>
            <translation>Veuillez utiliser votre navigateur par défaut pour autoriser Norvane à accéder au stockage en ligne.</translation>
        </message>
        <message id="TfrmOpenPasswordFile.txtCloudDownload">
            <source>Downloading file. Please wait...</source>
            <translation>Téléchargement du fichier. Veuillez patienter...</translation>
        </message>
        <message id="TfrmOpenPasswordFile.txtCloudUpload">
            <source>Uploading file. Please wait...</source>
            <translation>Envoi du fichier. Veuillez patienter...</translation>
        </message>
        <message id="TfrmOpenPasswordFile.txtNoApplication">
            <source>No application registration is set for this cloud storage.</source>
            <translation>Aucun enregistrement d'application n'est défini pour ce stockage en ligne.</translation>
        </message>
        <message id="TfrmOpenPasswordFile.IDS_58">
            <source>Database Manager</source>
            <translation>Gestionnaire de bases de données</translation>
        </message>
        <message id="TfrmOpenPasswordFile.tsLocal">
            <source>Local System</source>
            <translation>Système local</translation>
        </message>
        <message id="TfrmOpenPasswordFile.tsUSB">
            <source>USB Storage Device</source>
            <translation>Périphérique de stockage USB</translation>
        </message>
        <message id="TfrmOpenPasswordFile.tsInternet">
            <source>Internet server</source>
            <translation>Serveur Internet</translation>
        </message>
        <message id="TfrmOpenPasswordFile.tsPWDServer">
            <source>Enterprise Server</source>
            <translation>Serveur d'entreprise</translation>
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
            <translation>Fichiers récents</translation>
        </message>
        <message id="TfrmOpenPasswordFile.tsBackups">
            <source>Backups</source>
            <translation>Sauvegardes</translation>
        </message>
        <message id="TfrmOpenPasswordFile.btnLocal">
            <source>Local System</source>
            <translation>Système local</translation>
        </message>
        <message id="TfrmOpenPasswordFile.btnUSB">
            <source>USB Storage Device</source>
            <translation>Périphérique USB</translation>
        </message>
        <message id="TfrmOpenPasswordFile.btnInternet">
            <source>Internet Server</source>
            <translation>Serveur Internet</translation>
        </message>
        <message id="TfrmOpenPasswordFile.btnServer">
            <source>Enterprise Server</source>
            <translation>Serveur d'entreprise</translation>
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
            <translation>Fichiers récents</translation>
        </message>
        <message id="TfrmOpenPasswordFile.SpeedButton10">
            <source>Backups</source>
            <translation>Sauvegardes</translation>
        </message>
        <message id="TfrmOpenPasswordFile.colName">
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message id="TfrmOpenPasswordFile.colModified">
            <source>Last modified</source>
            <translation>Dernière modification</translation>
        </message>
        <message id="TfrmOpenPasswordFile.colSize">
            <source>Size</source>
            <translation>Taille</translation>
        </message>
        <message id="TfrmOpenPasswordFile.colRights">
            <source>Rights</source>
            <translation>Droits</translation>
        </message>
        <message id="TfrmOpenPasswordFile.colComments">
            <source>Comments</source>
            <translation>Commentaires</translation>
        </message>
        <message id="TfrmOpenPasswordFile.colLocation">
            <source>Location</source>
            <translation>Emplacement</translation>
        </message>
        <message id="TfrmOpenPasswordFile.lblFile">
            <source>File Name:</source>
            <translation>Nom du fichier :</translation>
        </message>
        <message id="TfrmOpenPasswordFile.btnBrowseLocal">
            <source>Browse...</source>
            <translation>Parcourir...</translation>
        </message>
        <message id="TfrmOpenPasswordFile.btnOK">
            <source>Open</source>
            <translation>Ouvrir</translation>
        </message>
        <message id="TfrmOpenPasswordFile.btnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message id="TfrmOpenPasswordFile.Filter0">
            <source>Norvane Databases (*.pswe)</source>
            <translation>Bases de données Norvane (*.pswe)</translation>
        </message>
        <message id="TfrmOpenPasswordFile.Filter1">
            <source>All Norvane Databases (*.pswe, *.pswd)</source>
            <translation>Toutes les bases de données Norvane (*.pswe, *.pswd)</translation>
        </message>
        <message id="TfrmOpenPasswordFile.Filter2">
            <source>Old Norvane Files (*.pswx, *.psw8, *.psw7, *.psw6, *.psw)</source>
            <translation>Anciens fichiers Norvane (*.pswx, *.psw8, *.psw7, *.psw6, *.psw)</translation>
        </message>
        <message id="TfrmOpenPasswordFile.Filter3">
            <source>Backups (*.bckd, *.bck, *.bckx)</source>
            <translation>Sauvegardes (*.bckd, *.bck, *.bckx)</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acFileNew">
            <source>New</source>
            <translation>Nouveau</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acFileNew.Hint">
            <source>New database</source>
            <translation>Nouvelle base de données</translation>
        </message>
        <message id="TfrmOpenPasswordFile.txtNewNeedsServer">
            <source>Choose an internet server (or add one) to create a new database on it.</source>
            <translation>Choisissez un serveur Internet (ou ajoutez-en un) pour y créer une nouvelle base de données.</translation>
        </message>
        <message id="TfrmOpenPasswordFile.txtNewReadOnlyServer">
            <source>New databases cannot be created on this server: it can only be read.</source>
            <translation>Impossible de créer de nouvelles bases de données sur ce serveur : il est en lecture seule.</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acFileDelete">
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acFileRefresh">
            <source>Refresh</source>
            <translation>Actualiser</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acManageServers">
            <source>Manage servers</source>
            <translation>Gérer les serveurs</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acServerLogin">
            <source>Sign in</source>
            <translation>Se connecter</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acServerLogoff">
            <source>Sign out</source>
            <translation>Se déconnecter</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acServerModify">
            <source>Change password</source>
            <translation>Changer le mot de passe</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acRemove">
            <source>Remove</source>
            <translation>Retirer</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acRemove.Hint">
            <source>Removes the entry from MRU list</source>
            <translation>Retire l'entrée de la liste des fichiers récents</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acRemoveInvalid">
            <source>Remove invalid</source>
            <translation>Retirer les entrées non valides</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acRemoveInvalid.Hint">
            <source>Removes invalid file names from MRU list</source>
            <translation>Retire les noms de fichiers non valides de la liste des fichiers récents</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acBack.Hint">
            <source>Back</source>
            <translation>Précédent</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acForward.Hint">
            <source>Forward</source>
            <translation>Suivant</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acUp.Hint">
            <source>Level up</source>
            <translation>Niveau supérieur</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acBackUSB.Hint">
            <source>Back</source>
            <translation>Précédent</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acForwardUSB.Hint">
            <source>Forward</source>
            <translation>Suivant</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acUpUSB.Hint">
            <source>Level up</source>
            <translation>Niveau supérieur</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acServerCertificate.Hint">
            <source>View Certificate</source>
            <translation>Afficher le certificat</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acSignInSSO">
            <source>Integrated Windows Authentication</source>
            <translation>Authentification Windows intégrée</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acSignInCredentials">
            <source>Sign in with username and password</source>
            <translation>Se connecter avec le nom d'utilisateur et le mot de passe</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acSignInAzure">
            <source>Azure AD Authentication</source>
            <translation>Authentification Azure AD</translation>
        </message>
        <message id="TfrmOpenPasswordFile.chkOffline">
            <source>Offline Mode:</source>
            <translation>Mode hors ligne :</translation>
        </message>
        <message id="TfrmOpenPasswordFile.txtOffline">
            <source>[Offline]</source>
            <translation>[Hors ligne]</translation>
        </message>
        <message id="TfrmOpenPasswordFile.txtNotAvailable">
            <source>N/A</source>
            <translation>N/D</translation>
        </message>
        <message id="TfrmOpenPasswordFile.ID_NOUSB">
            <source>No removable storage device found!</source>
            <translation>Aucun périphérique de stockage amovible trouvé !</translation>
        </message>
        <message id="TfrmOpenPasswordFile.STR_7">
            <source>Delete the selected database?</source>
            <translation>Supprimer la base de données sélectionnée ?</translation>
        </message>
        <message id="TfrmOpenPasswordFile.IDS_CannotDelete">
            <source>The database is currently opened in Norvane. Close the file and try again.</source>
            <translation>La base de données est actuellement ouverte dans Norvane. Fermez le fichier et réessayez.</translation>
        </message>
        <message id="TfrmOpenPasswordFile.IDS_5">
            <source>Unable to receive the database from server. Error: %s</source>
            <translation>Impossible de recevoir la base de données du serveur. Erreur : %s</translation>
        </message>
        <message id="TfrmOpenPasswordFile.IDS_13">
            <source>No assigned databases found.</source>
            <translation>Aucune base de données attribuée trouvée.</translation>
        </message>
        <message id="TfrmOpenPasswordFile.IDS_14">
            <source>Please contact your Norvane Server administrator.</source>
            <translation>Veuillez contacter votre administrateur Norvane Server.</translation>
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
            <translation>Options</translation>
        </message>
        <message id="TfrmOptions.btnGeneral">
            <source>General</source>
            <translation>Général</translation>
        </message>
        <message id="TfrmOptions.btnActions">
            <source>Actions</source>
            <translation>Actions</translation>
        </message>
        <message id="TfrmOptions.btnHotkeys">
            <source>Hotkeys</source>
            <translation>Raccourcis</translation>
        </message>
        <message id="TfrmOptions.btnTopBar">
            <source>Top Bar</source>
            <translation>Barre supérieure</translation>
        </message>
        <message id="TfrmOptions.btnPasswords">
            <source>Passwords</source>
            <translation>Mots de passe</translation>
        </message>
        <message id="TfrmOptions.btnSave">
            <source>Save</source>
            <translation>Enregistrement</translation>
        </message>
        <message id="TfrmOptions.btnClipboard">
            <source>Clipboard</source>
            <translation>Presse-papiers</translation>
        </message>
        <message id="TfrmOptions.btnLayout">
            <source>Layout</source>
            <translation>Disposition</translation>
        </message>
        <message id="TfrmOptions.btnNetwork">
            <source>Network</source>
            <translation>Réseau</translation>
        </message>
        <message id="TfrmOptions.btnBrowsers">
            <source>Browsers</source>
            <translation>Navigateurs</translation>
        </message>
        <message id="TfrmOptions.btnWarnings">
            <source>Warnings</source>
            <translation>Avertissements</translation>
        </message>
        <message id="TfrmOptions.btnRestoreDefault">
            <source>Restore default settings</source>
            <translation>Rétablir les paramètres par défaut</translation>
        </message>
        <message id="TfrmOptions.OkBitBtn">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmOptions.CancelBitBtn">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message id="TfrmOptions.acHelp">
            <source>Help</source>
            <translation>Aide</translation>
        </message>
        <message id="TfrmOptions.IDS_0">
            <source> - Beginner Mode</source>
            <translation> - Mode débutant</translation>
        </message>
        <message id="TfrmOptions.gbPosition">
            <source>Position:</source>
            <translation>Position :</translation>
        </message>
        <message id="TfrmOptions.gbAppearance">
            <source>Appearance:</source>
            <translation>Apparence :</translation>
        </message>
        <message id="TfrmOptions.rbFloating">
            <source>Floating</source>
            <translation>Flottante</translation>
        </message>
        <message id="TfrmOptions.rbTopEdge">
            <source>Top screen edge</source>
            <translation>Bord supérieur de l'écran</translation>
        </message>
        <message id="TfrmOptions.rbBottomEdge">
            <source>Bottom screen edge</source>
            <translation>Bord inférieur de l'écran</translation>
        </message>
        <message id="TfrmOptions.chkAlwaysTopLeft">
            <source>Always top left</source>
            <translation>Toujours en haut à gauche</translation>
        </message>
        <message id="TfrmOptions.chkAlwaysOnTop">
            <source>Always on top</source>
            <translation>Toujours au premier plan</translation>
        </message>
        <message id="TfrmOptions.chkAutoHide">
            <source>Auto hide</source>
            <translation>Masquer automatiquement</translation>
        </message>
        <message id="TfrmOptions.labTopBarMonitor">
            <source>Monitor:</source>
            <translation>Écran :</translation>
        </message>
        <message id="TfrmOptions.STR_8">
            <source>Monitor #%d</source>
            <translation>Écran n° %d</translation>
        </message>
        <message id="TfrmOptions.chkShowBarCaptions">
            <source>Show bar captions</source>
            <translation>Afficher les libellés de la barre</translation>
        </message>
        <message id="TfrmOptions.rbDefaultColor">
            <source>Use theme colors</source>
            <translation>Utiliser les couleurs du thème</translation>
        </message>
        <message id="TfrmOptions.rbCustomColor">
            <source>Custom colors:</source>
            <translation>Couleurs personnalisées :</translation>
        </message>
        <message id="TfrmOptions.lblColorBox1">
            <source>Background color:</source>
            <translation>Couleur de fond :</translation>
        </message>
        <message id="TfrmOptions.lblColorBox2">
            <source>Font color:</source>
            <translation>Couleur du texte :</translation>
        </message>
        <message id="TfrmOptions.chkShowFileSelector">
            <source>Show server database selector</source>
            <translation>Afficher le choix de la base du serveur</translation>
        </message>
        <message id="TfrmOptions.chkLargeTopbarButtons">
            <source>Large icons</source>
            <translation>Grandes icônes</translation>
        </message>
        <message id="TfrmOptions.chkSmallTopbarButtons">
            <source>Small icons</source>
            <translation>Petites icônes</translation>
        </message>
        <message id="TfrmOptions.lblDropDownHeight">
            <source>Length of drop-down lists: </source>
            <translation>Longueur des listes déroulantes : </translation>
        </message>
        <message id="TfrmOptions.lblTransparency">
            <source>Transparency of bar:</source>
            <translation>Transparence de la barre :</translation>
        </message>
        <message id="TfrmOptions.lblTransparencyMax">
            <source>max</source>
            <translation>max</translation>
        </message>
        <message id="TfrmOptions.lblFolderWidth">
            <source>Width of Folder field:</source>
            <translation>Largeur du champ Dossier :</translation>
        </message>
        <message id="TfrmOptions.lblPasswordWidth">
            <source>Width of Password field:</source>
            <translation>Largeur du champ Mot de passe :</translation>
        </message>
        <message id="TfrmOptions.lblSearchWidth">
            <source>Width of Search field:</source>
            <translation>Largeur du champ Recherche :</translation>
        </message>
        <message id="TfrmOptions.chkShowSearchBox">
            <source>Show search box</source>
            <translation>Afficher la zone de recherche</translation>
        </message>
        <message id="TfrmOptions.btnCustomize">
            <source>Customize Top Bar</source>
            <translation>Personnaliser la barre supérieure</translation>
        </message>
        <message id="TfrmOptions.gbDisplay">
            <source>Display:</source>
            <translation>Affichage :</translation>
        </message>
        <message id="TfrmOptions.gbExpired">
            <source>Expired entries: </source>
            <translation>Entrées expirées : </translation>
        </message>
        <message id="TfrmOptions.gbFont">
            <source>Entries font:</source>
            <translation>Police des entrées :</translation>
        </message>
        <message id="TfrmOptions.chkHideExpiredList">
            <source>Hide expired entries from the lists</source>
            <translation>Masquer les entrées expirées dans les listes</translation>
        </message>
        <message id="TfrmOptions.chkHideExpiredSearch">
            <source>Hide expired entries from the search results</source>
            <translation>Masquer les entrées expirées dans les résultats</translation>
        </message>
        <message id="TfrmOptions.lblGlobalFontName">
            <source>Font name:</source>
            <translation>Police :</translation>
        </message>
        <message id="TfrmOptions.STR_7">
            <source>Others can see your passwords when you open the main window!</source>
            <translation>D'autres peuvent voir vos mots de passe quand vous ouvrez la fenêtre principale !</translation>
        </message>
        <message id="TfrmOptions.gbServer">
            <source>Enterprise Server:</source>
            <translation>Serveur Enterprise :</translation>
        </message>
        <message id="TfrmOptions.gbSSL">
            <source>SSL/TLS Settings</source>
            <translation>Paramètres SSL/TLS</translation>
        </message>
        <message id="TfrmOptions.chkReconnectAuto">
            <source>Automatically reconnect on network errors</source>
            <translation>Se reconnecter automatiquement après une erreur réseau</translation>
        </message>
        <message id="TfrmOptions.lblReconnectIntreval">
            <source>Reconnect interval (sec):</source>
            <translation>Intervalle de reconnexion (s) :</translation>
        </message>
        <message id="TfrmOptions.lblReconnectAttempts">
            <source>Reconnect attempts:</source>
            <translation>Tentatives de reconnexion :</translation>
        </message>
        <message id="TfrmOptions.lblServerIPV">
            <source>Internet Protocol version:</source>
            <translation>Version du protocole Internet :</translation>
        </message>
        <message id="TfrmOptions.IDS_IPV0">
            <source>Auto</source>
            <translation>Auto</translation>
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
            <translation>Mode d'authentification par défaut :</translation>
        </message>
        <message id="TfrmOptions.IDS_SignIn0">
            <source>Integrated Windows Authentication (SSO)</source>
            <translation>Authentification Windows intégrée (SSO)</translation>
        </message>
        <message id="TfrmOptions.IDS_SignIn1">
            <source>Sign in with user name and password</source>
            <translation>Connexion avec nom d'utilisateur et mot de passe</translation>
        </message>
        <message id="TfrmOptions.IDS_SignIn2">
            <source>Azure AD Authentication</source>
            <translation>Authentification Azure AD</translation>
        </message>
        <message id="TfrmOptions.chkUseSSL">
            <source>Use SSL/TLS connection to Norvane Enterprise Server</source>
            <translation>Utiliser une connexion SSL/TLS avec Norvane Enterprise Server</translation>
        </message>
        <message id="TfrmOptions.chkSSLVerifyPeer">
            <source>Verify Server Certificate</source>
            <translation>Vérifier le certificat du serveur</translation>
        </message>
        <message id="TfrmOptions.gbBrowsers">
            <source>Internet browsers:</source>
            <translation>Navigateurs Internet :</translation>
        </message>
        <message id="TfrmOptions.gbAddOns">
            <source>Browser add-ons:</source>
            <translation>Modules des navigateurs :</translation>
        </message>
        <message id="TfrmOptions.gbAddOnsOnline">
            <source>Add-ons online:</source>
            <translation>Modules en ligne :</translation>
        </message>
        <message id="TfrmOptions.lblBrowser1">
            <source>Default browser (F5):</source>
            <translation>Navigateur par défaut (F5) :</translation>
        </message>
        <message id="TfrmOptions.btnSelectPrimaryBrowser">
            <source>Custom browsers...</source>
            <translation>Navigateurs personnalisés...</translation>
        </message>
        <message id="TfrmOptions.chkAddonFill">
            <source>Auto-fill web forms using add-ons</source>
            <translation>Remplir les formulaires web avec les modules</translation>
        </message>
        <message id="TfrmOptions.chkAddonSuggest">
            <source>Add new passwords from web browsers</source>
            <translation>Ajouter les nouveaux mots de passe des navigateurs</translation>
        </message>
        <message id="TfrmOptions.chkAddonSelectTopbar">
            <source>Automatically select passwords in top bar</source>
            <translation>Sélectionner les mots de passe dans la barre supérieure</translation>
        </message>
        <message id="TfrmOptions.chkWarnSimilarPasswords">
            <source>Warn about identical entries for different URLs</source>
            <translation>Avertir des entrées identiques pour des URL différentes</translation>
        </message>
        <message id="TfrmOptions.lblWebSocketPort">
            <source>WebSockets port:</source>
            <translation>Port WebSockets :</translation>
        </message>
        <message id="TfrmOptions.chkUseAddOnPassword">
            <source>Protect access with a password</source>
            <translation>Protéger l'accès par un mot de passe</translation>
        </message>
        <message id="TfrmOptions.btnChnageAddOnPassword">
            <source>Change password</source>
            <translation>Changer le mot de passe</translation>
        </message>
        <message id="TfrmOptions.btnResetAddOnPassword">
            <source>Reset password</source>
            <translation>Réinitialiser le mot de passe</translation>
        </message>
        <message id="TfrmOptions.IDS_717">
            <source>Are you sure you want to reset the password for incoming connections?</source>
            <translation>Voulez-vous vraiment réinitialiser le mot de passe des connexions entrantes ?</translation>
        </message>
        <message id="TfrmOptions.lblFirefox">
            <source>Mozilla Firefox - Norvane Extension</source>
            <translation>Mozilla Firefox - Extension Norvane</translation>
        </message>
        <message id="TfrmOptions.lblChrome">
            <source>Google Chrome - Norvane Extension</source>
            <translation>Google Chrome - Extension Norvane</translation>
        </message>
        <message id="TfrmOptions.lblEdge">
            <source>Microsoft Edge - Norvane Extension</source>
            <translation>Microsoft Edge - Extension Norvane</translation>
        </message>
        <message id="TfrmOptions.gbWarnings">
            <source>Select warnings to be displayed:</source>
            <translation>Choisir les avertissements à afficher :</translation>
        </message>
        <message id="TfrmOptions.btnCheckAll">
            <source>Check All</source>
            <translation>Tout cocher</translation>
        </message>
        <message id="TfrmOptions.btnUncheckAll">
            <source>Uncheck All</source>
            <translation>Tout décocher</translation>
        </message>
        <message id="TfrmOptions.gbProgramStart">
            <source>Program Start:</source>
            <translation>Démarrage du programme :</translation>
        </message>
        <message id="TfrmOptions.gbUserInterface">
            <source>User interface:</source>
            <translation>Interface utilisateur :</translation>
        </message>
        <message id="TfrmOptions.gbUpdate">
            <source> Update settings: </source>
            <translation> Paramètres de mise à jour : </translation>
        </message>
        <message id="TfrmOptions.lblStartState">
            <source>Start mode:</source>
            <translation>Mode de démarrage :</translation>
        </message>
        <message id="TfrmOptions.ckbStartLocked">
            <source>Start in locked mode</source>
            <translation>Démarrer en mode verrouillé</translation>
        </message>
        <message id="TfrmOptions.ckbLaunchStartup">
            <source>Launch application at session start</source>
            <translation>Lancer le programme à l'ouverture de session</translation>
        </message>
        <message id="TfrmOptions.chkStartDelay">
            <source>Delay start for:</source>
            <translation>Retarder le démarrage de :</translation>
        </message>
        <message id="TfrmOptions.lblStartDelayFormat">
            <source>%d seconds</source>
            <translation>%d secondes</translation>
        </message>
        <message id="TfrmOptions.chkUseLastFileAtStart">
            <source>Open last used database at program start</source>
            <translation>Ouvrir la dernière base de données au démarrage</translation>
        </message>
        <message id="TfrmOptions.chkStoreMRU">
            <source>Store lists of used databases and key files</source>
            <translation>Mémoriser les listes des bases de données et fichiers clés utilisés</translation>
        </message>
        <message id="TfrmOptions.lblLanguage">
            <source>Language:</source>
            <translation>Langue :</translation>
        </message>
        <message id="TfrmOptions.lblTheme">
            <source>Theme:</source>
            <translation>Thème :</translation>
        </message>
        <message id="TfrmOptions.lblColorIcons">
            <source>Icons:</source>
            <translation>Icônes :</translation>
        </message>
        <message id="TfrmOptions.lblUpdateMode">
            <source>Automatic updates:</source>
            <translation>Mises à jour automatiques :</translation>
        </message>
        <message id="TfrmOptions.lblUpdateInterval">
            <source>Interval (days):</source>
            <translation>Intervalle (jours) :</translation>
        </message>
        <message id="TfrmOptions.IDS_StartState0">
            <source>Normal window</source>
            <translation>Fenêtre normale</translation>
        </message>
        <message id="TfrmOptions.IDS_StartState1">
            <source>Minimized</source>
            <translation>Réduite</translation>
        </message>
        <message id="TfrmOptions.IDS_StartState2">
            <source>Top bar</source>
            <translation>Barre supérieure</translation>
        </message>
        <message id="TfrmOptions.IDS_StartState3">
            <source>Remember last state</source>
            <translation>Mémoriser le dernier état</translation>
        </message>
        <message id="TfrmOptions.IDS_Icons0">
            <source>Monochrome</source>
            <translation>Monochromes</translation>
        </message>
        <message id="TfrmOptions.IDS_Icons1">
            <source>Colored</source>
            <translation>En couleur</translation>
        </message>
        <message id="TfrmOptions.IDS_Update0">
            <source>Download updates and prompt to install</source>
            <translation>Télécharger les mises à jour et proposer l'installation</translation>
        </message>
        <message id="TfrmOptions.IDS_Update1">
            <source>Notify when updates are available</source>
            <translation>Avertir quand des mises à jour sont disponibles</translation>
        </message>
        <message id="TfrmOptions.IDS_Update2">
            <source>Do not check for updates automatically</source>
            <translation>Ne pas rechercher de mises à jour automatiquement</translation>
        </message>
        <message id="TfrmOptions.gbAutoComplete">
            <source>Auto-complete:</source>
            <translation>Saisie automatique :</translation>
        </message>
        <message id="TfrmOptions.gbDblClick">
            <source>Double-click actions:</source>
            <translation>Actions du double-clic :</translation>
        </message>
        <message id="TfrmOptions.gbMinimize">
            <source>Minimize program:</source>
            <translation>Réduire le programme :</translation>
        </message>
        <message id="TfrmOptions.gbLock">
            <source>Close database and lock program: </source>
            <translation>Fermer la base de données et verrouiller le programme : </translation>
        </message>
        <message id="TfrmOptions.gbIncrementalSearch">
            <source>Incremental search:</source>
            <translation>Recherche incrémentielle :</translation>
        </message>
        <message id="TfrmOptions.ckbOpenWeb">
            <source>Open the password's URL first</source>
            <translation>Ouvrir d'abord l'URL du mot de passe</translation>
        </message>
        <message id="TfrmOptions.lblAutoCompletePos">
            <source>Window position:</source>
            <translation>Position de la fenêtre :</translation>
        </message>
        <message id="TfrmOptions.IDS_Pos0">
            <source>Bottom left</source>
            <translation>En bas à gauche</translation>
        </message>
        <message id="TfrmOptions.IDS_Pos1">
            <source>Bottom right</source>
            <translation>En bas à droite</translation>
        </message>
        <message id="TfrmOptions.IDS_Pos2">
            <source>Top right</source>
            <translation>En haut à droite</translation>
        </message>
        <message id="TfrmOptions.IDS_Pos3">
            <source>Top left</source>
            <translation>En haut à gauche</translation>
        </message>
        <message id="TfrmOptions.ID_DELAY">
            <source>Auto-complete delay: %d msec</source>
            <translation>Délai de saisie automatique : %d ms</translation>
        </message>
        <message id="TfrmOptions.lblDblClickAction1">
            <source>Action #1:</source>
            <translation>Action n° 1 :</translation>
        </message>
        <message id="TfrmOptions.lblDblClickAction2">
            <source>Action #2:</source>
            <translation>Action n° 2 :</translation>
        </message>
        <message id="TfrmOptions.IDS_Action0">
            <source>&lt;No Action&gt;</source>
            <translation>&lt;Aucune action&gt;</translation>
        </message>
        <message id="TfrmOptions.IDS_Action1">
            <source>Modify password</source>
            <translation>Modifier le mot de passe</translation>
        </message>
        <message id="TfrmOptions.IDS_Action2">
            <source>Start auto-complete</source>
            <translation>Lancer la saisie automatique</translation>
        </message>
        <message id="TfrmOptions.IDS_Action3">
            <source>Open associated URL/file</source>
            <translation>Ouvrir l'URL/le fichier associé</translation>
        </message>
        <message id="TfrmOptions.IDS_Action4">
            <source>Switch to top bar</source>
            <translation>Passer à la barre supérieure</translation>
        </message>
        <message id="TfrmOptions.IDS_Action5">
            <source>Copy user name</source>
            <translation>Copier le nom d'utilisateur</translation>
        </message>
        <message id="TfrmOptions.IDS_Action6">
            <source>Copy password</source>
            <translation>Copier le mot de passe</translation>
        </message>
        <message id="TfrmOptions.IDS_Action7">
            <source>Copy URL</source>
            <translation>Copier l'URL</translation>
        </message>
        <message id="TfrmOptions.CheckBoxAutoMinimize">
            <source>Automatically minimize when the program is inactive for:</source>
            <translation>Réduire automatiquement si le programme est inactif depuis :</translation>
        </message>
        <message id="TfrmOptions.ckbCloseAsMinimize">
            <source>Minimize when the Close button is clicked</source>
            <translation>Réduire lors d'un clic sur Fermer</translation>
        </message>
        <message id="TfrmOptions.chkMinimizeToTray">
            <source>Minimize to System Tray</source>
            <translation>Réduire dans la zone de notification</translation>
        </message>
        <message id="TfrmOptions.CheckBoxIdleMinimize">
            <source>When the computer is idle for:</source>
            <translation>Quand l'ordinateur est inactif depuis :</translation>
        </message>
        <message id="TfrmOptions.chkSessionChangeMinimize">
            <source>When the current user (session) changes</source>
            <translation>Quand l'utilisateur (la session) change</translation>
        </message>
        <message id="TfrmOptions.chkSuspendMinimize">
            <source>When the computer enters standby/hibernate mode</source>
            <translation>Quand l'ordinateur passe en veille/veille prolongée</translation>
        </message>
        <message id="TfrmOptions.CheckBoxAMLock">
            <source>When the program is auto-minimized</source>
            <translation>Quand le programme est réduit automatiquement</translation>
        </message>
        <message id="TfrmOptions.ckbAutoLockOnMinimize">
            <source>Always when the program is minimized</source>
            <translation>Chaque fois que le programme est réduit</translation>
        </message>
        <message id="TfrmOptions.chkDepthLimitedSearch">
            <source>Use depth-limited search in folder view (levels):</source>
            <translation>Recherche limitée en profondeur dans les dossiers (niveaux) :</translation>
        </message>
        <message id="TfrmOptions.gbHotkeys">
            <source>System-wide hotkeys:</source>
            <translation>Raccourcis globaux :</translation>
        </message>
        <message id="TfrmOptions.lblGlobalHotKey">
            <source>Restore/Minimize:</source>
            <translation>Restaurer/Réduire :</translation>
        </message>
        <message id="TfrmOptions.lblGlobalTopbar">
            <source>Top bar/Minimize:</source>
            <translation>Barre supérieure/Réduire :</translation>
        </message>
        <message id="TfrmOptions.lblGlobalUser">
            <source>Insert user name:</source>
            <translation>Insérer le nom d'utilisateur :</translation>
        </message>
        <message id="TfrmOptions.lblGlobalPass">
            <source>Insert password:</source>
            <translation>Insérer le mot de passe :</translation>
        </message>
        <message id="TfrmOptions.lblGlobalAuto">
            <source>Auto completion:</source>
            <translation>Saisie automatique :</translation>
        </message>
        <message id="TfrmOptions.IDS_HotKeyHint">
            <source>To change the hot key, press a combination of keystrokes</source>
            <translation>Appuyez sur une combinaison de touches pour changer le raccourci</translation>
        </message>
        <message id="TfrmOptions.IDS_Clear">
            <source>Clear</source>
            <translation>Effacer</translation>
        </message>
        <message id="TfrmOptions.gbEditing">
            <source>Editing:</source>
            <translation>Modification :</translation>
        </message>
        <message id="TfrmOptions.gbAnalyzer">
            <source>Password Analyzer:</source>
            <translation>Analyse des mots de passe :</translation>
        </message>
        <message id="TfrmOptions.chkCheckExpired">
            <source>Show warning for expired entries</source>
            <translation>Avertir des entrées expirées</translation>
        </message>
        <message id="TfrmOptions.lblDaysToWarn">
            <source>Days to warn before expiration:</source>
            <translation>Jours d'avertissement avant expiration :</translation>
        </message>
        <message id="TfrmOptions.lblExpiration">
            <source>Default expiration period for entries:</source>
            <translation>Durée de validité par défaut des entrées :</translation>
        </message>
        <message id="TfrmOptions.IDS_Expiry0">
            <source>&lt;Never&gt;</source>
            <translation>&lt;Jamais&gt;</translation>
        </message>
        <message id="TfrmOptions.IDS_Expiry1">
            <source>1 Day</source>
            <translation>1 jour</translation>
        </message>
        <message id="TfrmOptions.IDS_Expiry2">
            <source>5 Days</source>
            <translation>5 jours</translation>
        </message>
        <message id="TfrmOptions.IDS_Expiry3">
            <source>1 Week</source>
            <translation>1 semaine</translation>
        </message>
        <message id="TfrmOptions.IDS_Expiry4">
            <source>2 Weeks</source>
            <translation>2 semaines</translation>
        </message>
        <message id="TfrmOptions.IDS_Expiry5">
            <source>1 Month</source>
            <translation>1 mois</translation>
        </message>
        <message id="TfrmOptions.IDS_Expiry6">
            <source>3 Months</source>
            <translation>3 mois</translation>
        </message>
        <message id="TfrmOptions.IDS_Expiry7">
            <source>6 Months</source>
            <translation>6 mois</translation>
        </message>
        <message id="TfrmOptions.IDS_Expiry8">
            <source>1 Year</source>
            <translation>1 an</translation>
        </message>
        <message id="TfrmOptions.lblAutoComplete">
            <source>Default auto-complete method:</source>
            <translation>Méthode de saisie automatique par défaut :</translation>
        </message>
        <message id="TfrmOptions.IDS_ACM0">
            <source>Clipboard I - Paste with Shift+Ins</source>
            <translation>Presse-papiers I - Coller avec Maj+Inser</translation>
        </message>
        <message id="TfrmOptions.IDS_ACM1">
            <source>Clipboard II - Paste with Ctrl+V</source>
            <translation>Presse-papiers II - Coller avec Ctrl+V</translation>
        </message>
        <message id="TfrmOptions.IDS_ACM2">
            <source>Keyboard input simulation</source>
            <translation>Simulation de frappe au clavier</translation>
        </message>
        <message id="TfrmOptions.IDS_ACM3">
            <source>Multi-Channel Obfuscation</source>
            <translation>Obfuscation multicanal</translation>
        </message>
        <message id="TfrmOptions.IDS_ACM4">
            <source>Windows Messaging I</source>
            <translation>Messages de fenêtre I</translation>
        </message>
        <message id="TfrmOptions.lblDefaultSequence">
            <source>Default auto-complete sequence:</source>
            <translation>Séquence de saisie automatique par défaut :</translation>
        </message>
        <message id="TfrmOptions.btnCompose">
            <source>...</source>
            <translation>...</translation>
        </message>
        <message id="TfrmOptions.rbDefaultSpeed">
            <source>Default </source>
            <translation>Par défaut </translation>
        </message>
        <message id="TfrmOptions.rbCustomSpeed">
            <source>Custom</source>
            <translation>Personnalisé</translation>
        </message>
        <message id="TfrmOptions.lblNumberOfCPU">
            <source>Number of workstations:</source>
            <translation>Nombre de postes de travail :</translation>
        </message>
        <message id="TfrmOptions.lblCalcPerSec">
            <source>Calculations per Second:</source>
            <translation>Calculs par seconde :</translation>
        </message>
        <message id="TfrmOptions.lblPC_Speed">
            <source>Estimated calculations per seconds:</source>
            <translation>Calculs par seconde estimés :</translation>
        </message>
        <message id="TfrmOptions.gbDirectories">
            <source>Working directories:</source>
            <translation>Dossiers de travail :</translation>
        </message>
        <message id="TfrmOptions.gbRemote">
            <source>Remote databases / Databases from Enterprise Server:</source>
            <translation>Bases distantes / Bases du serveur Enterprise :</translation>
        </message>
        <message id="TfrmOptions.gbSaveBackup">
            <source>Save and backup</source>
            <translation>Enregistrement et sauvegarde</translation>
        </message>
        <message id="TfrmOptions.lblPasswordsDir">
            <source>Databases:</source>
            <translation>Bases de données :</translation>
        </message>
        <message id="TfrmOptions.lblBackupDir">
            <source>Backups:</source>
            <translation>Sauvegardes :</translation>
        </message>
        <message id="TfrmOptions.chkAutoDeleteISFile">
            <source>Remote database: Automatically delete local copy when closing</source>
            <translation>Base distante : supprimer la copie locale à la fermeture</translation>
        </message>
        <message id="TfrmOptions.chkStoreServerFile">
            <source>Database from Enterprise Server: Save local copy</source>
            <translation>Base du serveur Enterprise : conserver une copie locale</translation>
        </message>
        <message id="TfrmOptions.chkAutoSyncServerFiles">
            <source>Auto synchronize all offline server files on connect</source>
            <translation>Synchroniser les fichiers serveur hors ligne à la connexion</translation>
        </message>
        <message id="TfrmOptions.chkAutoSave">
            <source>Auto save database on every change</source>
            <translation>Enregistrer la base à chaque modification</translation>
        </message>
        <message id="TfrmOptions.chkBackupOpen">
            <source>Create a backup copy on database opening</source>
            <translation>Créer une sauvegarde à l'ouverture de la base</translation>
        </message>
        <message id="TfrmOptions.chkBackupOnSave">
            <source>Create a backup copy on database saving</source>
            <translation>Créer une sauvegarde à l'enregistrement de la base</translation>
        </message>
        <message id="TfrmOptions.lblNumberOfBackups">
            <source>Number of stored backup copies:</source>
            <translation>Nombre de sauvegardes conservées :</translation>
        </message>
        <message id="TfrmOptions.gbClipboard">
            <source>Clipboard:</source>
            <translation>Presse-papiers :</translation>
        </message>
        <message id="TfrmOptions.chkDelFromClip">
            <source>Delete password from clipboard after:</source>
            <translation>Effacer le mot de passe du presse-papiers après :</translation>
        </message>
        <message id="TfrmOptions.chkActivateCMA">
            <source>Hide clipboard changes from external viewers</source>
            <translation>Masquer les changements du presse-papiers aux visionneuses externes</translation>
        </message>
    </context>
    <context>
        <name>TfrmPartialPassword</name>
        <message id="TfrmPartialPassword.Caption">
            <source>Partial Password Builder</source>
            <translation>Générateur de mot de passe partiel</translation>
        </message>
        <message id="TfrmPartialPassword.lblMainInstruction">
            <source>Select the required characters and then click Copy to Clipboard or drag the Partial Password to the target.</source>
            <translation>Sélectionnez les caractères demandés, puis cliquez sur Copier dans le presse-papiers ou faites glisser le mot de passe partiel vers la cible.</translation>
        </message>
        <message id="TfrmPartialPassword.lblPosition">
            <source>Position:</source>
            <translation>Position :</translation>
        </message>
        <message id="TfrmPartialPassword.lblSelect">
            <source>Select:</source>
            <translation>Choisir :</translation>
        </message>
        <message id="TfrmPartialPassword.lblPassword">
            <source>Password:</source>
            <translation>Mot de passe :</translation>
        </message>
        <message id="TfrmPartialPassword.Label4">
            <source>Partial Password:</source>
            <translation>Mot de passe partiel :</translation>
        </message>
        <message id="TfrmPartialPassword.chkHide">
            <source>Hide Password</source>
            <translation>Masquer le mot de passe</translation>
        </message>
        <message id="TfrmPartialPassword.chkTopMost">
            <source>Always on Top</source>
            <translation>Toujours au premier plan</translation>
        </message>
        <message id="TfrmPartialPassword.btnOK">
            <source>Copy to Clipboard</source>
            <translation>Copier dans le presse-papiers</translation>
        </message>
        <message id="TfrmPartialPassword.btnClose">
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
    </context>
    <context>
        <name>TfrmPassMain</name>
        <message id="TfrmPassMain.IDS_181">
            <source>User name</source>
            <translation>Nom d'utilisateur</translation>
        </message>
        <message id="TfrmPassMain.IDS_43">
            <source>WebSocket server on port %d could not start. Error:</source>
            <translation>Le serveur WebSocket sur le port %d n'a pas pu démarrer. Erreur :</translation>
        </message>
        <message id="TfrmPassMain.IDS_277">
            <source>An incoming connection from %s was blocked.</source>
            <translation>Une connexion entrante de %s a été bloquée.</translation>
        </message>
        <message id="TfrmPassMain.IDS_733">
            <source>Error creating item on server.</source>
            <translation>Erreur lors de la création de l'élément sur le serveur.</translation>
        </message>
        <message id="TfrmPassMain.IDS_166">
            <source>Error locking item on server.</source>
            <translation>Erreur lors du verrouillage de l'élément sur le serveur.</translation>
        </message>
        <message id="TfrmPassMain.IDS_167">
            <source>Error updating item on server.</source>
            <translation>Erreur lors de la mise à jour de l'élément sur le serveur.</translation>
        </message>
        <message id="TfrmPassMain.IDS_49">
            <source>Do not show this warning again.</source>
            <translation>Ne plus afficher cet avertissement.</translation>
        </message>
        <message id="TfrmPassMain.IDS_749">
            <source>Shortcut to %s</source>
            <translation>Raccourci vers %s</translation>
        </message>
        <message id="TfrmPassMain.IDS_751">
            <source>Open &quot;%s&quot; with %s.</source>
            <translation>Ouvrir « %s » avec %s.</translation>
        </message>
        <message id="TfrmPassMain.txtDesktopFiles">
            <source>Desktop entries (*.desktop)</source>
            <translation>Entrées de bureau (*.desktop)</translation>
        </message>
        <message id="TfrmPassMain.IDS_886">
            <source>Edit Categories</source>
            <translation>Modifier les catégories</translation>
        </message>
        <message id="TfrmPassMain.txtCategoriesRefused">
            <source>The server refused these category changes:</source>
            <translation>Le serveur a refusé ces modifications de catégories :</translation>
        </message>
        <message id="TfrmPassMain.IDS_923">
            <source>Recycle Bin</source>
            <translation>Corbeille</translation>
        </message>
        <message id="TfrmPassMain.IDS_742">
            <source>Favorites</source>
            <translation>Favoris</translation>
        </message>
        <message id="TfrmPassMain.IDS_SearchResults">
            <source>Search Results</source>
            <translation>Résultats de recherche</translation>
        </message>
        <message id="TfrmPassMain.IDS_39">
            <source>Types</source>
            <translation>Types</translation>
        </message>
        <message id="TfrmPassMain.IDS_887">
            <source>Categories</source>
            <translation>Catégories</translation>
        </message>
        <message id="TfrmPassMain.IDS_ABOUT">
            <source>About %s</source>
            <translation>À propos de %s</translation>
        </message>
        <message id="TfrmPassMain.IDS_HILFE">
            <source>help.chm</source>
            <translation>aide.chm</translation>
        </message>
        <message id="TfrmPassMain.tbMain1">
            <source>New</source>
            <translation>Nouveau</translation>
        </message>
        <message id="TfrmPassMain.strSAttachment">
            <source>Attachment</source>
            <translation>Pièce jointe</translation>
        </message>
        <message id="TfrmPassMain.strSAttachments">
            <source>Attachments</source>
            <translation>Pièces jointes</translation>
        </message>
        <message id="TfrmPassMain.strSErrorOpening">
            <source>Error opening &quot;%s&quot;:%s</source>
            <translation>Erreur à l'ouverture de &quot;%s&quot; :%s</translation>
        </message>
        <message id="TfrmPassMain.strSHigh">
            <source>High</source>
            <translation>Haute</translation>
        </message>
        <message id="TfrmPassMain.strSMedium">
            <source>Medium</source>
            <translation>Moyenne</translation>
        </message>
        <message id="TfrmPassMain.strSLow">
            <source>Low</source>
            <translation>Basse</translation>
        </message>
        <message id="TfrmPassMain.strSExpired">
            <source>Expired</source>
            <translation>Expiré</translation>
        </message>
        <message id="TfrmPassMain.strSDescription">
            <source>Description:</source>
            <translation>Description :</translation>
        </message>
        <message id="TfrmPassMain.strSMyPasswords">
            <source>My Passwords</source>
            <translation>Mes mots de passe</translation>
        </message>
        <message id="TfrmPassMain.IDS_CouldNotDeleteObjects">
            <source>Could not delete one or more objects. Error:</source>
            <translation>Impossible de supprimer un ou plusieurs objets. Erreur :</translation>
        </message>
        <message id="TfrmPassMain.IDS_93">
            <source>This generates new passwords for the selected entries. Are you sure you want to continue?</source>
            <translation>Cette opération génère de nouveaux mots de passe pour les entrées sélectionnées. Voulez-vous vraiment continuer ?</translation>
        </message>
        <message id="TfrmPassMain.IDS_1a">
            <source>Error locking the item.</source>
            <translation>Erreur lors du verrouillage de l'élément.</translation>
        </message>
        <message id="TfrmPassMain.IDS_72">
            <source>The &quot;Document&quot; entry type requires the PSWE format (version 10.5 or higher).</source>
            <translation>Le type d'entrée &quot;Document&quot; nécessite le format PSWE (version 10.5 ou supérieure).</translation>
        </message>
        <message id="TfrmPassMain.IDS_72b">
            <source>Do you want to convert your file to PSWE database?</source>
            <translation>Voulez-vous convertir votre fichier en base de données PSWE ?</translation>
        </message>
        <message id="TfrmPassMain.IDS_72A">
            <source>The database &quot;%s&quot; has been successfully converted.</source>
            <translation>La base de données &quot;%s&quot; a été convertie avec succès.</translation>
        </message>
        <message id="TfrmPassMain.IDS_91">
            <source>Revoke access rights</source>
            <translation>Révoquer les droits d'accès</translation>
        </message>
        <message id="TfrmPassMain.IDS_92">
            <source>Are you sure you want to stop access of other Norvane Server users to the selected entries?</source>
            <translation>Voulez-vous vraiment retirer aux autres utilisateurs de Norvane Server l'accès aux entrées sélectionnées ?</translation>
        </message>
        <message id="TfrmPassMain.txtAccessRevoked">
            <source>The access rights of the selected entries were revoked.</source>
            <translation>Les droits d'accès des entrées sélectionnées ont été révoqués.</translation>
        </message>
        <message id="TfrmPassMain.IDS_GP">
            <source>Total: %d Folders; %d Entries</source>
            <translation>Total : %d dossiers ; %d entrées</translation>
        </message>
        <message id="TfrmPassMain.txtSelected">
            <source>%d item(s) selected</source>
            <translation>%d élément(s) sélectionné(s)</translation>
        </message>
        <message id="TfrmPassMain.IDS_NewGroup">
            <source>New Folder</source>
            <translation>Nouveau dossier</translation>
        </message>
        <message id="TfrmPassMain.txtDoYouDelete">
            <source>Do you want to delete the selected folder?</source>
            <translation>Voulez-vous supprimer le dossier sélectionné ?</translation>
        </message>
        <message id="TfrmPassMain.txtDoYouDelete2">
            <source>The folder &quot;%s&quot; is not empty and contains %d subitems. Are you sure you want to delete it?</source>
            <translation>Le dossier « %s » n'est pas vide et contient %d éléments. Voulez-vous vraiment le supprimer ?</translation>
        </message>
        <message id="TfrmPassMain.IDS_926">
            <source>Are you sure you want to delete permanently these %d items?</source>
            <translation>Voulez-vous vraiment supprimer définitivement ces %d éléments ?</translation>
        </message>
        <message id="TfrmPassMain.txtDoYouMove">
            <source>The folder &quot;%s&quot; is not empty and contains %d subitems. Are you sure you want to move it?</source>
            <translation>Le dossier « %s » n'est pas vide et contient %d éléments. Voulez-vous vraiment le déplacer ?</translation>
        </message>
        <message id="TfrmPassMain.txtDoYouMove2">
            <source>The folders are not empty and contain %d subitems. Are you sure you want to move them?</source>
            <translation>Les dossiers ne sont pas vides et contiennent %d éléments. Voulez-vous vraiment les déplacer ?</translation>
        </message>
        <message id="TfrmPassMain.IDS_NoX11">
            <source>Typing into other windows and the global hotkeys need an X11 session. They are not available in this session.</source>
            <translation>La saisie dans d'autres fenêtres et les raccourcis clavier globaux nécessitent une session X11. Ils ne sont pas disponibles dans cette session.</translation>
        </message>
        <message id="TfrmPassMain.IDS_OpenWith">
            <source>Open URL with %s</source>
            <translation>Ouvrir l'URL avec %s</translation>
        </message>
        <message id="TfrmPassMain.AddOns1">
            <source>Add-Ons</source>
            <translation>Modules complémentaires</translation>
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
            <translation> - Déconnecté</translation>
        </message>
        <message id="TfrmPassMain.ID_BeginnerMode">
            <source>Beginner Mode</source>
            <translation>Mode débutant</translation>
        </message>
        <message id="TfrmPassMain.IDS_773">
            <source>Preparing for first start. Please wait...</source>
            <translation>Préparation du premier démarrage. Veuillez patienter...</translation>
        </message>
        <message id="TfrmPassMain.txtAutomationTaken">
            <source>Another program uses the automation name of Norvane 16. Add-ons and other programs cannot reach this instance.</source>
            <translation>Un autre programme utilise le nom d'automatisation de Norvane 16. Les modules complémentaires et les autres programmes ne peuvent pas joindre cette instance.</translation>
        </message>
        <message id="TfrmPassMain.IDS_286">
            <source>You are still running the program in the Beginner Mode. Would you like to switch to the Expert Mode and get access to additional features?</source>
            <translation>Vous utilisez encore le programme en mode débutant. Voulez-vous passer au mode expert et accéder à des fonctions supplémentaires ?</translation>
        </message>
        <message id="TfrmPassMain.IDS_56">
            <source>We need your help:</source>
            <translation>Nous avons besoin de votre aide :</translation>
        </message>
        <message id="TfrmPassMain.IDS_57">
            <source>Please take 5 minutes to complete our survey.</source>
            <translation>Veuillez prendre 5 minutes pour répondre à notre enquête.</translation>
        </message>
        <message id="TfrmPassMain.IDS_58">
            <source>Take survey</source>
            <translation>Répondre à l'enquête</translation>
        </message>
        <message id="TfrmPassMain.IDS_59">
            <source>Remind me later</source>
            <translation>Me le rappeler plus tard</translation>
        </message>
        <message id="TfrmPassMain.IDS_60">
            <source>Do not ask again</source>
            <translation>Ne plus demander</translation>
        </message>
        <message id="TfrmPassMain.ID_DirError">
            <source>Directory %s does not exist!</source>
            <translation>Le dossier %s n'existe pas !</translation>
        </message>
        <message id="TfrmPassMain.ID_NoBackup">
            <source>Could not create backup file!</source>
            <translation>Impossible de créer le fichier de sauvegarde !</translation>
        </message>
        <message id="TfrmPassMain.txtBackup">
            <source>Backup file created.</source>
            <translation>Fichier de sauvegarde créé.</translation>
        </message>
        <message id="TfrmPassMain.ID_PassInDic">
            <source>The entered password contains a substring &quot;%s&quot; which could be used in a dictionary attack. It is recommended not to use common words and their combinations in passwords.</source>
            <translation>Le mot de passe saisi contient la chaîne &quot;%s&quot;, qui pourrait servir lors d'une attaque par dictionnaire. Il est recommandé de ne pas utiliser de mots courants ni leurs combinaisons dans les mots de passe.</translation>
        </message>
        <message id="TfrmPassMain.POL_NotComply">
            <source>The password does not comply with the Password Policy. </source>
            <translation>Le mot de passe n'est pas conforme à la politique des mots de passe. </translation>
        </message>
        <message id="TfrmPassMain.POL_TooShort">
            <source>The password entered is too short. Please use at least %d characters.</source>
            <translation>Le mot de passe saisi est trop court. Veuillez utiliser au moins %d caractères.</translation>
        </message>
        <message id="TfrmPassMain.POL_DoesNotComply">
            <source>Please make sure it includes at least %d of the following %d groups of characters:</source>
            <translation>Veuillez vous assurer qu'il contient au moins %d des %d groupes de caractères suivants :</translation>
        </message>
        <message id="TfrmPassMain.POL_FewCaps">
            <source> - UPPERCASE letters (A, B, C, ...)</source>
            <translation> - Lettres MAJUSCULES (A, B, C, ...)</translation>
        </message>
        <message id="TfrmPassMain.POL_FewSmalls">
            <source> - Lowercase letters (a, b, c, ...)</source>
            <translation> - Lettres minuscules (a, b, c, ...)</translation>
        </message>
        <message id="TfrmPassMain.POL_FewDigits">
            <source> - Numerals (1, 2, 3, ...)</source>
            <translation> - Chiffres (1, 2, 3, ...)</translation>
        </message>
        <message id="TfrmPassMain.POL_FewSymbols">
            <source> - Special symbols (&amp;, !, #, ...)</source>
            <translation> - Symboles spéciaux (&amp;, !, #, ...)</translation>
        </message>
        <message id="TfrmPassMain.POL_Continue">
            <source>Are you sure you want to continue?</source>
            <translation>Voulez-vous vraiment continuer ?</translation>
        </message>
        <message id="TfrmPassMain.acAdd">
            <source>Add</source>
            <translation>Ajouter</translation>
        </message>
        <message id="TfrmPassMain.acAddGroup">
            <source>New</source>
            <translation>Nouveau</translation>
        </message>
        <message id="TfrmPassMain.acModify">
            <source>Properties</source>
            <translation>Propriétés</translation>
        </message>
        <message id="TfrmPassMain.acDelete">
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message id="TfrmPassMain.acRenameGroup">
            <source>Rename</source>
            <translation>Renommer</translation>
        </message>
        <message id="TfrmPassMain.acDeleteGroup">
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message id="TfrmPassMain.acGroupProps">
            <source>Properties</source>
            <translation>Propriétés</translation>
        </message>
        <message id="TfrmPassMain.acPrintPassword">
            <source>Print</source>
            <translation>Imprimer</translation>
        </message>
        <message id="TfrmPassMain.acChangeType">
            <source>Change type</source>
            <translation>Changer le type</translation>
        </message>
        <message id="TfrmPassMain.acImportList">
            <source>Import</source>
            <translation>Importer</translation>
        </message>
        <message id="TfrmPassMain.acExportList">
            <source>Export</source>
            <translation>Exporter</translation>
        </message>
        <message id="TfrmPassMain.acPrintList">
            <source>Print</source>
            <translation>Imprimer</translation>
        </message>
        <message id="TfrmPassMain.acPaste">
            <source>Paste</source>
            <translation>Coller</translation>
        </message>
        <message id="TfrmPassMain.acCopy">
            <source>Copy</source>
            <translation>Copier</translation>
        </message>
        <message id="TfrmPassMain.acCut">
            <source>Cut</source>
            <translation>Couper</translation>
        </message>
        <message id="TfrmPassMain.acDuplicate">
            <source>Duplicate</source>
            <translation>Dupliquer</translation>
        </message>
        <message id="TfrmPassMain.acSelectAll">
            <source>Select all</source>
            <translation>Tout sélectionner</translation>
        </message>
        <message id="TfrmPassMain.acRegeneratePassword">
            <source>Regenerate password</source>
            <translation>Régénérer le mot de passe</translation>
        </message>
        <message id="TfrmPassMain.acCopyUserToClip">
            <source>User name</source>
            <translation>Nom d'utilisateur</translation>
        </message>
        <message id="TfrmPassMain.acCopyPassToClip">
            <source>Password</source>
            <translation>Mot de passe</translation>
        </message>
        <message id="TfrmPassMain.acCopyURLToClip">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmPassMain.acOpenURL">
            <source>Open URL</source>
            <translation>Ouvrir l'URL</translation>
        </message>
        <message id="TfrmPassMain.acCreateShellLink">
            <source>Create Shell link</source>
            <translation>Créer un raccourci</translation>
        </message>
        <message id="TfrmPassMain.acAutoCompletion">
            <source>Auto completion</source>
            <translation>Saisie automatique</translation>
        </message>
        <message id="TfrmPassMain.acPartialPassword">
            <source>Partial password</source>
            <translation>Mot de passe partiel</translation>
        </message>
        <message id="TfrmPassMain.acProtectedLogin">
            <source>Protected Sign-On</source>
            <translation>Connexion protégée</translation>
        </message>
        <message id="TfrmPassMain.acCopyTAN">
            <source>Copy TAN to Clipboard</source>
            <translation>Copier le TAN dans le presse-papiers</translation>
        </message>
        <message id="TfrmPassMain.acEditTAN">
            <source>Edit active TAN</source>
            <translation>Modifier le TAN actif</translation>
        </message>
        <message id="TfrmPassMain.acMarkTANasUsed">
            <source>Mark active TAN as used</source>
            <translation>Marquer le TAN actif comme utilisé</translation>
        </message>
        <message id="TfrmPassMain.acGrantAccess">
            <source>Grant access</source>
            <translation>Accorder l'accès</translation>
        </message>
        <message id="TfrmPassMain.acAnalyzePasswords">
            <source>Analyze</source>
            <translation>Analyser</translation>
        </message>
        <message id="TfrmPassMain.acChangeListAccessKey">
            <source>Change authentication</source>
            <translation>Modifier l'authentification</translation>
        </message>
        <message id="TfrmPassMain.acSynchronize">
            <source>Synchronize databases</source>
            <translation>Synchroniser les bases de données</translation>
        </message>
        <message id="TfrmPassMain.acRestoreFromBin">
            <source>Restore</source>
            <translation>Restaurer</translation>
        </message>
        <message id="TfrmPassMain.acRestoreAll">
            <source>Restore all</source>
            <translation>Tout restaurer</translation>
        </message>
        <message id="TfrmPassMain.acEmptyRecyleBin">
            <source>Empty recycle bin</source>
            <translation>Vider la corbeille</translation>
        </message>
        <message id="TfrmPassMain.acAddToFavorites">
            <source>Add to Favorites</source>
            <translation>Ajouter aux favoris</translation>
        </message>
        <message id="TfrmPassMain.acRemoveFromFavorites">
            <source>Remove from Favorites</source>
            <translation>Retirer des favoris</translation>
        </message>
        <message id="TfrmPassMain.acFavoritesMoveUp">
            <source>Move up</source>
            <translation>Monter</translation>
        </message>
        <message id="TfrmPassMain.acFavoritesMoveDown">
            <source>Move down</source>
            <translation>Descendre</translation>
        </message>
        <message id="TfrmPassMain.acSortFavAscending">
            <source>Ascending</source>
            <translation>Croissant</translation>
        </message>
        <message id="TfrmPassMain.acSortFavDescending">
            <source>Descending</source>
            <translation>Décroissant</translation>
        </message>
        <message id="TfrmPassMain.acMoveUp">
            <source>Move up</source>
            <translation>Monter</translation>
        </message>
        <message id="TfrmPassMain.acMoveDown">
            <source>Move down</source>
            <translation>Descendre</translation>
        </message>
        <message id="TfrmPassMain.acTopBar">
            <source>Top Bar</source>
            <translation>Barre supérieure</translation>
        </message>
        <message id="TfrmPassMain.acSharedEntries">
            <source>Shared entries</source>
            <translation>Entrées partagées</translation>
        </message>
        <message id="TfrmPassMain.miCustomFields">
            <source>Custom fields</source>
            <translation>Champs personnalisés</translation>
        </message>
        <message id="TfrmPassMain.miActiveTAN">
            <source>Active TAN (%s)</source>
            <translation>TAN actif (%s)</translation>
        </message>
        <message id="TfrmPassMain.txtNoTAN">
            <source>N/A</source>
            <translation>N/D</translation>
        </message>
        <message id="TfrmPassMain.acBackup">
            <source>Backup</source>
            <translation>Sauvegarde</translation>
        </message>
        <message id="TfrmPassMain.acRemoteBackup">
            <source>Remote backup</source>
            <translation>Sauvegarde distante</translation>
        </message>
        <message id="TfrmPassMain.acDeleteComplete">
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message id="TfrmPassMain.acRevokeAccess">
            <source>Revoke access</source>
            <translation>Révoquer l'accès</translation>
        </message>
        <message id="TfrmPassMain.acExpertMode">
            <source>Expert mode</source>
            <translation>Mode expert</translation>
        </message>
        <message id="TfrmPassMain.acBeginnerMode">
            <source>Beginner mode</source>
            <translation>Mode débutant</translation>
        </message>
        <message id="TfrmPassMain.acCustomMode">
            <source>Custom mode</source>
            <translation>Mode personnalisé</translation>
        </message>
        <message id="TfrmPassMain.acEditCustomMode">
            <source>Edit custom mode...</source>
            <translation>Modifier le mode personnalisé...</translation>
        </message>
        <message id="TfrmPassMain.btnMode">
            <source>Mode</source>
            <translation>Mode</translation>
        </message>
        <message id="TfrmPassMain.miPassword">
            <source>Password</source>
            <translation>Mot de passe</translation>
        </message>
        <message id="TfrmPassMain.miFolder">
            <source>Folder</source>
            <translation>Dossier</translation>
        </message>
        <message id="TfrmPassMain.miSort">
            <source>Sort</source>
            <translation>Trier</translation>
        </message>
        <message id="TfrmPassMain.miTools">
            <source>Tools</source>
            <translation>Outils</translation>
        </message>
        <message id="TfrmPassMain.acLock">
            <source>Lock</source>
            <translation>Verrouiller</translation>
        </message>
        <message id="TfrmPassMain.acUnlock">
            <source>Unlock</source>
            <translation>Déverrouiller</translation>
        </message>
        <message id="TfrmPassMain.acRestore">
            <source>Restore</source>
            <translation>Restaurer</translation>
        </message>
        <message id="TfrmPassMain.acMinimize">
            <source>Minimize</source>
            <translation>Réduire</translation>
        </message>
        <message id="TfrmPassMain.acExit">
            <source>Exit</source>
            <translation>Quitter</translation>
        </message>
        <message id="TfrmPassMain.txtLocked">
            <source> - Locked</source>
            <translation> - Verrouillé</translation>
        </message>
        <message id="TfrmPassMain.acOptions">
            <source>Options</source>
            <translation>Options</translation>
        </message>
        <message id="TfrmPassMain.acHelpContents">
            <source>Contents</source>
            <translation>Sommaire</translation>
        </message>
        <message id="TfrmPassMain.acUpdateManager">
            <source>Search for updates</source>
            <translation>Rechercher des mises à jour</translation>
        </message>
        <message id="TfrmPassMain.acOpenServerFile">
            <source>Open file</source>
            <translation>Ouvrir le fichier</translation>
        </message>
        <message id="TfrmPassMain.acOpenServerFile.Hint">
            <source>Open Database</source>
            <translation>Ouvrir la base de données</translation>
        </message>
        <message id="TfrmPassMain.txtOpenServerFileHint">
            <source>Opens the selected database on Server</source>
            <translation>Ouvre la base de données sélectionnée sur le serveur</translation>
        </message>
        <message id="TfrmPassMain.acServerRefresh">
            <source>Refresh</source>
            <translation>Actualiser</translation>
        </message>
        <message id="TfrmPassMain.acPrintFolder">
            <source>Print</source>
            <translation>Imprimer</translation>
        </message>
        <message id="TfrmPassMain.acGlobalFields">
            <source>Global custom fields</source>
            <translation>Champs personnalisés globaux</translation>
        </message>
        <message id="TfrmPassMain.acFileProperties">
            <source>Database Properties</source>
            <translation>Propriétés de la base de données</translation>
        </message>
        <message id="TfrmPassMain.acRecycleBinSettings">
            <source>Settings</source>
            <translation>Paramètres</translation>
        </message>
        <message id="TfrmPassMain.acCheckOldPasswords">
            <source>Clean-up</source>
            <translation>Nettoyage</translation>
        </message>
        <message id="TfrmPassMain.acSearchDuplicates">
            <source>Search for duplicates</source>
            <translation>Rechercher les doublons</translation>
        </message>
        <message id="TfrmPassMain.acSearchAndReplace">
            <source>Search and Replace</source>
            <translation>Rechercher et remplacer</translation>
        </message>
        <message id="TfrmPassMain.acGeneratePassword">
            <source>Generate password</source>
            <translation>Générer un mot de passe</translation>
        </message>
        <message id="TfrmPassMain.acAutoSequences">
            <source>Auto-complete sequences</source>
            <translation>Séquences de saisie automatique</translation>
        </message>
        <message id="TfrmPassMain.acInternetServers">
            <source>Internet servers</source>
            <translation>Serveurs Internet</translation>
        </message>
        <message id="TfrmPassMain.acConfigDirectory">
            <source>Settings directory</source>
            <translation>Dossier des paramètres</translation>
        </message>
        <message id="TfrmPassMain.acFeedback">
            <source>Feedback</source>
            <translation>Commentaires</translation>
        </message>
        <message id="TfrmPassMain.acTutorial">
            <source>Tutorial</source>
            <translation>Tutoriel</translation>
        </message>
        <message id="TfrmPassMain.acInstallUSB">
            <source>USB Installation</source>
            <translation>Installation USB</translation>
        </message>
        <message id="TfrmPassMain.acEncryptExternal">
            <source>Encrypt external files</source>
            <translation>Chiffrer des fichiers externes</translation>
        </message>
        <message id="TfrmPassMain.acDecryptExternal">
            <source>Decrypt external files</source>
            <translation>Déchiffrer des fichiers externes</translation>
        </message>
        <message id="TfrmPassMain.acEraseExternal">
            <source>Erase external files</source>
            <translation>Effacer des fichiers externes</translation>
        </message>
        <message id="TfrmPassMain.IDS_359">
            <source>Unable to download remote file!</source>
            <translation>Impossible de télécharger le fichier distant !</translation>
        </message>
        <message id="TfrmPassMain.txtServerError">
            <source>Server response:</source>
            <translation>Réponse du serveur :</translation>
        </message>
        <message id="TfrmPassMain.IDS_133">
            <source>Offline databases cannot be synchronized in this way.</source>
            <translation>Les bases de données hors ligne ne peuvent pas être synchronisées de cette façon.</translation>
        </message>
        <message id="TfrmPassMain.IDS_608">
            <source>Cannot synchronize the same files.</source>
            <translation>Impossible de synchroniser les mêmes fichiers.</translation>
        </message>
        <message id="TfrmPassMain.txtAllFiles">
            <source>All Files (*)</source>
            <translation>Tous les fichiers (*)</translation>
        </message>
        <message id="TfrmPassMain.txtEncryptedFiles">
            <source>Norvane encrypted files (*.pwde *.pwdz)</source>
            <translation>Fichiers chiffrés Norvane (*.pwde *.pwdz)</translation>
        </message>
        <message id="TfrmPassMain.acSaveList">
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message id="TfrmPassMain.acSaveListAs">
            <source>Save as...</source>
            <translation>Enregistrer sous...</translation>
        </message>
        <message id="TfrmPassMain.SaveDialog.Title">
            <source>Save Database as</source>
            <translation>Enregistrer la base de données sous</translation>
        </message>
        <message id="TfrmPassMain.ID_FILTER_PSWE">
            <source>PSWE Database|*.pswe</source>
            <translation>Base de données PSWE|*.pswe</translation>
        </message>
        <message id="TfrmPassMain.ID_FILTER_PSWD">
            <source>PSWD Database|*.pswd</source>
            <translation>Base de données PSWD|*.pswd</translation>
        </message>
        <message id="TfrmPassMain.ID_FILTER_PSWX">
            <source>Portable databases [deprecated]|*.pswx</source>
            <translation>Bases de données portables [obsolète]|*.pswx</translation>
        </message>
        <message id="TfrmPassMain.ID_FILTER_ALL">
            <source>All Files (*.*)|*.*</source>
            <translation>Tous les fichiers (*.*)|*.*</translation>
        </message>
        <message id="TfrmPassMain.IDS_CannotSave">
            <source>Cannot save file &quot;%s&quot;.</source>
            <translation>Impossible d'enregistrer le fichier « %s ».</translation>
        </message>
        <message id="TfrmPassMain.ID_ExpiredPWD">
            <source>%d of your entries have expired or will expire soon. Click here to review them.</source>
            <translation>%d de vos entrées ont expiré ou expireront bientôt. Cliquez ici pour les consulter.</translation>
        </message>
        <message id="TfrmPassMain.txtUploadUnavailable">
            <source>Uploading to this kind of location is not available in this version.</source>
            <translation>L'envoi vers ce type d'emplacement n'est pas disponible dans cette version.</translation>
        </message>
        <message id="TfrmPassMain.acSupport">
            <source>Online support</source>
            <translation>Assistance en ligne</translation>
        </message>
        <message id="TfrmPassMain.acNVOnline">
            <source>Home page</source>
            <translation>Page d'accueil</translation>
        </message>
        <message id="TfrmPassMain.txtReadOnly">
            <source>[Read Only]</source>
            <translation>[Lecture seule]</translation>
        </message>
        <message id="TfrmPassMain.ID_CustomMode">
            <source>Custom Mode</source>
            <translation>Mode personnalisé</translation>
        </message>
        <message id="TfrmPassMain.ID_ExpertMode">
            <source>Expert Mode</source>
            <translation>Mode expert</translation>
        </message>
        <message id="TfrmPassMain.acUpGroup">
            <source>Up one level</source>
            <translation>Niveau supérieur</translation>
        </message>
        <message id="TfrmPassMain.acBackGroup">
            <source>Back</source>
            <translation>Précédent</translation>
        </message>
        <message id="TfrmPassMain.acForwardGroup">
            <source>Forward</source>
            <translation>Suivant</translation>
        </message>
        <message id="TfrmPassMain.acExpandAll">
            <source>Expand</source>
            <translation>Développer</translation>
        </message>
        <message id="TfrmPassMain.acCollapseAll">
            <source>Collapse</source>
            <translation>Réduire</translation>
        </message>
        <message id="TfrmPassMain.miSortGroup">
            <source>Sort by</source>
            <translation>Trier par</translation>
        </message>
        <message id="TfrmPassMain.acSortGroupNone">
            <source>Custom order</source>
            <translation>Ordre personnalisé</translation>
        </message>
        <message id="TfrmPassMain.acSortGroupName">
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message id="TfrmPassMain.acSortGroupCategory">
            <source>Category</source>
            <translation>Catégorie</translation>
        </message>
        <message id="TfrmPassMain.acSortGroupAsc">
            <source>Ascending</source>
            <translation>Croissant</translation>
        </message>
        <message id="TfrmPassMain.acSortGroupDesc">
            <source>Descending</source>
            <translation>Décroissant</translation>
        </message>
        <message id="TfrmPassMain.acFavorites">
            <source>Favorites</source>
            <translation>Favoris</translation>
        </message>
        <message id="TfrmPassMain.acEditCategories">
            <source>Edit Categories...</source>
            <translation>Modifier les catégories...</translation>
        </message>
        <message id="TfrmPassMain.acOpenPath">
            <source>Open containing folder</source>
            <translation>Ouvrir le dossier parent</translation>
        </message>
        <message id="TfrmPassMain.acByImportance">
            <source>Importance</source>
            <translation>Importance</translation>
        </message>
        <message id="TfrmPassMain.acByDescription">
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message id="TfrmPassMain.acByNumber">
            <source>Custom sort</source>
            <translation>Tri personnalisé</translation>
        </message>
        <message id="TfrmPassMain.acByURL">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmPassMain.acByUsername">
            <source>Username</source>
            <translation>Nom d'utilisateur</translation>
        </message>
        <message id="TfrmPassMain.acByPassword">
            <source>Password</source>
            <translation>Mot de passe</translation>
        </message>
        <message id="TfrmPassMain.acByType">
            <source>Type</source>
            <translation>Type</translation>
        </message>
        <message id="TfrmPassMain.acByModified">
            <source>Modified</source>
            <translation>Modifié</translation>
        </message>
        <message id="TfrmPassMain.acByExpiring">
            <source>Expiry date</source>
            <translation>Date d'expiration</translation>
        </message>
        <message id="TfrmPassMain.acByCategory">
            <source>Category</source>
            <translation>Catégorie</translation>
        </message>
        <message id="TfrmPassMain.acByComment">
            <source>Comments</source>
            <translation>Commentaires</translation>
        </message>
        <message id="TfrmPassMain.acByAccessed">
            <source>Last accessed</source>
            <translation>Dernier accès</translation>
        </message>
        <message id="TfrmPassMain.acSortAsc">
            <source>Ascending</source>
            <translation>Croissant</translation>
        </message>
        <message id="TfrmPassMain.acSortDesc">
            <source>Descending</source>
            <translation>Décroissant</translation>
        </message>
        <message id="TfrmPassMain.acGroupNone">
            <source>No grouping</source>
            <translation>Aucun regroupement</translation>
        </message>
        <message id="TfrmPassMain.acGroupType">
            <source>Group by type</source>
            <translation>Regrouper par type</translation>
        </message>
        <message id="TfrmPassMain.acGroupCategory">
            <source>Group by category</source>
            <translation>Regrouper par catégorie</translation>
        </message>
        <message id="TfrmPassMain.btnRestoreMainWindow">
            <source>Main Window</source>
            <translation>Fenêtre principale</translation>
        </message>
        <message id="TfrmPassMain.pmiClose">
            <source>Exit</source>
            <translation>Quitter</translation>
        </message>
        <message id="TfrmPassMain.btnCloseNotify.Hint">
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message id="TfrmPassMain.edtSearch.TextHint">
            <source>Search entry</source>
            <translation>Rechercher une entrée</translation>
        </message>
        <message id="TfrmPassMain.acSearch">
            <source>Search</source>
            <translation>Rechercher</translation>
        </message>
        <message id="TfrmPassMain.acExitSearch">
            <source>Exit Search</source>
            <translation>Quitter la recherche</translation>
        </message>
        <message id="TfrmPassMain.acFolderSearch">
            <source>Search</source>
            <translation>Rechercher</translation>
        </message>
        <message id="TfrmPassMain.acSearchAdvanced">
            <source>Advanced Search</source>
            <translation>Recherche avancée</translation>
        </message>
        <message id="TfrmPassMain.acStartSearch">
            <source>Start Search</source>
            <translation>Lancer la recherche</translation>
        </message>
        <message id="TfrmPassMain.miAddEntry2">
            <source>New</source>
            <translation>Nouveau</translation>
        </message>
        <message id="TfrmPassMain.miTANs2">
            <source>TAN</source>
            <translation>TAN</translation>
        </message>
        <message id="TfrmPassMain.miCustomfields2">
            <source>Custom fields</source>
            <translation>Champs personnalisés</translation>
        </message>
        <message id="TfrmPassMain.miOpenURL2">
            <source>Open URL with</source>
            <translation>Ouvrir l'URL avec</translation>
        </message>
        <message id="TfrmPassMain.miSort2">
            <source>Sort by</source>
            <translation>Trier par</translation>
        </message>
        <message id="TfrmPassMain.miGrouping2">
            <source>Group by</source>
            <translation>Grouper par</translation>
        </message>
        <message id="TfrmPassMain.IDS_78">
            <source>Active TAN (%s)</source>
            <translation>TAN actif (%s)</translation>
        </message>
        <message id="TfrmPassMain.IDS_79">
            <source>Copy TAN %s to clipboard</source>
            <translation>Copier le TAN %s dans le presse-papiers</translation>
        </message>
        <message id="TfrmPassMain.IDS_80">
            <source>Edit TAN %s</source>
            <translation>Modifier le TAN %s</translation>
        </message>
        <message id="TfrmPassMain.IDS_81">
            <source>Mark TAN %s as used</source>
            <translation>Marquer le TAN %s comme utilisé</translation>
        </message>
        <message id="TfrmPassMain.txtTANItem">
            <source>TAN #%s</source>
            <translation>TAN n° %s</translation>
        </message>
        <message id="TfrmPassMain.miFile">
            <source>&amp;File</source>
            <translation>&amp;Fichier</translation>
        </message>
        <message id="TfrmPassMain.acNewList">
            <source>&amp;New...</source>
            <translation>&amp;Nouveau...</translation>
        </message>
        <message id="TfrmPassMain.acOpenList">
            <source>&amp;Open...</source>
            <translation>&amp;Ouvrir...</translation>
        </message>
        <message id="TfrmPassMain.acClose">
            <source>&amp;Close</source>
            <translation>&amp;Fermer</translation>
        </message>
        <message id="TfrmPassMain.acRefresh">
            <source>&amp;Refresh</source>
            <translation>&amp;Actualiser</translation>
        </message>
        <message id="TfrmPassMain.miReopen">
            <source>Open &amp;recent</source>
            <translation>Fichiers &amp;récents</translation>
        </message>
        <message id="TfrmPassMain.txtNolistExists">
            <source>This database does not exist! Would you like to create a database with this name?</source>
            <translation>Cette base de données n'existe pas ! Voulez-vous créer une base de données portant ce nom ?</translation>
        </message>
        <message id="TfrmPassMain.txtSaveCurrentList">
            <source>Do you want to save the changes?</source>
            <translation>Voulez-vous enregistrer les modifications ?</translation>
        </message>
        <message id="TfrmPassMain.IDS_SAVE">
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message id="TfrmPassMain.IDS_NOTSAVE">
            <source>Do not save</source>
            <translation>Ne pas enregistrer</translation>
        </message>
        <message id="TfrmPassMain.IDS_755">
            <source>File not found.</source>
            <translation>Fichier introuvable.</translation>
        </message>
        <message id="TfrmPassMain.IDS_756">
            <source>The file &quot;%s&quot; was removed or currently unavailable. Do you want to select another file or delete the link?</source>
            <translation>Le fichier &quot;%s&quot; a été supprimé ou est actuellement indisponible. Voulez-vous choisir un autre fichier ou supprimer le lien ?</translation>
        </message>
        <message id="TfrmPassMain.IDS_753">
            <source>Select</source>
            <translation>Choisir</translation>
        </message>
        <message id="TfrmPassMain.IDS_75">
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message id="TfrmPassMain.IDS_USB">
            <source>USB storage device</source>
            <translation>Périphérique de stockage USB</translation>
        </message>
        <message id="TfrmPassMain.IDS_Internet">
            <source>Internet Server</source>
            <translation>Serveur Internet</translation>
        </message>
        <message id="TfrmPassMain.IDS_PWDServer">
            <source>Enterprise Server</source>
            <translation>Enterprise Server</translation>
        </message>
        <message id="TfrmPassMain.IDS_Local">
            <source>Local system</source>
            <translation>Système local</translation>
        </message>
        <message id="TfrmPassMain.txtNoDatabase">
            <source>&lt;No Database&gt;</source>
            <translation>&lt;Aucune base de données&gt;</translation>
        </message>
        <message id="TfrmPassMain.txtEntryCount">
            <source>%d entries</source>
            <translation>%d entrées</translation>
        </message>
        <message id="TfrmPassMain.txtNotAvailable">
            <source>Databases at this location (%s) cannot be opened in this version. Nothing has been changed.</source>
            <translation>Les bases de données à cet emplacement (%s) ne peuvent pas être ouvertes dans cette version. Rien n'a été modifié.</translation>
        </message>
        <message id="TfrmPassMain.txtInvalidFileFormat2">
            <source>Error reading the database. The file was saved with a higher version of software or an error occurred during saving the file. Please run the Update Manager to make sure you are using the most current version of software.</source>
            <translation>Erreur lors de la lecture de la base de données. Le fichier a été enregistré avec une version plus récente du logiciel ou une erreur s'est produite lors de son enregistrement. Veuillez lancer le gestionnaire de mises à jour pour vous assurer d'utiliser la version la plus récente du logiciel.</translation>
        </message>
        <message id="TfrmPassMain.txtDamagedReadOnly">
            <source>The database &quot;%s&quot; is damaged: the file ends before its last element closes, so entries may be missing. It has been opened read-only and will not be saved over. Use Save as to keep what could be read in a new file.</source>
            <translation>La base de données &quot;%s&quot; est endommagée : le fichier se termine avant la fermeture de son dernier élément, des entrées peuvent donc manquer. Elle a été ouverte en lecture seule et ne sera pas écrasée. Utilisez Enregistrer sous pour conserver ce qui a pu être lu dans un nouveau fichier.</translation>
        </message>
        <message id="TfrmPassMain.miView">
            <source>View</source>
            <translation>Affichage</translation>
        </message>
        <message id="TfrmPassMain.acShowGroups">
            <source>Navigation Area</source>
            <translation>Zone de navigation</translation>
        </message>
        <message id="TfrmPassMain.acShowDetails">
            <source>Details</source>
            <translation>Détails</translation>
        </message>
        <message id="TfrmPassMain.acShowServerFiles">
            <source>Databases on Server</source>
            <translation>Bases de données sur le serveur</translation>
        </message>
        <message id="TfrmPassMain.acShowStatusbar">
            <source>Statusbar</source>
            <translation>Barre d'état</translation>
        </message>
        <message id="TfrmPassMain.acShowToolbar">
            <source>Toolbar</source>
            <translation>Barre d'outils</translation>
        </message>
        <message id="TfrmPassMain.acShowMainToolbar">
            <source>Main Toolbar</source>
            <translation>Barre d'outils principale</translation>
        </message>
        <message id="TfrmPassMain.acShowCaptions">
            <source>Show captions</source>
            <translation>Afficher les libellés</translation>
        </message>
        <message id="TfrmPassMain.acSmallIcons">
            <source>Small icons</source>
            <translation>Petites icônes</translation>
        </message>
        <message id="TfrmPassMain.acMediumIcons">
            <source>Medium icons</source>
            <translation>Icônes moyennes</translation>
        </message>
        <message id="TfrmPassMain.acLargeIcons">
            <source>Large icons</source>
            <translation>Grandes icônes</translation>
        </message>
        <message id="TfrmPassMain.acSmallMinibarIcons">
            <source>Small icons</source>
            <translation>Petites icônes</translation>
        </message>
        <message id="TfrmPassMain.acMediumMinibarIcons">
            <source>Medium icons</source>
            <translation>Icônes moyennes</translation>
        </message>
        <message id="TfrmPassMain.acLargeMinibarIcons">
            <source>Large icons</source>
            <translation>Grandes icônes</translation>
        </message>
        <message id="TfrmPassMain.btnMaximize.Hint">
            <source>Maximize</source>
            <translation>Agrandir</translation>
        </message>
        <message id="TfrmPassMain.btnClose.Hint">
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message id="TfrmPassMain.strSUsername">
            <source>User name</source>
            <translation>Nom d'utilisateur</translation>
        </message>
        <message id="TfrmPassMain.strSPassword">
            <source>Password</source>
            <translation>Mot de passe</translation>
        </message>
        <message id="TfrmPassMain.strSURL">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmPassMain.strSCategory">
            <source>Category:</source>
            <translation>Catégorie :</translation>
        </message>
        <message id="TfrmPassMain.strSComments">
            <source>Comments:</source>
            <translation>Commentaires :</translation>
        </message>
        <message id="TfrmPassMain.strSImportance">
            <source>Importance:</source>
            <translation>Importance :</translation>
        </message>
        <message id="TfrmPassMain.strSExpiryDate">
            <source>Expiry date:</source>
            <translation>Date d'expiration :</translation>
        </message>
        <message id="TfrmPassMain.strSLastModified">
            <source>Last modified:</source>
            <translation>Dernière modification :</translation>
        </message>
        <message id="TfrmPassMain.strSTags">
            <source>Tags:</source>
            <translation>Étiquettes :</translation>
        </message>
        <message id="TfrmPassMain.strSAuthor">
            <source>Author:</source>
            <translation>Auteur :</translation>
        </message>
        <message id="TfrmPassMain.strSGroup">
            <source>Folder</source>
            <translation>Dossier</translation>
        </message>
        <message id="TfrmPassMain.txtPasswords">
            <source>Passwords</source>
            <translation>Mots de passe</translation>
        </message>
        <message id="TfrmPassMain.IDS_17">
            <source>Folders</source>
            <translation>Dossiers</translation>
        </message>
        <message id="TfrmPassMain.IDS_174">
            <source>Multiple elements selected</source>
            <translation>Plusieurs éléments sélectionnés</translation>
        </message>
        <message id="TfrmPassMain.txtItems">
            <source>%d items</source>
            <translation>%d éléments</translation>
        </message>
        <message id="TfrmPassMain.txtHiddenItems">
            <source>(%d hidden)</source>
            <translation>(%d masqués)</translation>
        </message>
        <message id="TfrmPassMain.IDS_213">
            <source>Size</source>
            <translation>Taille</translation>
        </message>
        <message id="TfrmPassMain.IDS_172">
            <source>Copy to Clipboard</source>
            <translation>Copier dans le presse-papiers</translation>
        </message>
        <message id="TfrmPassMain.IDS_173">
            <source>Reveal</source>
            <translation>Afficher</translation>
        </message>
        <message id="TfrmPassMain.acWordwrapComments">
            <source>Word wrap</source>
            <translation>Retour à la ligne</translation>
        </message>
        <message id="TfrmPassMain.strsClipPassword">
            <source>Password</source>
            <translation>Mot de passe</translation>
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
            <translation>Texte</translation>
        </message>
        <message id="TfrmPassMain.vtEntries.Column1">
            <source>!</source>
            <translation>!</translation>
        </message>
        <message id="TfrmPassMain.vtEntries.Column2">
            <source>Description</source>
            <translation>Description</translation>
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
            <translation>Nom d'utilisateur</translation>
        </message>
        <message id="TfrmPassMain.vtEntries.Column6">
            <source>Password</source>
            <translation>Mot de passe</translation>
        </message>
        <message id="TfrmPassMain.vtEntries.Column7">
            <source>Type</source>
            <translation>Type</translation>
        </message>
        <message id="TfrmPassMain.vtEntries.Column8">
            <source>Modified</source>
            <translation>Modifié</translation>
        </message>
        <message id="TfrmPassMain.vtEntries.Column9">
            <source>Expiry date</source>
            <translation>Date d'expiration</translation>
        </message>
        <message id="TfrmPassMain.vtEntries.Column10">
            <source>Category</source>
            <translation>Catégorie</translation>
        </message>
        <message id="TfrmPassMain.vtEntries.Column11">
            <source>Comments</source>
            <translation>Commentaires</translation>
        </message>
        <message id="TfrmPassMain.vtEntries.Column12">
            <source>Last accessed</source>
            <translation>Dernier accès</translation>
        </message>
        <message id="TfrmPassMain.IDS_18">
            <source>Location</source>
            <translation>Emplacement</translation>
        </message>
        <message id="TfrmPassMain.IDS_97">
            <source>Original location</source>
            <translation>Emplacement d'origine</translation>
        </message>
        <message id="TfrmPassMain.IDS_770">
            <source>(No Category)</source>
            <translation>(Aucune catégorie)</translation>
        </message>
    </context>
    <context>
        <name>TfrmPassMainServer</name>
        <message id="TfrmPassMainServer.IDS_40">
            <source>The Norvane Enterprise Server administrator has deleted the database %s from server. Please close the database and reconnect to server in order to open another database.</source>
            <translation>L'administrateur de Norvane Enterprise Server a supprimé la base de données %s du serveur. Veuillez fermer la base de données et vous reconnecter au serveur pour ouvrir une autre base de données.</translation>
        </message>
    </context>
    <context>
        <name>TfrmPasswordFilePrompt</name>
        <message id="TfrmPasswordFilePrompt.lblServer">
            <source>Server address:</source>
            <translation>Adresse du serveur :</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.lblPort">
            <source>Port:</source>
            <translation>Port :</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.lblLogin">
            <source>User name:</source>
            <translation>Nom d'utilisateur :</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.lblOffline">
            <source>OFFLINE</source>
            <translation>HORS LIGNE</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.lblAuthentication">
            <source>Authentication:</source>
            <translation>Authentification :</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.atPasswordOnly">
            <source>Master password</source>
            <translation>Mot de passe principal</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.atPasswordAndExtKey">
            <source>Master password and key file</source>
            <translation>Mot de passe principal et fichier clé</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.atExtKeyOnly">
            <source>Key file</source>
            <translation>Fichier clé</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.atIntegrated">
            <source>Integrated Windows Authentication</source>
            <translation>Authentification Windows intégrée</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.atAzure">
            <source>Azure AD Authentication</source>
            <translation>Authentification Azure AD</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.lblPassword">
            <source>Master password:</source>
            <translation>Mot de passe principal :</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.sbVirtualKbd.Hint">
            <source>Show/Hide the virtual keyboard</source>
            <translation>Afficher/masquer le clavier virtuel</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.lblExtKeyFile">
            <source>Key file:</source>
            <translation>Fichier clé :</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.OpenKeyDialog.Filter">
            <source>Key files (*.nvk)|*.nvk|All files (*.*)|*.*</source>
            <translation>Fichiers clés (*.nvk)|*.nvk|Tous les fichiers (*.*)|*.*</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.lblDatabase">
            <source>Database:</source>
            <translation>Base de données :</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.btnDBManager.Hint">
            <source>DB Manager</source>
            <translation>Gestionnaire de BD</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.lblMemComments">
            <source>Comments:</source>
            <translation>Commentaires :</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.lblHint">
            <source>Forgot password? Click here to get a hint.</source>
            <translation>Mot de passe oublié ? Cliquez ici pour obtenir un indice.</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.txtBlock">
            <source>To prevent Brute-Force attacks the dialog box is disabled for %d sec.</source>
            <translation>Pour empêcher les attaques par force brute, la boîte de dialogue est désactivée pendant %d s.</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.IDS_11">
            <source>Hide details</source>
            <translation>Masquer les détails</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.IDS_12">
            <source>Show details</source>
            <translation>Afficher les détails</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.btnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.txtInvalidFileFormat">
            <source>The file you are trying to open is not a valid database.</source>
            <translation>Le fichier que vous essayez d'ouvrir n'est pas une base de données valide.</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.txtUnknownFormat">
            <source>Unknown format</source>
            <translation>Format inconnu</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.ID_WrongPassOrExtFile">
            <source>The master password and/or key file are incorrect. Please check the authentication mode, password and selected key file.

Passwords are case-sensitive. Make sure CAPS LOCK is not on.</source>
            <translation>Le mot de passe principal et/ou le fichier clé sont incorrects. Vérifiez le mode d'authentification, le mot de passe et le fichier clé choisi.

Les mots de passe respectent la casse. Vérifiez que la touche VERR. MAJ n'est pas activée.</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.ID_NOHINT">
            <source>No hint available</source>
            <translation>Aucun indice disponible</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.IDS_25">
            <source>Password hint</source>
            <translation>Indice du mot de passe</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.txtNoWindowsSignIn">
            <source>This database is protected by the Windows account of its owner, and the account signed in here does not open it. Open it where its owner signs in. The database has not been changed.</source>
            <translation>Cette base de données est protégée par le compte Windows de son propriétaire, et le compte connecté ici ne l'ouvre pas. Ouvrez-la là où son propriétaire se connecte. La base de données n'a pas été modifiée.</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.txtNoAzureSignIn">
            <source>This database is protected by the Azure AD account of its owner. This program cannot sign in to Azure AD here, so the database cannot be opened. The database has not been changed.</source>
            <translation>Cette base de données est protégée par le compte Azure AD de son propriétaire. Ce programme ne peut pas se connecter à Azure AD ici ; la base de données ne peut donc pas être ouverte. La base de données n'a pas été modifiée.</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.txtNoAzureAccount">
            <source>This database is protected by the Azure AD account of its owner, and the Azure AD account signed in here does not open it, or the sign-in did not succeed. The database has not been changed.</source>
            <translation>Cette base de données est protégée par le compte Azure AD de son propriétaire ; le compte Azure AD connecté ici ne l'ouvre pas, ou la connexion a échoué. La base de données n'a pas été modifiée.</translation>
        </message>
    </context>
    <context>
        <name>TfrmPermission</name>
        <message id="TfrmPermission.Label1">
            <source>%s needs your permission to continue.</source>
            <translation>%s a besoin de votre autorisation pour continuer.</translation>
        </message>
        <message id="TfrmPermission.IDS_0">
            <source>An attempt was made within a very short time to access multiple entries.</source>
            <translation>Une tentative d'accès à plusieurs entrées a eu lieu en très peu de temps.</translation>
        </message>
        <message id="TfrmPermission.IDS_1">
            <source>If it was you who accessed the entries, click</source>
            <translation>Si c'est vous qui avez accédé aux entrées, cliquez sur</translation>
        </message>
        <message id="TfrmPermission.IDS_2">
            <source>If you did not access the entries, please scan your computer for malware immediately!</source>
            <translation>Si vous n'avez pas accédé aux entrées, analysez immédiatement votre ordinateur à la recherche de logiciels malveillants !</translation>
        </message>
        <message id="TfrmPermission.IDS_3">
            <source>The program %s (process %d) asks for the password of the entry &quot;%s&quot;.</source>
            <translation>Le programme %s (processus %d) demande le mot de passe de l'entrée &quot;%s&quot;.</translation>
        </message>
        <message id="TfrmPermission.IDS_4">
            <source>An unknown program (process %d) asks for the password of the entry &quot;%s&quot;.</source>
            <translation>Un programme inconnu (processus %d) demande le mot de passe de l'entrée &quot;%s&quot;.</translation>
        </message>
        <message id="TfrmPermission.IDS_5">
            <source>If you started it and trust it, click</source>
            <translation>Si vous l'avez lancé et lui faites confiance, cliquez sur</translation>
        </message>
        <message id="TfrmPermission.IDS_6">
            <source>If you did not, click Cancel and scan your computer for malware immediately!</source>
            <translation>Sinon, cliquez sur Annuler et analysez immédiatement votre ordinateur à la recherche de logiciels malveillants !</translation>
        </message>
        <message id="TfrmPermission.IDS_7">
            <source>The entry &quot;%s&quot; is for pages that use https, but this page does not:
%s

Fill in its login anyway?</source>
            <translation>L'entrée &quot;%s&quot; est destinée aux pages en https, mais cette page ne l'utilise pas :
%s

Remplir quand même ses identifiants ?</translation>
        </message>
        <message id="TfrmPermission.lblPassword">
            <source>Extension password:</source>
            <translation>Mot de passe de l'extension :</translation>
        </message>
        <message id="TfrmPermission.btnContinue">
            <source>Allow</source>
            <translation>Autoriser</translation>
        </message>
        <message id="TfrmPermission.btnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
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
    <context>
        <name>TfrmProtectedLogin</name>
        <message id="TfrmProtectedLogin.Caption">
            <source>Protected Sign-On</source>
            <translation>Connexion protégée</translation>
        </message>
        <message id="TfrmProtectedLogin.lblMainInstruction">
            <source>Protected Sign-On</source>
            <translation>Connexion protégée</translation>
        </message>
        <message id="TfrmProtectedLogin.lblMessage">
            <source>Please wait...</source>
            <translation>Veuillez patienter...</translation>
        </message>
        <message id="TfrmProtectedLogin.lblStatus">
            <source>Status</source>
            <translation>État</translation>
        </message>
        <message id="TfrmProtectedLogin.bbnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message id="TfrmProtectedLogin.IDS_57">
            <source>Could not open URL: &quot;%s&quot;. Error: %s</source>
            <translation>Impossible d'ouvrir l'URL : &quot;%s&quot;. Erreur : %s</translation>
        </message>
        <message id="TfrmProtectedLogin.txtOtherSite">
            <source>The page ended on another site (%s); the login was not filled in.</source>
            <translation>La page a abouti sur un autre site (%s) ; l'identifiant n'a pas été rempli.</translation>
        </message>
        <message id="TfrmProtectedLogin.txtCertificate">
            <source>The site's certificate is not trusted (%s).</source>
            <translation>Le certificat du site n'est pas approuvé (%s).</translation>
        </message>
        <message id="TfrmProtectedLogin.txtLoadFailed">
            <source>The page could not be loaded.</source>
            <translation>La page n'a pas pu être chargée.</translation>
        </message>
        <message id="TfrmProtectedLogin.txtNoBrowser">
            <source>The embedded browser could not be started (%s).</source>
            <translation>Le navigateur intégré n'a pas pu être démarré (%s).</translation>
        </message>
    </context>
    <context>
        <name>TfrmPwdQualityDlg</name>
        <message id="TfrmPwdQualityDlg.Caption">
            <source>Password Analyzer</source>
            <translation>Analyseur de mots de passe</translation>
        </message>
        <message id="TfrmPwdQualityDlg.lblHeading">
            <source>Analysis results</source>
            <translation>Résultats de l'analyse</translation>
        </message>
        <message id="TfrmPwdQualityDlg.lblAnalyzed">
            <source>%s has analyzed the current database and estimates the passwords as follows:</source>
            <translation>%s a analysé la base de données actuelle et évalue les mots de passe comme suit :</translation>
        </message>
        <message id="TfrmPwdQualityDlg.lblWait">
            <source>Please wait...</source>
            <translation>Veuillez patienter...</translation>
        </message>
        <message id="TfrmPwdQualityDlg.btnEdit">
            <source>Edit</source>
            <translation>Modifier</translation>
        </message>
        <message id="TfrmPwdQualityDlg.btnExport">
            <source>Export</source>
            <translation>Exporter</translation>
        </message>
        <message id="TfrmPwdQualityDlg.btnClose">
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message id="TfrmPwdQualityDlg.IDS_COL0">
            <source>!</source>
            <translation>!</translation>
        </message>
        <message id="TfrmPwdQualityDlg.IDS_COL1">
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message id="TfrmPwdQualityDlg.IDS_COL2">
            <source>Entropy</source>
            <translation>Entropie</translation>
        </message>
        <message id="TfrmPwdQualityDlg.IDS_COL3">
            <source>Dictionary similarity</source>
            <translation>Similitude au dictionnaire</translation>
        </message>
        <message id="TfrmPwdQualityDlg.IDS_COL4">
            <source>Quality</source>
            <translation>Qualité</translation>
        </message>
        <message id="TfrmPwdQualityDlg.IDS_COL5">
            <source>Time to crack</source>
            <translation>Temps de cassage</translation>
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
            <translation>Générateur de mots de passe</translation>
        </message>
        <message id="TfrmRandPass.tsStandard">
            <source>Standard</source>
            <translation>Standard</translation>
        </message>
        <message id="TfrmRandPass.tsAdvanced">
            <source>Advanced</source>
            <translation>Avancé</translation>
        </message>
        <message id="TfrmRandPass.chkLowercase">
            <source>Lowercase</source>
            <translation>Minuscules</translation>
        </message>
        <message id="TfrmRandPass.chkUpperCase">
            <source>Uppercase</source>
            <translation>Majuscules</translation>
        </message>
        <message id="TfrmRandPass.chkBoxNumbers">
            <source>Numbers</source>
            <translation>Chiffres</translation>
        </message>
        <message id="TfrmRandPass.chkSpecialChr">
            <source>Special</source>
            <translation>Spéciaux</translation>
        </message>
        <message id="TfrmRandPass.chkExcludeBad">
            <source>Exclude characters:</source>
            <translation>Exclure les caractères :</translation>
        </message>
        <message id="TfrmRandPass.lblLength">
            <source>Length:</source>
            <translation>Longueur :</translation>
        </message>
        <message id="TfrmRandPass.chkSP">
            <source>Password policy</source>
            <translation>Stratégie de mot de passe</translation>
        </message>
        <message id="TfrmRandPass.lblGenerator">
            <source>Move the mouse over this area to generate random data:</source>
            <translation>Déplacez la souris sur cette zone pour générer des données aléatoires :</translation>
        </message>
        <message id="TfrmRandPass.edtPassword.Hint">
            <source>Password</source>
            <translation>Mot de passe</translation>
        </message>
        <message id="TfrmRandPass.btnCopyToClipboard">
            <source>Copy</source>
            <translation>Copier</translation>
        </message>
        <message id="TfrmRandPass.btnClear">
            <source>Clear</source>
            <translation>Effacer</translation>
        </message>
        <message id="TfrmRandPass.rbUseWeight">
            <source>Use following character types with relative frequencies:</source>
            <translation>Utiliser les types de caractères suivants avec des fréquences relatives :</translation>
        </message>
        <message id="TfrmRandPass.rbUseOnly">
            <source>Use only following characters:</source>
            <translation>Utiliser uniquement les caractères suivants :</translation>
        </message>
        <message id="TfrmRandPass.chkLower">
            <source>Lowercase</source>
            <translation>Minuscules</translation>
        </message>
        <message id="TfrmRandPass.chkUpper">
            <source>Uppercase</source>
            <translation>Majuscules</translation>
        </message>
        <message id="TfrmRandPass.chkNumbers">
            <source>Numbers</source>
            <translation>Chiffres</translation>
        </message>
        <message id="TfrmRandPass.chkSpecial">
            <source>Special</source>
            <translation>Spéciaux</translation>
        </message>
        <message id="TfrmRandPass.chkAdditional">
            <source>Custom</source>
            <translation>Personnalisés</translation>
        </message>
        <message id="TfrmRandPass.chkForceAll">
            <source>Use at least one character of each type selected above</source>
            <translation>Utiliser au moins un caractère de chaque type choisi ci-dessus</translation>
        </message>
        <message id="TfrmRandPass.chkNoConsequtive">
            <source>Exclude consecutive identical characters</source>
            <translation>Exclure les caractères identiques consécutifs</translation>
        </message>
        <message id="TfrmRandPass.chkCheckDictionary">
            <source>Exclude strings from dictionaries</source>
            <translation>Exclure les chaînes des dictionnaires</translation>
        </message>
        <message id="TfrmRandPass.lblLength2">
            <source>Password length:</source>
            <translation>Longueur du mot de passe :</translation>
        </message>
        <message id="TfrmRandPass.chkExclude2">
            <source>Exclude characters:</source>
            <translation>Exclure les caractères :</translation>
        </message>
        <message id="TfrmRandPass.lblTemplate">
            <source>Template:</source>
            <translation>Modèle :</translation>
        </message>
        <message id="TfrmRandPass.btnDeleteTemplate">
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message id="TfrmRandPass.btnDeleteTemplate.Hint">
            <source>Delete selected template</source>
            <translation>Supprimer le modèle choisi</translation>
        </message>
        <message id="TfrmRandPass.btnSaveTemplate">
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message id="TfrmRandPass.btnSaveTemplate.Hint">
            <source>Save current settings as template</source>
            <translation>Enregistrer les réglages actuels comme modèle</translation>
        </message>
        <message id="TfrmRandPass.btnCopyToClipboard2">
            <source>Copy</source>
            <translation>Copier</translation>
        </message>
        <message id="TfrmRandPass.btnGenerate">
            <source>Generate</source>
            <translation>Générer</translation>
        </message>
        <message id="TfrmRandPass.mnuRounds1">
            <source>1 round</source>
            <translation>1 passe</translation>
        </message>
        <message id="TfrmRandPass.mnuRounds5">
            <source>5 rounds</source>
            <translation>5 passes</translation>
        </message>
        <message id="TfrmRandPass.mnuRounds10">
            <source>10 rounds</source>
            <translation>10 passes</translation>
        </message>
        <message id="TfrmRandPass.mnuRounds20">
            <source>20 rounds</source>
            <translation>20 passes</translation>
        </message>
        <message id="TfrmRandPass.mnuRounds50">
            <source>50 rounds</source>
            <translation>50 passes</translation>
        </message>
        <message id="TfrmRandPass.mnuRounds100">
            <source>100 rounds</source>
            <translation>100 passes</translation>
        </message>
        <message id="TfrmRandPass.btnOk">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmRandPass.btnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message id="TfrmRandPass.IDS_1">
            <source>No characters defined.</source>
            <translation>Aucun caractère défini.</translation>
        </message>
        <message id="TfrmRandPass.IDS_2">
            <source>Please define at least two different characters.</source>
            <translation>Veuillez définir au moins deux caractères différents.</translation>
        </message>
        <message id="TfrmRandPass.IDS_3">
            <source>Please define more characters.</source>
            <translation>Veuillez définir plus de caractères.</translation>
        </message>
        <message id="TfrmRandPass.IDS_4">
            <source>Please select at least one character group.</source>
            <translation>Veuillez choisir au moins un groupe de caractères.</translation>
        </message>
        <message id="TfrmRandPass.IDS_5">
            <source>Are you sure you want to delete the selected template?</source>
            <translation>Voulez-vous vraiment supprimer le modèle choisi ?</translation>
        </message>
        <message id="TfrmRandPass.IDS_6">
            <source>Please change the password options.</source>
            <translation>Veuillez modifier les options du mot de passe.</translation>
        </message>
        <message id="TfrmRandPass.IDS_9">
            <source>Show</source>
            <translation>Afficher</translation>
        </message>
        <message id="TfrmRandPass.IDS_10">
            <source>Hide</source>
            <translation>Masquer</translation>
        </message>
        <message id="TfrmRandPass.IDS_12">
            <source>Could not generate password under the current conditions.</source>
            <translation>Impossible de générer un mot de passe dans les conditions actuelles.</translation>
        </message>
        <message id="TfrmRandPass.IDS_18">
            <source>Custom password settings</source>
            <translation>Réglages de mot de passe personnalisés</translation>
        </message>
        <message id="TfrmRandPass.IDS_19">
            <source>Default settings for new passwords</source>
            <translation>Réglages par défaut des nouveaux mots de passe</translation>
        </message>
        <message id="TfrmRandPass.IDS_20">
            <source>Deduce settings from the current password</source>
            <translation>Déduire les réglages du mot de passe actuel</translation>
        </message>
        <message id="TfrmRandPass.IDS_COPY">
            <source>Copy to Clipboard</source>
            <translation>Copier dans le Presse-papiers</translation>
        </message>
    </context>
    <context>
        <name>TfrmRatingPrompt</name>
        <message id="TfrmRatingPrompt.Label1">
            <source>Please help us to make Norvane better.</source>
            <translation>Aidez-nous à améliorer Norvane.</translation>
        </message>
        <message id="TfrmRatingPrompt.lblPrevent">
            <source>How likely are you to recommend Norvane to your friends and acquaintances?</source>
            <translation>Quelle est la probabilité que vous recommandiez Norvane à vos amis et connaissances ?</translation>
        </message>
        <message id="TfrmRatingPrompt.Label8">
            <source>Not likely</source>
            <translation>Peu probable</translation>
        </message>
        <message id="TfrmRatingPrompt.Label9">
            <source>Very likely</source>
            <translation>Très probable</translation>
        </message>
        <message id="TfrmRatingPrompt.Label5">
            <source>Would you like to give us a review on these web sites?</source>
            <translation>Voulez-vous nous évaluer sur l'un de ces sites ?</translation>
        </message>
        <message id="TfrmRatingPrompt.Label7">
            <source>Would you be willing to tell us about possible improvements for Norvane?</source>
            <translation>Accepteriez-vous de nous dire comment améliorer Norvane ?</translation>
        </message>
        <message id="TfrmRatingPrompt.btnCapterra">
            <source>Review at Capterra</source>
            <translation>Avis sur Capterra</translation>
        </message>
        <message id="TfrmRatingPrompt.btnFirefox">
            <source>Firefox Add-Ons - Norvane Add-On</source>
            <translation>Modules Firefox - module Norvane</translation>
        </message>
        <message id="TfrmRatingPrompt.btnChrome">
            <source>Chrome Web Store - Norvane Extension</source>
            <translation>Chrome Web Store - extension Norvane</translation>
        </message>
        <message id="TfrmRatingPrompt.btnEdge">
            <source>Microsoft Edge Add-Ons - Norvane Extension</source>
            <translation>Modules Microsoft Edge - extension Norvane</translation>
        </message>
        <message id="TfrmRatingPrompt.btnTrustpilot">
            <source>Trustpilot Reviews</source>
            <translation>Avis Trustpilot</translation>
        </message>
        <message id="TfrmRatingPrompt.btnSupport">
            <source>Orlimet Support Center: Norvane</source>
            <translation>Centre d'assistance Orlimet : Norvane</translation>
        </message>
        <message id="TfrmRatingPrompt.btnBack">
            <source>&lt; &amp;Back</source>
            <translation>&lt; &amp;Précédent</translation>
        </message>
        <message id="TfrmRatingPrompt.btnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message id="TfrmRatingPrompt.IDS_7">
            <source>&amp;Next &gt;</source>
            <translation>&amp;Suivant &gt;</translation>
        </message>
        <message id="TfrmRatingPrompt.IDS_5">
            <source>&amp;Finish</source>
            <translation>&amp;Terminer</translation>
        </message>
    </context>
    <context>
        <name>TfrmSaveTemplate</name>
        <message id="TfrmSaveTemplate.Caption">
            <source>Save Template</source>
            <translation>Enregistrer le modèle</translation>
        </message>
        <message id="TfrmSaveTemplate.Label1">
            <source>Save current settings as template:</source>
            <translation>Enregistrer les réglages actuels comme modèle :</translation>
        </message>
        <message id="TfrmSaveTemplate.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmSaveTemplate.btnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>TfrmSealQuery</name>
        <message id="TfrmSealQuery.Caption">
            <source>Sealed access</source>
            <translation>Accès scellé</translation>
        </message>
        <message id="TfrmSealQuery.lblSealed1">
            <source>Access to the entry is sealed.</source>
            <translation>L'accès à l'entrée est scellé.</translation>
        </message>
        <message id="TfrmSealQuery.lblSealed2">
            <source>Access to the entry is sealed.</source>
            <translation>L'accès à l'entrée est scellé.</translation>
        </message>
        <message id="TfrmSealQuery.lblSealed3">
            <source>Access to the entry is sealed.</source>
            <translation>L'accès à l'entrée est scellé.</translation>
        </message>
        <message id="TfrmSealQuery.lblProvideReason">
            <source>To use this entry, please provide a reason for access and click &quot;Request approval&quot;.</source>
            <translation>Pour utiliser cette entrée, indiquez un motif d'accès et cliquez sur &quot;Demander l'approbation&quot;.</translation>
        </message>
        <message id="TfrmSealQuery.lblAfterApproval">
            <source>After an authorized person approves the request, you can break the seal and use the entry.</source>
            <translation>Une fois la demande approuvée par une personne autorisée, vous pourrez briser le sceau et utiliser l'entrée.</translation>
        </message>
        <message id="TfrmSealQuery.lblReasonForAccess">
            <source>Reason for access:</source>
            <translation>Motif de l'accès :</translation>
        </message>
        <message id="TfrmSealQuery.lblWaiting">
            <source>The current status of the sealed permission is &quot;Waiting for Approval&quot;.</source>
            <translation>L'état actuel de l'autorisation scellée est &quot;En attente d'approbation&quot;.</translation>
        </message>
        <message id="TfrmSealQuery.lblApproved">
            <source>The current status of the sealed permission is &quot;Access approved&quot;.</source>
            <translation>L'état actuel de l'autorisation scellée est &quot;Accès approuvé&quot;.</translation>
        </message>
        <message id="TfrmSealQuery.lblBreakQuestion">
            <source>Are you sure you want to break the seal and access the entry?</source>
            <translation>Voulez-vous vraiment briser le sceau et accéder à l'entrée ?</translation>
        </message>
        <message id="TfrmSealQuery.bbnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message id="TfrmSealQuery.IDS_0">
            <source>Request approval</source>
            <translation>Demander l'approbation</translation>
        </message>
        <message id="TfrmSealQuery.IDS_1">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmSealQuery.IDS_2">
            <source>Break seal</source>
            <translation>Briser le sceau</translation>
        </message>
    </context>
    <context>
        <name>TfrmSearchAndReplace</name>
        <message id="TfrmSearchAndReplace.Caption">
            <source>Search and Replace</source>
            <translation>Rechercher et remplacer</translation>
        </message>
        <message id="TfrmSearchAndReplace.lblGroup">
            <source>Folder:</source>
            <translation>Dossier :</translation>
        </message>
        <message id="TfrmSearchAndReplace.lblSearchFor">
            <source>Search for:</source>
            <translation>Rechercher :</translation>
        </message>
        <message id="TfrmSearchAndReplace.lblReplaceWith">
            <source>Replace with:</source>
            <translation>Remplacer par :</translation>
        </message>
        <message id="TfrmSearchAndReplace.lblOptions">
            <source>Search in:</source>
            <translation>Rechercher dans :</translation>
        </message>
        <message id="TfrmSearchAndReplace.gbFindOptions">
            <source>Find options:</source>
            <translation>Options de recherche :</translation>
        </message>
        <message id="TfrmSearchAndReplace.chkSubGroups">
            <source>Include sub-folders</source>
            <translation>Inclure les sous-dossiers</translation>
        </message>
        <message id="TfrmSearchAndReplace.chkMatchCase">
            <source>Match case</source>
            <translation>Respecter la casse</translation>
        </message>
        <message id="TfrmSearchAndReplace.btnSearch">
            <source>Find</source>
            <translation>Rechercher</translation>
        </message>
        <message id="TfrmSearchAndReplace.btnClear">
            <source>New search</source>
            <translation>Nouvelle recherche</translation>
        </message>
        <message id="TfrmSearchAndReplace.btnClose">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message id="TfrmSearchAndReplace.btnReplace">
            <source>Replace</source>
            <translation>Remplacer</translation>
        </message>
        <message id="TfrmSearchAndReplace.acFind">
            <source>Find</source>
            <translation>Rechercher</translation>
        </message>
        <message id="TfrmSearchAndReplace.acReplace">
            <source>Replace</source>
            <translation>Remplacer</translation>
        </message>
        <message id="TfrmSearchAndReplace.acCheckAll">
            <source>Check All</source>
            <translation>Tout cocher</translation>
        </message>
        <message id="TfrmSearchAndReplace.acUncheckAll">
            <source>Uncheck All</source>
            <translation>Tout décocher</translation>
        </message>
        <message id="TfrmSearchAndReplace.acInvertChecks">
            <source>Invert Checks</source>
            <translation>Inverser la sélection</translation>
        </message>
        <message id="TfrmSearchAndReplace.acProperties">
            <source>Properties</source>
            <translation>Propriétés</translation>
        </message>
        <message id="TfrmSearchAndReplace.acOpenURL">
            <source>Open URL</source>
            <translation>Ouvrir l'URL</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_1">
            <source>Find and replace text.</source>
            <translation>Rechercher et remplacer du texte.</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_2">
            <source>This will replace all the found &quot;%s&quot; occurrences in %d password entries.</source>
            <translation>Toutes les occurrences trouvées de &quot;%s&quot; seront remplacées dans %d entrées.</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_3">
            <source>Do you really want to replace them with &quot;%s&quot;?</source>
            <translation>Voulez-vous vraiment les remplacer par &quot;%s&quot; ?</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_4">
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_5">
            <source>User name</source>
            <translation>Nom d'utilisateur</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_6">
            <source>Password</source>
            <translation>Mot de passe</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_7">
            <source>Custom Fields</source>
            <translation>Champs personnalisés</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_8">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_9">
            <source>Comments</source>
            <translation>Commentaires</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_10">
            <source>Webform Data</source>
            <translation>Données de formulaire web</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_11">
            <source>Checked items: %d</source>
            <translation>Éléments cochés : %d</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_12">
            <source>The replacement stopped at &quot;%s&quot;: %s</source>
            <translation>Le remplacement s'est arrêté à &quot;%s&quot; : %s</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_13">
            <source>Entries already changed: %s</source>
            <translation>Entrées déjà modifiées : %s</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_14">
            <source>The server refused to lock the entry.</source>
            <translation>Le serveur a refusé de verrouiller l'entrée.</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_1a">
            <source>Error locking the item.</source>
            <translation>Erreur lors du verrouillage de l'élément.</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_3a">
            <source>Error updating item on server.</source>
            <translation>Erreur lors de la mise à jour de l'élément sur le serveur.</translation>
        </message>
        <message id="TfrmSearchAndReplace.ID1">
            <source>No entries matching your search criteria could be found.</source>
            <translation>Aucune entrée correspondant à vos critères de recherche n'a été trouvée.</translation>
        </message>
        <message id="TfrmSearchAndReplace.ID2">
            <source>%d passwords found.</source>
            <translation>%d mots de passe trouvés.</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_COL0">
            <source>!</source>
            <translation>!</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_COL1">
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_COL2">
            <source>Modified</source>
            <translation>Modifié</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_COL3">
            <source>Expiry date</source>
            <translation>Date d'expiration</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_COL4">
            <source>User name</source>
            <translation>Nom d'utilisateur</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_COL5">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_COL6">
            <source>Path</source>
            <translation>Chemin</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_COL7">
            <source>Comments</source>
            <translation>Commentaires</translation>
        </message>
    </context>
    <context>
        <name>TfrmSearchPass</name>
        <message id="TfrmSearchPass.Caption">
            <source>Search Entries</source>
            <translation>Rechercher des entrées</translation>
        </message>
        <message id="TfrmSearchPass.lblGroup">
            <source>Search in:</source>
            <translation>Rechercher dans :</translation>
        </message>
        <message id="TfrmSearchPass.chkSubGroups">
            <source>Include Sub-Folders</source>
            <translation>Inclure les sous-dossiers</translation>
        </message>
        <message id="TfrmSearchPass.ckbExpired">
            <source>All expired passwords</source>
            <translation>Tous les mots de passe expirés</translation>
        </message>
        <message id="TfrmSearchPass.chkHistory">
            <source>With history</source>
            <translation>Avec historique</translation>
        </message>
        <message id="TfrmSearchPass.lblTip">
            <source>Tip: To get more precise search results, use wildcards in the text fields. Wildcards are asterisks (*) or question marks (?). An asterisk matches any number of characters. A question mark matches a single arbitrary character.</source>
            <translation>Astuce : pour des résultats plus précis, utilisez des caractères génériques dans les champs de texte : l'astérisque (*) ou le point d'interrogation (?). Un astérisque remplace un nombre quelconque de caractères, un point d'interrogation un seul caractère.</translation>
        </message>
        <message id="TfrmSearchPass.lblDescription">
            <source>Description:</source>
            <translation>Description :</translation>
        </message>
        <message id="TfrmSearchPass.lblUserName">
            <source>User name:</source>
            <translation>Nom d'utilisateur :</translation>
        </message>
        <message id="TfrmSearchPass.lblURL">
            <source>URL:</source>
            <translation>URL :</translation>
        </message>
        <message id="TfrmSearchPass.lblComments">
            <source>Comments:</source>
            <translation>Commentaires :</translation>
        </message>
        <message id="TfrmSearchPass.lblTags">
            <source>Tags:</source>
            <translation>Étiquettes :</translation>
        </message>
        <message id="TfrmSearchPass.chkCDatePicker">
            <source>Modified after:</source>
            <translation>Modifié après :</translation>
        </message>
        <message id="TfrmSearchPass.chkCDatePicker2">
            <source>Modified before:</source>
            <translation>Modifié avant :</translation>
        </message>
        <message id="TfrmSearchPass.chkEDatePicker">
            <source>Expired after:</source>
            <translation>Expiré après :</translation>
        </message>
        <message id="TfrmSearchPass.chkEDatePicker2">
            <source>Expired before:</source>
            <translation>Expiré avant :</translation>
        </message>
        <message id="TfrmSearchPass.chkAttachments">
            <source>With attachments larger than (KB):</source>
            <translation>Avec pièces jointes de plus de (Ko) :</translation>
        </message>
        <message id="TfrmSearchPass.lblImportance">
            <source>Importance:</source>
            <translation>Importance :</translation>
        </message>
        <message id="TfrmSearchPass.lblCategory">
            <source>Category:</source>
            <translation>Catégorie :</translation>
        </message>
        <message id="TfrmSearchPass.bbnSearch">
            <source>Start search</source>
            <translation>Lancer la recherche</translation>
        </message>
        <message id="TfrmSearchPass.bbnClear">
            <source>New search</source>
            <translation>Nouvelle recherche</translation>
        </message>
        <message id="TfrmSearchPass.bbnClose">
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message id="TfrmSearchPass.pmiOpen">
            <source>Open containing folder</source>
            <translation>Ouvrir le dossier</translation>
        </message>
        <message id="TfrmSearchPass.pmiModify">
            <source>Properties</source>
            <translation>Propriétés</translation>
        </message>
        <message id="TfrmSearchPass.pmiCopyPass">
            <source>Copy password</source>
            <translation>Copier le mot de passe</translation>
        </message>
        <message id="TfrmSearchPass.pmiCopyUser">
            <source>Copy user name</source>
            <translation>Copier le nom d'utilisateur</translation>
        </message>
        <message id="TfrmSearchPass.pmiCopyURL">
            <source>Copy URL</source>
            <translation>Copier l'URL</translation>
        </message>
        <message id="TfrmSearchPass.pmiOpenURL">
            <source>Open URL</source>
            <translation>Ouvrir l'URL</translation>
        </message>
        <message id="TfrmSearchPass.IDS_Any">
            <source>Any</source>
            <translation>Toutes</translation>
        </message>
        <message id="TfrmSearchPass.IDS_High">
            <source>High</source>
            <translation>Haute</translation>
        </message>
        <message id="TfrmSearchPass.IDS_Medium">
            <source>Medium</source>
            <translation>Moyenne</translation>
        </message>
        <message id="TfrmSearchPass.IDS_Low">
            <source>Low</source>
            <translation>Basse</translation>
        </message>
        <message id="TfrmSearchPass.IDS_COL0">
            <source>!</source>
            <translation>!</translation>
        </message>
        <message id="TfrmSearchPass.IDS_COL1">
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message id="TfrmSearchPass.IDS_COL2">
            <source>Modified</source>
            <translation>Modifié</translation>
        </message>
        <message id="TfrmSearchPass.IDS_COL3">
            <source>Expiry date</source>
            <translation>Date d'expiration</translation>
        </message>
        <message id="TfrmSearchPass.IDS_COL4">
            <source>User name</source>
            <translation>Nom d'utilisateur</translation>
        </message>
        <message id="TfrmSearchPass.IDS_COL5">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmSearchPass.IDS_COL6">
            <source>Path</source>
            <translation>Chemin</translation>
        </message>
        <message id="TfrmSearchPass.IDS_COL7">
            <source>Comments</source>
            <translation>Commentaires</translation>
        </message>
        <message id="TfrmSearchPass.IDS_COL8">
            <source>Tags</source>
            <translation>Mots-clés</translation>
        </message>
        <message id="TfrmSearchPass.ID1">
            <source>No entries matching your search criteria could be found!</source>
            <translation>Aucune entrée correspondant à vos critères de recherche n'a été trouvée !</translation>
        </message>
        <message id="TfrmSearchPass.ID2">
            <source>%d passwords found.</source>
            <translation>%d mots de passe trouvés.</translation>
        </message>
    </context>
    <context>
        <name>TfrmSearhDuplicates</name>
        <message id="TfrmSearhDuplicates.Caption">
            <source>Search Duplicate Entries</source>
            <translation>Rechercher les entrées en double</translation>
        </message>
        <message id="TfrmSearhDuplicates.lblInfo">
            <source>Select one or more search criteria and click Find Duplicates.</source>
            <translation>Sélectionnez un ou plusieurs critères de recherche et cliquez sur Rechercher les doublons.</translation>
        </message>
        <message id="TfrmSearhDuplicates.chkUserName">
            <source>User name</source>
            <translation>Nom d'utilisateur</translation>
        </message>
        <message id="TfrmSearhDuplicates.chkPassword">
            <source>Password</source>
            <translation>Mot de passe</translation>
        </message>
        <message id="TfrmSearhDuplicates.chkURL">
            <source>Default URL</source>
            <translation>URL par défaut</translation>
        </message>
        <message id="TfrmSearhDuplicates.rbOR">
            <source>OR</source>
            <translation>OU</translation>
        </message>
        <message id="TfrmSearhDuplicates.rbAND">
            <source>AND</source>
            <translation>ET</translation>
        </message>
        <message id="TfrmSearhDuplicates.acFind">
            <source>Find Duplicates</source>
            <translation>Rechercher les doublons</translation>
        </message>
        <message id="TfrmSearhDuplicates.acModify">
            <source>Edit</source>
            <translation>Modifier</translation>
        </message>
        <message id="TfrmSearhDuplicates.acModify.Hint">
            <source>Modifies the selected password</source>
            <translation>Modifie le mot de passe sélectionné</translation>
        </message>
        <message id="TfrmSearhDuplicates.acDelete">
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message id="TfrmSearhDuplicates.acDelete.Hint">
            <source>Deletes selected item(s) from the list</source>
            <translation>Supprime le ou les éléments sélectionnés de la liste</translation>
        </message>
        <message id="TfrmSearhDuplicates.acOpenURL">
            <source>Open URL</source>
            <translation>Ouvrir l'URL</translation>
        </message>
        <message id="TfrmSearhDuplicates.acOpenURL.Hint">
            <source>Opens associated URL or file</source>
            <translation>Ouvre l'URL ou le fichier associé</translation>
        </message>
        <message id="TfrmSearhDuplicates.acSelectAll">
            <source>Select all</source>
            <translation>Tout sélectionner</translation>
        </message>
        <message id="TfrmSearhDuplicates.acSelectAll.Hint">
            <source>Selects all items in the current view</source>
            <translation>Sélectionne tous les éléments de la vue actuelle</translation>
        </message>
        <message id="TfrmSearhDuplicates.acExport">
            <source>Export</source>
            <translation>Exporter</translation>
        </message>
        <message id="TfrmSearhDuplicates.btnFind">
            <source>Find Duplicates</source>
            <translation>Rechercher les doublons</translation>
        </message>
        <message id="TfrmSearhDuplicates.btnExport">
            <source>Export</source>
            <translation>Exporter</translation>
        </message>
        <message id="TfrmSearhDuplicates.btnClose">
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_00">
            <source>Please wait...</source>
            <translation>Veuillez patienter...</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_9">
            <source>Username:</source>
            <translation>Nom d'utilisateur :</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_10">
            <source>Password #</source>
            <translation>Mot de passe n°</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_11">
            <source>URL:</source>
            <translation>URL :</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_COL0">
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_COL1">
            <source>Type</source>
            <translation>Type</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_COL2">
            <source>User name</source>
            <translation>Nom d'utilisateur</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_COL3">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_COL4">
            <source>Modified</source>
            <translation>Modifié</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_COL5">
            <source>Expires</source>
            <translation>Expire</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_COL6">
            <source>Last Accessed</source>
            <translation>Dernier accès</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_COL7">
            <source>Frequency of Use</source>
            <translation>Fréquence d'utilisation</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_COL8">
            <source>Attachments</source>
            <translation>Pièces jointes</translation>
        </message>
        <message id="TfrmSearhDuplicates.txtWanttoDelete">
            <source>Do you want to delete the selected item(s)?</source>
            <translation>Voulez-vous supprimer le(s) élément(s) sélectionné(s) ?</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_CouldNotDeleteObjects">
            <source>Could not delete one or more objects. Error:</source>
            <translation>Impossible de supprimer un ou plusieurs objets. Erreur :</translation>
        </message>
    </context>
    <context>
        <name>TfrmSecondPassword</name>
        <message id="TfrmSecondPassword.lblHeading">
            <source>Change Second Password</source>
            <translation>Modifier le second mot de passe</translation>
        </message>
        <message id="TfrmSecondPassword.lblNote">
            <source>A second password is used to ensure controlled access to important database records. If you set a second password, you will be prompted to enter it before each use of the database entry.</source>
            <translation>Un second mot de passe assure un accès contrôlé aux enregistrements importants de la base de données. Si vous définissez un second mot de passe, il vous sera demandé avant chaque utilisation de l'entrée.</translation>
        </message>
        <message id="TfrmSecondPassword.lblObfuscation">
            <source>The second password controls access inside the program. In the database file it protects the entry no better than the master password does.</source>
            <translation>Le second mot de passe contrôle l'accès dans le programme. Dans le fichier de base de données, il ne protège pas l'entrée mieux que le mot de passe principal.</translation>
        </message>
        <message id="TfrmSecondPassword.lblOldPassword">
            <source>Current password:</source>
            <translation>Mot de passe actuel :</translation>
        </message>
        <message id="TfrmSecondPassword.lblNewPassword">
            <source>New password:</source>
            <translation>Nouveau mot de passe :</translation>
        </message>
        <message id="TfrmSecondPassword.lblRetypeNew">
            <source>Confirm password:</source>
            <translation>Confirmer le mot de passe :</translation>
        </message>
        <message id="TfrmSecondPassword.lblRemember">
            <source>Please make sure you remember the Second Password you have set. If you forget the Second Password, you will be unable to access any of the information protected by it.</source>
            <translation>Veillez à retenir le second mot de passe défini. Si vous l'oubliez, vous ne pourrez plus accéder aux informations qu'il protège.</translation>
        </message>
        <message id="TfrmSecondPassword.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmSecondPassword.btnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message id="TfrmSecondPassword.IDS_0">
            <source>Please enter the current password.</source>
            <translation>Veuillez saisir le mot de passe actuel.</translation>
        </message>
        <message id="TfrmSecondPassword.IDS_1">
            <source>Invalid password.</source>
            <translation>Mot de passe non valide.</translation>
        </message>
        <message id="TfrmSecondPassword.IDS_2">
            <source>Please enter a non-empty new password.</source>
            <translation>Veuillez saisir un nouveau mot de passe non vide.</translation>
        </message>
        <message id="TfrmSecondPassword.IDS_3">
            <source>The entered new passwords do not coincide.</source>
            <translation>Les nouveaux mots de passe saisis ne concordent pas.</translation>
        </message>
        <message id="TfrmSecondPassword.IDS_5A">
            <source>Hide virtual keyboard</source>
            <translation>Masquer le clavier virtuel</translation>
        </message>
        <message id="TfrmSecondPassword.IDS_6A">
            <source>Show virtual keyboard</source>
            <translation>Afficher le clavier virtuel</translation>
        </message>
    </context>
    <context>
        <name>TfrmSelectPassword</name>
        <message id="TfrmSelectPassword.lblMainInstruction">
            <source>Which entry would you like to use?</source>
            <translation>Quelle entrée souhaitez-vous utiliser ?</translation>
        </message>
        <message id="TfrmSelectPassword.IDS_1">
            <source>Close this dialog box automatically in %d seconds</source>
            <translation>Fermer automatiquement cette boîte de dialogue dans %d secondes</translation>
        </message>
        <message id="TfrmSelectPassword.btnNotNow">
            <source>Ignore this URL</source>
            <translation>Ignorer cette URL</translation>
        </message>
        <message id="TfrmSelectPassword.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmSelectPassword.bbnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message id="TfrmSelectPassword.colDescription">
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message id="TfrmSelectPassword.colUserName">
            <source>User name</source>
            <translation>Nom d'utilisateur</translation>
        </message>
        <message id="TfrmSelectPassword.colModified">
            <source>Modified</source>
            <translation>Modifié</translation>
        </message>
        <message id="TfrmSelectPassword.colURL">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmSelectPassword.colComments">
            <source>Comments</source>
            <translation>Commentaires</translation>
        </message>
    </context>
    <context>
        <name>TfrmServerLogin</name>
        <message id="TfrmServerLogin.Caption">
            <source>Norvane Enterprise Server Login</source>
            <translation>Connexion à Norvane Enterprise Server</translation>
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
            <translation>Authentification Windows intégrée</translation>
        </message>
        <message id="TfrmServerLogin.IDS_Standard">
            <source>Standard Authentication</source>
            <translation>Authentification standard</translation>
        </message>
        <message id="TfrmServerLogin.IDS_Azure">
            <source>Azure AD Authentication</source>
            <translation>Authentification Azure AD</translation>
        </message>
        <message id="TfrmServerLogin.edLogin.TextHint">
            <source>Username</source>
            <translation>Nom d'utilisateur</translation>
        </message>
        <message id="TfrmServerLogin.btnClearUserName.Hint">
            <source>Clear user</source>
            <translation>Effacer l'utilisateur</translation>
        </message>
        <message id="TfrmServerLogin.edPassword.TextHint">
            <source>Password</source>
            <translation>Mot de passe</translation>
        </message>
        <message id="TfrmServerLogin.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmServerLogin.btnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>TfrmServerSync</name>
        <message id="TfrmServerSync.Caption">
            <source>Synchronize Offline Database with Norvane Enterprise Server</source>
            <translation>Synchroniser la base de données hors ligne avec Norvane Enterprise Server</translation>
        </message>
        <message id="TfrmServerSync.lblTitle">
            <source>Post offline modifications to Norvane Enterprise Server</source>
            <translation>Envoyer les modifications hors ligne à Norvane Enterprise Server</translation>
        </message>
        <message id="TfrmServerSync.lblDescription">
            <source>In offline mode, you have changed the local copy of the database. If you want to save the changes to the server, carefully review the suggested actions, and then click &quot;Post&quot;.</source>
            <translation>En mode hors ligne, vous avez modifié la copie locale de la base de données. Si vous voulez enregistrer les modifications sur le serveur, vérifiez attentivement les actions proposées, puis cliquez sur &quot;Envoyer&quot;.</translation>
        </message>
        <message id="TfrmServerSync.btnPost">
            <source>Post</source>
            <translation>Envoyer</translation>
        </message>
        <message id="TfrmServerSync.btnClose">
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message id="TfrmServerSync.btnRefresh">
            <source>Refresh</source>
            <translation>Actualiser</translation>
        </message>
        <message id="TfrmServerSync.colDescription">
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message id="TfrmServerSync.colLocalTime">
            <source>Local Time</source>
            <translation>Heure locale</translation>
        </message>
        <message id="TfrmServerSync.colAction">
            <source>Action</source>
            <translation>Action</translation>
        </message>
        <message id="TfrmServerSync.colServerTime">
            <source>Server Time</source>
            <translation>Heure du serveur</translation>
        </message>
        <message id="TfrmServerSync.colType">
            <source>Type</source>
            <translation>Type</translation>
        </message>
        <message id="TfrmServerSync.colUserName">
            <source>User name</source>
            <translation>Nom d'utilisateur</translation>
        </message>
        <message id="TfrmServerSync.colURL">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmServerSync.colStatus">
            <source>Status</source>
            <translation>État</translation>
        </message>
        <message id="TfrmServerSync.IDS_1">
            <source>Add</source>
            <translation>Ajouter</translation>
        </message>
        <message id="TfrmServerSync.IDS_2">
            <source>Update</source>
            <translation>Mettre à jour</translation>
        </message>
        <message id="TfrmServerSync.IDS_3">
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message id="TfrmServerSync.IDS_4">
            <source>Folder</source>
            <translation>Dossier</translation>
        </message>
        <message id="TfrmServerSync.IDS_5">
            <source>Posted</source>
            <translation>Envoyé</translation>
        </message>
        <message id="TfrmServerSync.IDS_6">
            <source>Failed</source>
            <translation>Échec</translation>
        </message>
        <message id="TfrmServerSync.IDS_7">
            <source>Pending</source>
            <translation>En attente</translation>
        </message>
        <message id="TfrmServerSync.IDS_8">
            <source>Synchronization with offline database</source>
            <translation>Synchronisation avec la base de données hors ligne</translation>
        </message>
    </context>
    <context>
        <name>TfrmServersManager</name>
        <message id="TfrmServersManager.Caption">
            <source>Manage Internet Servers</source>
            <translation>Gérer les serveurs Internet</translation>
        </message>
        <message id="TfrmServersManager.colService">
            <source>Service</source>
            <translation>Service</translation>
        </message>
        <message id="TfrmServersManager.colProtocol">
            <source>Protocol</source>
            <translation>Protocole</translation>
        </message>
        <message id="TfrmServersManager.colAddress">
            <source>Address</source>
            <translation>Adresse</translation>
        </message>
        <message id="TfrmServersManager.colUserName">
            <source>Username</source>
            <translation>Nom d'utilisateur</translation>
        </message>
        <message id="TfrmServersManager.colPath">
            <source>Path</source>
            <translation>Chemin</translation>
        </message>
        <message id="TfrmServersManager.acNewServer">
            <source>New</source>
            <translation>Nouveau</translation>
        </message>
        <message id="TfrmServersManager.acAddServer">
            <source>New server</source>
            <translation>Nouveau serveur</translation>
        </message>
        <message id="TfrmServersManager.acEditServer">
            <source>Edit</source>
            <translation>Modifier</translation>
        </message>
        <message id="TfrmServersManager.acDelete">
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message id="TfrmServersManager.IDS_17">
            <source>Are you sure you want to delete the selected items?</source>
            <translation>Voulez-vous vraiment supprimer les éléments sélectionnés ?</translation>
        </message>
        <message id="TfrmServersManager.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmServersManager.btnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>TfrmShares</name>
        <message id="TfrmShares.Caption">
            <source>Shared entries</source>
            <translation>Entrées partagées</translation>
        </message>
        <message id="TfrmShares.lblHeading">
            <source>Entries and folders shared with other users of Norvane Enterprise Server.</source>
            <translation>Entrées et dossiers partagés avec d'autres utilisateurs de Norvane Enterprise Server.</translation>
        </message>
        <message id="TfrmShares.colDescription">
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message id="TfrmShares.colPath">
            <source>Path</source>
            <translation>Chemin</translation>
        </message>
        <message id="TfrmShares.colSharedWith">
            <source>Shared with</source>
            <translation>Partagé avec</translation>
        </message>
        <message id="TfrmShares.colValidFrom">
            <source>Valid from</source>
            <translation>Valide à partir du</translation>
        </message>
        <message id="TfrmShares.colValidTo">
            <source>Valid to</source>
            <translation>Valide jusqu'au</translation>
        </message>
        <message id="TfrmShares.colRights">
            <source>Rights</source>
            <translation>Droits</translation>
        </message>
        <message id="TfrmShares.acRevoke">
            <source>Revoke permissions</source>
            <translation>Révoquer les autorisations</translation>
        </message>
        <message id="TfrmShares.acClose">
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message id="TfrmShares.IDS_0">
            <source>Revoke permissions</source>
            <translation>Révoquer les autorisations</translation>
        </message>
        <message id="TfrmShares.IDS_1">
            <source>Are you sure you want to stop access of other Norvane Server users to the selected entries?</source>
            <translation>Voulez-vous vraiment mettre fin à l'accès des autres utilisateurs de Norvane Server aux entrées sélectionnées ?</translation>
        </message>
        <message id="TfrmShares.IDS_2">
            <source>Database</source>
            <translation>Base de données</translation>
        </message>
        <message id="TfrmShares.IDS_3">
            <source>&lt;Entry not found&gt;</source>
            <translation>&lt;Entrée introuvable&gt;</translation>
        </message>
        <message id="TfrmShares.IDS_5">
            <source>&lt;User not found&gt;</source>
            <translation>&lt;Utilisateur introuvable&gt;</translation>
        </message>
    </context>
    <context>
        <name>TfrmStartScreen</name>
        <message id="TfrmStartScreen.Button1.Note">
            <source>Opens an existing or creates a new database</source>
            <translation>Ouvre une base de données existante ou en crée une nouvelle</translation>
        </message>
        <message id="TfrmStartScreen.Button2.Note">
            <source>Exits the program</source>
            <translation>Quitte le programme</translation>
        </message>
    </context>
    <context>
        <name>TfrmStorePassword</name>
        <message id="TfrmStorePassword.lblMainInstruction">
            <source>Would you like to add a new password entry?</source>
            <translation>Voulez-vous ajouter une nouvelle entrée de mot de passe ?</translation>
        </message>
        <message id="TfrmStorePassword.lblDescription">
            <source>Description:</source>
            <translation>Description :</translation>
        </message>
        <message id="TfrmStorePassword.lblPassword">
            <source>Password:</source>
            <translation>Mot de passe :</translation>
        </message>
        <message id="TfrmStorePassword.lblFiles">
            <source>Files:</source>
            <translation>Fichiers :</translation>
        </message>
        <message id="TfrmStorePassword.lblFolder">
            <source>Folder:</source>
            <translation>Dossier :</translation>
        </message>
        <message id="TfrmStorePassword.btnAdvanced">
            <source>&amp;Advanced...</source>
            <translation>&amp;Avancé...</translation>
        </message>
        <message id="TfrmStorePassword.bbnOk">
            <source>Add</source>
            <translation>Ajouter</translation>
        </message>
        <message id="TfrmStorePassword.bbnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>TfrmSuggestPasswords</name>
        <message id="TfrmSuggestPasswords.Caption">
            <source>Norvane - Suggest Password</source>
            <translation>Norvane - Suggérer un mot de passe</translation>
        </message>
        <message id="TfrmSuggestPasswords.IDS_COL0">
            <source>Description</source>
            <translation>Description</translation>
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
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>TfrmSyncFiles</name>
        <message id="TfrmSyncFiles.Caption">
            <source>Synchronize entries</source>
            <translation>Synchroniser les entrées</translation>
        </message>
        <message id="TfrmSyncFiles.Label9">
            <source>Synchronize databases</source>
            <translation>Synchroniser les bases de données</translation>
        </message>
        <message id="TfrmSyncFiles.Label10">
            <source>Norvane has detected the following differences in the two databases. Please review the suggested changes carefully before applying them.</source>
            <translation>Norvane a détecté les différences suivantes entre les deux bases de données. Veuillez examiner attentivement les modifications proposées avant de les appliquer.</translation>
        </message>
        <message id="TfrmSyncFiles.Button1">
            <source>Synchronize</source>
            <translation>Synchroniser</translation>
        </message>
        <message id="TfrmSyncFiles.Button2">
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message id="TfrmSyncFiles.acViewDiffs">
            <source>View Differences</source>
            <translation>Afficher les différences</translation>
        </message>
        <message id="TfrmSyncFiles.acAutomaticActions">
            <source>Recommended Actions</source>
            <translation>Actions recommandées</translation>
        </message>
        <message id="TfrmSyncFiles.acCheckAll">
            <source>Check all</source>
            <translation>Tout cocher</translation>
        </message>
        <message id="TfrmSyncFiles.acUncheckAll">
            <source>Uncheck all</source>
            <translation>Tout décocher</translation>
        </message>
        <message id="TfrmSyncFiles.acInvertChecks">
            <source>Invert checks</source>
            <translation>Inverser les coches</translation>
        </message>
        <message id="TfrmSyncFiles.colRemote">
            <source>External file</source>
            <translation>Fichier externe</translation>
        </message>
        <message id="TfrmSyncFiles.colModified">
            <source>Modified</source>
            <translation>Modifié</translation>
        </message>
        <message id="TfrmSyncFiles.colAction">
            <source>Action</source>
            <translation>Action</translation>
        </message>
        <message id="TfrmSyncFiles.colCurrent">
            <source>Current file</source>
            <translation>Fichier actuel</translation>
        </message>
        <message id="TfrmSyncFiles.IDS_3">
            <source>Non-existing entries</source>
            <translation>Entrées inexistantes</translation>
        </message>
        <message id="TfrmSyncFiles.IDS_5">
            <source>Different entries</source>
            <translation>Entrées différentes</translation>
        </message>
        <message id="TfrmSyncFiles.IDS_4">
            <source>%d differences found</source>
            <translation>%d différences trouvées</translation>
        </message>
        <message id="TfrmSyncFiles.IDS_8">
            <source>%s:
%d changes in the file have been applied.

%s:
%d changes in the file have been applied.</source>
            <translation>%s :
%d modifications ont été appliquées au fichier.

%s :
%d modifications ont été appliquées au fichier.</translation>
        </message>
        <message id="TfrmSyncFiles.IDS_11">
            <source>The external file &quot;%s&quot; was modified. Do you want to save the changes?</source>
            <translation>Le fichier externe « %s » a été modifié. Voulez-vous enregistrer les modifications ?</translation>
        </message>
        <message id="TfrmSyncFiles.IDS_12">
            <source>[Read Only]</source>
            <translation>[Lecture seule]</translation>
        </message>
        <message id="TfrmSyncFiles.IDS_18">
            <source>(newer)</source>
            <translation>(plus récent)</translation>
        </message>
        <message id="TfrmSyncFiles.IDS_19">
            <source>(older)</source>
            <translation>(plus ancien)</translation>
        </message>
        <message id="TfrmSyncFiles.IDS_21">
            <source>Synchronizing of the database is disabled by the Norvane Enterprise Server.</source>
            <translation>La synchronisation de la base de données est désactivée par Norvane Enterprise Server.</translation>
        </message>
        <message id="TfrmSyncFiles.IDS_26">
            <source>Synchronizing with another database</source>
            <translation>Synchronisation avec une autre base de données</translation>
        </message>
        <message id="TfrmSyncFiles.IDS_27">
            <source>%d entries could not be synchronized:</source>
            <translation>%d entrées n'ont pas pu être synchronisées :</translation>
        </message>
        <message id="TfrmSyncFiles.strsInsert">
            <source>Add</source>
            <translation>Ajouter</translation>
        </message>
        <message id="TfrmSyncFiles.strsDelete">
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message id="TfrmSyncFiles.strsSkip">
            <source>Skip</source>
            <translation>Ignorer</translation>
        </message>
        <message id="TfrmSyncFiles.strsCopy">
            <source>Copy</source>
            <translation>Copier</translation>
        </message>
        <message id="TfrmSyncFiles.strsNotFound">
            <source>(Not found)</source>
            <translation>(Introuvable)</translation>
        </message>
    </context>
    <context>
        <name>TfrmTANEditor</name>
        <message id="TfrmTANEditor.lblNumber">
            <source>Number:</source>
            <translation>Numéro :</translation>
        </message>
        <message id="TfrmTANEditor.lblValue">
            <source>TAN:</source>
            <translation>TAN :</translation>
        </message>
        <message id="TfrmTANEditor.lblAmount">
            <source>Amount:</source>
            <translation>Montant :</translation>
        </message>
        <message id="TfrmTANEditor.lblComments">
            <source>Comments:</source>
            <translation>Commentaires :</translation>
        </message>
        <message id="TfrmTANEditor.lblCCode">
            <source>Confirmation Code:</source>
            <translation>Code de confirmation :</translation>
        </message>
        <message id="TfrmTANEditor.chkUsed">
            <source>Used on:</source>
            <translation>Utilisé le :</translation>
        </message>
        <message id="TfrmTANEditor.btnNext">
            <source>Next TAN</source>
            <translation>TAN suivant</translation>
        </message>
        <message id="TfrmTANEditor.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmTANEditor.btnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message id="TfrmTANEditor.IDS_0">
            <source>Another unused TAN with the same number exists. Continue?</source>
            <translation>Un autre TAN inutilisé porte le même numéro. Continuer ?</translation>
        </message>
        <message id="TfrmTANEditor.IDS_1">
            <source>Another unused TAN with the same value exists. Continue?</source>
            <translation>Un autre TAN inutilisé a la même valeur. Continuer ?</translation>
        </message>
        <message id="TfrmTANEditor.IDS_2">
            <source>Add TAN</source>
            <translation>Ajouter un TAN</translation>
        </message>
        <message id="TfrmTANEditor.IDS_3">
            <source>Edit TAN</source>
            <translation>Modifier le TAN</translation>
        </message>
        <message id="TfrmTANEditor.IDS_4">
            <source>There are %d new TANs in memory. Are you sure you want to cancel all the changes?</source>
            <translation>Il y a %d nouveaux TAN en mémoire. Voulez-vous vraiment annuler toutes les modifications ?</translation>
        </message>
    </context>
    <context>
        <name>TfrmTopBar</name>
        <message id="TfrmTopBar.acSearch">
            <source>Search</source>
            <translation>Rechercher</translation>
        </message>
        <message id="TfrmTopBar.acOptions">
            <source>Program Options</source>
            <translation>Options du programme</translation>
        </message>
        <message id="TfrmTopBar.acOpenList">
            <source>Database Manager</source>
            <translation>Gestionnaire de bases de données</translation>
        </message>
        <message id="TfrmTopBar.acSaveList">
            <source>Save Database</source>
            <translation>Enregistrer la base de données</translation>
        </message>
        <message id="TfrmTopBar.acNewPassword">
            <source>New Password</source>
            <translation>Nouveau mot de passe</translation>
        </message>
        <message id="TfrmTopBar.acModifyPassword">
            <source>Modify Password</source>
            <translation>Modifier le mot de passe</translation>
        </message>
        <message id="TfrmTopBar.tbGlobalFields">
            <source>Global custom fields</source>
            <translation>Champs personnalisés globaux</translation>
        </message>
        <message id="TfrmTopBar.tbFavorites">
            <source>Favorites</source>
            <translation>Favoris</translation>
        </message>
        <message id="TfrmTopBar.acUser">
            <source>Username</source>
            <translation>Nom d'utilisateur</translation>
        </message>
        <message id="TfrmTopBar.acPassword">
            <source>Password</source>
            <translation>Mot de passe</translation>
        </message>
        <message id="TfrmTopBar.tbCustomFields">
            <source>Custom fields</source>
            <translation>Champs personnalisés</translation>
        </message>
        <message id="TfrmTopBar.tbTAN">
            <source>TAN</source>
            <translation>TAN</translation>
        </message>
        <message id="TfrmTopBar.acCopyURL">
            <source>Copy URL</source>
            <translation>Copier l'URL</translation>
        </message>
        <message id="TfrmTopBar.acPartialPassword">
            <source>Partial Password</source>
            <translation>Mot de passe partiel</translation>
        </message>
        <message id="TfrmTopBar.acInsertData">
            <source>Insert Data</source>
            <translation>Insérer des données</translation>
        </message>
        <message id="TfrmTopBar.tbSuggest">
            <source>Suggest</source>
            <translation>Suggérer</translation>
        </message>
        <message id="TfrmTopBar.acOpenURL">
            <source>Open URL</source>
            <translation>Ouvrir l'URL</translation>
        </message>
        <message id="TfrmTopBar.acRandom">
            <source>Password Generator</source>
            <translation>Générateur de mots de passe</translation>
        </message>
        <message id="TfrmTopBar.acAutocomplete">
            <source>Auto-complete</source>
            <translation>Saisie automatique</translation>
        </message>
        <message id="TfrmTopBar.acProtectedLogin">
            <source>Protected Sign-On</source>
            <translation>Connexion protégée</translation>
        </message>
        <message id="TfrmTopBar.acRestore">
            <source>Restore</source>
            <translation>Restaurer</translation>
        </message>
        <message id="TfrmTopBar.acLock">
            <source>Lock</source>
            <translation>Verrouiller</translation>
        </message>
        <message id="TfrmTopBar.acMinimize">
            <source>Minimize</source>
            <translation>Réduire</translation>
        </message>
        <message id="TfrmTopBar.acClose">
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message id="TfrmTopBar.lblServerFile">
            <source>Database:</source>
            <translation>Base de données :</translation>
        </message>
        <message id="TfrmTopBar.lblFolder">
            <source>Folder:</source>
            <translation>Dossier :</translation>
        </message>
        <message id="TfrmTopBar.lblEntry">
            <source>Entry:</source>
            <translation>Entrée :</translation>
        </message>
        <message id="TfrmTopBar.edtSearch.TextHint">
            <source>Search entry</source>
            <translation>Rechercher une entrée</translation>
        </message>
        <message id="TfrmTopBar.acSearch.Hint">
            <source>Search</source>
            <translation>Rechercher</translation>
        </message>
        <message id="TfrmTopBar.acOptions.Hint">
            <source>Program options</source>
            <translation>Options du programme</translation>
        </message>
        <message id="TfrmTopBar.acOpenList.Hint">
            <source>Open Database Manager</source>
            <translation>Ouvrir le gestionnaire de bases de données</translation>
        </message>
        <message id="TfrmTopBar.acSaveList.Hint">
            <source>Save database</source>
            <translation>Enregistrer la base de données</translation>
        </message>
        <message id="TfrmTopBar.acNewPassword.Hint">
            <source>New password</source>
            <translation>Nouveau mot de passe</translation>
        </message>
        <message id="TfrmTopBar.acModifyPassword.Hint">
            <source>Modify password</source>
            <translation>Modifier le mot de passe</translation>
        </message>
        <message id="TfrmTopBar.tbGlobalFields.Hint">
            <source>Copy global fields to Clipboard</source>
            <translation>Copier les champs globaux dans le presse-papiers</translation>
        </message>
        <message id="TfrmTopBar.tbFavorites.Hint">
            <source>Selects a favorite item</source>
            <translation>Sélectionne un favori</translation>
        </message>
        <message id="TfrmTopBar.ID_User">
            <source>User name</source>
            <translation>Nom d'utilisateur</translation>
        </message>
        <message id="TfrmTopBar.ID_Pass">
            <source>Password</source>
            <translation>Mot de passe</translation>
        </message>
        <message id="TfrmTopBar.ID_CardHolder">
            <source>Card holder</source>
            <translation>Titulaire de la carte</translation>
        </message>
        <message id="TfrmTopBar.ID_CardNumber">
            <source>Card number</source>
            <translation>Numéro de carte</translation>
        </message>
        <message id="TfrmTopBar.tbCustomFields.Hint">
            <source>Copy custom fields to Clipboard</source>
            <translation>Copier les champs personnalisés dans le presse-papiers</translation>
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
            <translation>Lance l'assistant de mot de passe partiel pour choisir les caractères demandés</translation>
        </message>
        <message id="TfrmTopBar.acInsertData.Hint">
            <source>Inserts data to an input box</source>
            <translation>Insère des données dans un champ de saisie</translation>
        </message>
        <message id="TfrmTopBar.tbSuggest.Hint">
            <source>Suggest password for URL</source>
            <translation>Proposer un mot de passe pour l'URL</translation>
        </message>
        <message id="TfrmTopBar.acOpenURL.Hint">
            <source>Open URL</source>
            <translation>Ouvrir l'URL</translation>
        </message>
        <message id="TfrmTopBar.acRandom.Hint">
            <source>Password Generator</source>
            <translation>Générateur de mots de passe</translation>
        </message>
        <message id="TfrmTopBar.acAutocomplete.Hint">
            <source>Auto-complete form</source>
            <translation>Remplir le formulaire automatiquement</translation>
        </message>
        <message id="TfrmTopBar.acProtectedLogin.Hint">
            <source>Performs protected automated sign-on</source>
            <translation>Effectue une connexion automatique protégée</translation>
        </message>
        <message id="TfrmTopBar.acRestore.Hint">
            <source>Restore</source>
            <translation>Restaurer</translation>
        </message>
        <message id="TfrmTopBar.IDS_2">
            <source>Lock %1</source>
            <translation>Verrouiller %1</translation>
        </message>
        <message id="TfrmTopBar.acMinimize.Hint">
            <source>Minimize</source>
            <translation>Réduire</translation>
        </message>
        <message id="TfrmTopBar.acClose.Hint">
            <source>Exit</source>
            <translation>Quitter</translation>
        </message>
        <message id="TfrmTopBar.acCopyTAN">
            <source>Copy TAN to Clipboard</source>
            <translation>Copier la TAN dans le presse-papiers</translation>
        </message>
        <message id="TfrmTopBar.acEditActiveTAN">
            <source>Edit active TAN</source>
            <translation>Modifier la TAN active</translation>
        </message>
        <message id="TfrmTopBar.acMarkTANasUsed">
            <source>Mark active TAN as used:</source>
            <translation>Marquer la TAN active comme utilisée :</translation>
        </message>
        <message id="TfrmTopBar.acCustomize">
            <source>Customize</source>
            <translation>Personnaliser</translation>
        </message>
        <message id="TfrmTopBar.acSmallIcons">
            <source>Small Icons</source>
            <translation>Petites icônes</translation>
        </message>
        <message id="TfrmTopBar.acLargeIcons">
            <source>Large Icons</source>
            <translation>Grandes icônes</translation>
        </message>
        <message id="TfrmTopBar.IDS_78">
            <source>Active TAN (%1)</source>
            <translation>TAN active (%1)</translation>
        </message>
        <message id="TfrmTopBar.IDS_79">
            <source>Copy TAN %1 to clipboard</source>
            <translation>Copier la TAN %1 dans le presse-papiers</translation>
        </message>
        <message id="TfrmTopBar.IDS_80">
            <source>Edit TAN %1</source>
            <translation>Modifier la TAN %1</translation>
        </message>
        <message id="TfrmTopBar.IDS_81">
            <source>Mark TAN %1 as used</source>
            <translation>Marquer la TAN %1 comme utilisée</translation>
        </message>
        <message id="TfrmTopBar.IDS_TAN">
            <source>TAN #%1</source>
            <translation>TAN n°%1</translation>
        </message>
        <message id="TfrmTopBar.IDS_1">
            <source>Password has been copied to Clipboard.</source>
            <translation>Le mot de passe a été copié dans le presse-papiers.</translation>
        </message>
        <message id="TfrmTopBar.ID_NoSuggest">
            <source>The module &quot;%1&quot; does not support &quot;Suggest password mode&quot;.</source>
            <translation>Le module « %1 » ne prend pas en charge le mode « Proposer un mot de passe ».</translation>
        </message>
        <message id="TfrmTopBar.ID_NoAddressRead">
            <source>The address of another program's window cannot be read here; it is copied from the window with the keyboard instead.</source>
            <translation>L'adresse de la fenêtre d'un autre programme ne peut pas être lue ici ; elle est copiée depuis la fenêtre à l'aide du clavier.</translation>
        </message>
        <message id="TfrmTopBar.ID_NoCapture">
            <source>Picking a window with the mouse needs an X11 session.</source>
            <translation>Choisir une fenêtre avec la souris nécessite une session X11.</translation>
        </message>
        <message id="TfrmTopBar.ColDescription">
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message id="TfrmTopBar.ColUsername">
            <source>Username</source>
            <translation>Nom d'utilisateur</translation>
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
            <translation>Certificats de serveur approuvés</translation>
        </message>
        <message id="TfrmTrustedCertificates.lblCertificates">
            <source>Certificates you chose to trust:</source>
            <translation>Certificats auxquels vous faites confiance :</translation>
        </message>
        <message id="TfrmTrustedCertificates.btnRemove">
            <source>Remove</source>
            <translation>Supprimer</translation>
        </message>
        <message id="TfrmTrustedCertificates.btnClose">
            <source>Close</source>
            <translation>Fermer</translation>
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
            <translation>Activer l'authentification à deux facteurs (2FA)</translation>
        </message>
        <message id="TfrmTwoFactorActivate.lblScan">
            <source>Norvane Enterprise Server requires 2-factor authentication to access your account. To enable the feature, open your authenticator app and scan the QR code:</source>
            <translation>Norvane Enterprise Server exige une authentification à deux facteurs pour accéder à votre compte. Pour activer cette fonction, ouvrez votre application d'authentification et scannez le code QR :</translation>
        </message>
        <message id="TfrmTwoFactorActivate.lblManual">
            <source>If you cannot use the QR scanner, enter the secret key manually:</source>
            <translation>Si vous ne pouvez pas utiliser le lecteur QR, saisissez la clé secrète manuellement :</translation>
        </message>
        <message id="TfrmTwoFactorActivate.lblConfirm">
            <source>To confirm activation, enter the 6-digit code from the app:</source>
            <translation>Pour confirmer l'activation, saisissez le code à 6 chiffres de l'application :</translation>
        </message>
        <message id="TfrmTwoFactorActivate.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmTwoFactorActivate.btnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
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
            <translation>Authentification à deux facteurs (2FA)</translation>
        </message>
        <message id="TfrmTwoFactorCode.lblCode">
            <source>Authentication code:</source>
            <translation>Code d'authentification :</translation>
        </message>
        <message id="TfrmTwoFactorCode.chkTrustThisDevice">
            <source>Trust this computer</source>
            <translation>Faire confiance à cet ordinateur</translation>
        </message>
        <message id="TfrmTwoFactorCode.lblContact">
            <source>If you cannot receive the code mentioned above, please contact your administrator of Norvane Enterprise Server.</source>
            <translation>Si vous ne pouvez pas recevoir le code mentionné ci-dessus, veuillez contacter l'administrateur de Norvane Enterprise Server.</translation>
        </message>
        <message id="TfrmTwoFactorCode.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmTwoFactorCode.btnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>TfrmUpdateIcons</name>
        <message id="TfrmUpdateIcons.IDS_9">
            <source>Updating web icons. Please wait...</source>
            <translation>Mise à jour des icônes Web. Veuillez patienter...</translation>
        </message>
        <message id="TfrmUpdateIcons.IDS_12">
            <source>Successfully updated: %d icons; failed: %d icons</source>
            <translation>Mises à jour réussies : %d icônes ; échecs : %d icônes</translation>
        </message>
        <message id="TfrmUpdateIcons.btnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>TfrmUpdatePassword</name>
        <message id="TfrmUpdatePassword.lblMainInstruction">
            <source>Would you like to update the existing password entry?</source>
            <translation>Voulez-vous mettre à jour l'entrée de mot de passe existante ?</translation>
        </message>
        <message id="TfrmUpdatePassword.lblPassword">
            <source>Password:</source>
            <translation>Mot de passe :</translation>
        </message>
        <message id="TfrmUpdatePassword.lblConfirm">
            <source>Confirm:</source>
            <translation>Confirmer :</translation>
        </message>
        <message id="TfrmUpdatePassword.bbnOk">
            <source>Update</source>
            <translation>Mettre à jour</translation>
        </message>
        <message id="TfrmUpdatePassword.bbnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>TfrmUpdateURL</name>
        <message id="TfrmUpdateURL.lblMainInstruction">
            <source>One or more entries have the same user name and password. Would you like to associate this URL with one of them or create a new entry?</source>
            <translation>Une ou plusieurs entrées ont le même nom d'utilisateur et le même mot de passe. Voulez-vous associer cette URL à l'une d'elles ou créer une nouvelle entrée ?</translation>
        </message>
        <message id="TfrmUpdateURL.btnAssociate">
            <source>Associate URL with an existing password entry</source>
            <translation>Associer l'URL à une entrée de mot de passe existante</translation>
        </message>
        <message id="TfrmUpdateURL.btnCreate">
            <source>Create a new password entry</source>
            <translation>Créer une nouvelle entrée de mot de passe</translation>
        </message>
        <message id="TfrmUpdateURL.Label3">
            <source>Entries with the same user name and password:</source>
            <translation>Entrées avec le même nom d'utilisateur et mot de passe :</translation>
        </message>
        <message id="TfrmUpdateURL.colDescription">
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message id="TfrmUpdateURL.colDefaultURL">
            <source>Default URL</source>
            <translation>URL par défaut</translation>
        </message>
        <message id="TfrmUpdateURL.colLastModified">
            <source>Last modified</source>
            <translation>Dernière modification</translation>
        </message>
        <message id="TfrmUpdateURL.Label4">
            <source>URL or Mask to associate:</source>
            <translation>URL ou masque à associer :</translation>
        </message>
        <message id="TfrmUpdateURL.rbCustomMask">
            <source>Custom URL Mask:</source>
            <translation>Masque d'URL personnalisé :</translation>
        </message>
        <message id="TfrmUpdateURL.lblDescription">
            <source>Description:</source>
            <translation>Description :</translation>
        </message>
        <message id="TfrmUpdateURL.lblLogin">
            <source>User Name:</source>
            <translation>Nom d'utilisateur :</translation>
        </message>
        <message id="TfrmUpdateURL.lblPassword">
            <source>Password:</source>
            <translation>Mot de passe :</translation>
        </message>
        <message id="TfrmUpdateURL.lblURL">
            <source>URL:</source>
            <translation>URL :</translation>
        </message>
        <message id="TfrmUpdateURL.edtURL.Hint">
            <source>Enter the address of the Website for which the current password will be used</source>
            <translation>Saisissez l'adresse du site web pour lequel le mot de passe actuel sera utilisé</translation>
        </message>
        <message id="TfrmUpdateURL.lblGroup">
            <source>Folder:</source>
            <translation>Dossier :</translation>
        </message>
        <message id="TfrmUpdateURL.btnBack">
            <source>&lt; &amp;Back</source>
            <translation>&lt; &amp;Précédent</translation>
        </message>
        <message id="TfrmUpdateURL.bbnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message id="TfrmUpdateURL.IDS_4">
            <source>&amp;Finish</source>
            <translation>&amp;Terminer</translation>
        </message>
        <message id="TfrmUpdateURL.IDS_5">
            <source>&amp;Next &gt;</source>
            <translation>&amp;Suivant &gt;</translation>
        </message>
    </context>
    <context>
        <name>TfrmVideo</name>
        <message id="TfrmVideo.Caption">
            <source>Welcome to Norvane!</source>
            <translation>Bienvenue dans Norvane !</translation>
        </message>
        <message id="TfrmVideo.acFastReverse">
            <source>Fast reverse</source>
            <translation>Retour rapide</translation>
        </message>
        <message id="TfrmVideo.acFastReverse.Hint">
            <source>Fast reverse</source>
            <translation>Retour rapide</translation>
        </message>
        <message id="TfrmVideo.acPlay">
            <source>Play</source>
            <translation>Lecture</translation>
        </message>
        <message id="TfrmVideo.acPlay.Hint">
            <source>Play</source>
            <translation>Lecture</translation>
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
            <translation>Avance rapide</translation>
        </message>
        <message id="TfrmVideo.acFastForward.Hint">
            <source>Fast forward</source>
            <translation>Avance rapide</translation>
        </message>
    </context>
    <context>
        <name>TfrmViewer</name>
        <message id="TfrmViewer.acClose">
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message id="TfrmViewer.acClose.Hint">
            <source>Closes the window</source>
            <translation>Ferme la fenêtre</translation>
        </message>
        <message id="TfrmViewer.IDS_5">
            <source>%s - Norvane Internal Viewer</source>
            <translation>%s - Visionneuse interne de Norvane</translation>
        </message>
    </context>
    <context>
        <name>TfrmVirtualKbd</name>
        <message id="TfrmVirtualKbd.Caption">
            <source>%s - Virtual Keyboard</source>
            <translation>%s - clavier virtuel</translation>
        </message>
        <message id="TfrmVirtualKbd.lblSettings">
            <source>Settings</source>
            <translation>Paramètres</translation>
        </message>
        <message id="TfrmVirtualKbd.Label1">
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message id="TfrmVirtualKbd.tbEmulateCursors">
            <source>Emulate fake cursors</source>
            <translation>Simuler de faux curseurs</translation>
        </message>
        <message id="TfrmVirtualKbd.tbDisablePressEffect">
            <source>Disable press effect</source>
            <translation>Désactiver l'effet d'appui</translation>
        </message>
        <message id="TfrmVirtualKbd.IDS_0">
            <source>Warning! You are you using a character set that is different from the the operating system's default. This may cause several symbols to be stored in an incorrect format.</source>
            <translation>Attention ! Vous utilisez un jeu de caractères différent de celui du système d'exploitation. Certains symboles risquent d'être enregistrés dans un format incorrect.</translation>
        </message>
        <message id="TfrmVirtualKbd.IDS_1">
            <source>The virtual keyboard cannot type into the windows of other programs here: that needs an X11 session.</source>
            <translation>Le clavier virtuel ne peut pas écrire ici dans les fenêtres d'autres programmes : il faut pour cela une session X11.</translation>
        </message>
    </context>
    <context>
        <name>TfrmWaitScreen</name>
        <message id="TfrmWaitScreen.Label1">
            <source>Application is sending data to server. Please wait...</source>
            <translation>L'application envoie des données au serveur. Veuillez patienter...</translation>
        </message>
        <message id="TfrmWaitScreen.btnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message id="TfrmWaitScreen.txtCheckingPassword">
            <source>Checking the password. Please wait...</source>
            <translation>Vérification du mot de passe. Veuillez patienter...</translation>
        </message>
    </context>
    <context>
        <name>TfrmUpdateSettings</name>
        <message id="TfrmUpdateSettings.Caption">
            <source>Update Settings</source>
            <translation>Paramètres de mise à jour</translation>
        </message>
        <message id="TfrmUpdateSettings.GroupBox1">
            <source>Automatic Updates: </source>
            <translation>Mises à jour automatiques : </translation>
        </message>
        <message id="TfrmUpdateSettings.rbAutoDownload">
            <source>Download new updates automatically and prompt me to install them</source>
            <translation>Télécharger automatiquement les nouvelles mises à jour et me proposer de les installer</translation>
        </message>
        <message id="TfrmUpdateSettings.rbAutoPrompt">
            <source>Notify me when new updates are available</source>
            <translation>Me prévenir quand de nouvelles mises à jour sont disponibles</translation>
        </message>
        <message id="TfrmUpdateSettings.rbNoAutoUpdates">
            <source>Do not check for updates automatically (not recommended)</source>
            <translation>Ne pas rechercher les mises à jour automatiquement (déconseillé)</translation>
        </message>
        <message id="TfrmUpdateSettings.lblInterval">
            <source>Check for updates interval (days):</source>
            <translation>Intervalle de recherche des mises à jour (jours) :</translation>
        </message>
        <message id="TfrmUpdateSettings.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmUpdateSettings.btnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>TfrmUpdater</name>
        <message id="TfrmUpdater.Label1">
            <source>Updates for Norvane 16</source>
            <translation>Mises à jour de Norvane 16</translation>
        </message>
        <message id="TfrmUpdater.Label2">
            <source>Found updates:</source>
            <translation>Mises à jour trouvées :</translation>
        </message>
        <message id="TfrmUpdater.lblWhatsNew">
            <source>Read what is new...</source>
            <translation>Voir les nouveautés...</translation>
        </message>
        <message id="TfrmUpdater.btnSettings">
            <source>Settings</source>
            <translation>Paramètres</translation>
        </message>
        <message id="TfrmUpdater.btnDownload">
            <source>Download</source>
            <translation>Télécharger</translation>
        </message>
        <message id="TfrmUpdater.btnInstall">
            <source>Install</source>
            <translation>Installer</translation>
        </message>
        <message id="TfrmUpdater.btnCancel">
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message id="TfrmUpdater.colName">
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message id="TfrmUpdater.colImportance">
            <source>Importance</source>
            <translation>Importance</translation>
        </message>
        <message id="TfrmUpdater.colDate">
            <source>Date</source>
            <translation>Date</translation>
        </message>
        <message id="TfrmUpdater.colSize">
            <source>Size</source>
            <translation>Taille</translation>
        </message>
        <message id="TfrmUpdater.IDS_15">
            <source>Downloading updates...</source>
            <translation>Téléchargement des mises à jour...</translation>
        </message>
        <message id="TfrmUpdater.IDS_16">
            <source>Could not download setup file.</source>
            <translation>Impossible de télécharger le fichier d'installation.</translation>
        </message>
        <message id="TfrmUpdater.IDS_17">
            <source>Error:</source>
            <translation>Erreur :</translation>
        </message>
        <message id="TfrmUpdater.IDS_19">
            <source>Update available. Click here to install them.</source>
            <translation>Mise à jour disponible. Cliquez ici pour l'installer.</translation>
        </message>
        <message id="TfrmUpdater.IDS_20">
            <source>Search for Updates</source>
            <translation>Rechercher des mises à jour</translation>
        </message>
        <message id="TfrmUpdater.IDS_21">
            <source>Status:</source>
            <translation>État :</translation>
        </message>
        <message id="TfrmUpdater.IDS_22">
            <source>No updates available</source>
            <translation>Aucune mise à jour disponible</translation>
        </message>
        <message id="TfrmUpdater.IDS_24">
            <source>Updates downloaded and ready for installation.</source>
            <translation>Mises à jour téléchargées et prêtes à être installées.</translation>
        </message>
        <message id="TfrmUpdater.IDS_29">
            <source>%s is up to date.</source>
            <translation>%s est à jour.</translation>
        </message>
        <message id="TfrmUpdater.IDS_30">
            <source>Searching for updates...</source>
            <translation>Recherche des mises à jour...</translation>
        </message>
        <message id="TfrmUpdater.IDS_31">
            <source>New updates available. Click here to download them.</source>
            <translation>Nouvelles mises à jour disponibles. Cliquez ici pour les télécharger.</translation>
        </message>
        <message id="TfrmUpdater.IDS_32">
            <source>Could not access information file.</source>
            <translation>Impossible d'accéder au fichier d'informations.</translation>
        </message>
        <message id="TfrmUpdater.IDS_37">
            <source>Updates available for download.</source>
            <translation>Mises à jour disponibles au téléchargement.</translation>
        </message>
        <message id="TfrmUpdater.strSOptional">
            <source>Optional</source>
            <translation>Facultative</translation>
        </message>
        <message id="TfrmUpdater.strSRecommended">
            <source>Recommended</source>
            <translation>Recommandée</translation>
        </message>
        <message id="TfrmUpdater.strSImportant">
            <source>Important</source>
            <translation>Importante</translation>
        </message>
        <message id="TfrmUpdater.strSCritical">
            <source>Critical</source>
            <translation>Critique</translation>
        </message>
        <message id="TfrmUpdater.txtNoServer">
            <source>No update server is set.</source>
            <translation>Aucun serveur de mises à jour n'est défini.</translation>
        </message>
        <message id="TfrmUpdater.txtCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message id="TfrmUpdater.txtCancelled">
            <source>The download was cancelled.</source>
            <translation>Le téléchargement a été annulé.</translation>
        </message>
        <message id="TfrmUpdater.txtOpenPackage">
            <source>The update %s is ready.
Open it with the package installer now?</source>
            <translation>La mise à jour %s est prête.
L'ouvrir maintenant avec l'installateur de paquets ?</translation>
        </message>
        <message id="TfrmUpdater.txtAptCommand">
            <source>To install the update, run:
%s</source>
            <translation>Pour installer la mise à jour, exécutez :
%s</translation>
        </message>
        <message id="TfrmUpdater.txtNotPackage">
            <source>The downloaded file is no Debian package and is not opened:
%s</source>
            <translation>Le fichier téléchargé n'est pas un paquet Debian et n'est pas ouvert :
%s</translation>
        </message>
        <message id="TfrmUpdater.txtNotVerified">
            <source>The downloaded file no longer carries a valid signature and is not opened:
%s</source>
            <translation>Le fichier téléchargé ne porte plus de signature valide et n'est pas ouvert :
%s</translation>
        </message>
    </context>
    <context>
        <name>TfrmExternalFiles</name>
        <message id="TfrmExternalFiles.tsEncryptCaption">
            <source>%s - Encrypt</source>
            <translation>%s - Chiffrer</translation>
        </message>
        <message id="TfrmExternalFiles.tsDecryptCaption">
            <source>%s - Decrypt</source>
            <translation>%s - Déchiffrer</translation>
        </message>
        <message id="TfrmExternalFiles.tsEraseCaption">
            <source>%s - Erase</source>
            <translation>%s - Effacer</translation>
        </message>
        <message id="TfrmExternalFiles.tsProgressCaption">
            <source>%s - Processing...</source>
            <translation>%s - Traitement...</translation>
        </message>
        <message id="TfrmExternalFiles.lblVKbd">
            <source>Show virtual keyboard</source>
            <translation>Afficher le clavier virtuel</translation>
        </message>
        <message id="TfrmExternalFiles.btnOK">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmExternalFiles.btnContinue">
            <source>Continue</source>
            <translation>Continuer</translation>
        </message>
        <message id="TfrmExternalFiles.btnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message id="TfrmExternalFiles.lblPassword1">
            <source>Enter &amp;password:</source>
            <translation>Saisir le mot de &amp;passe :</translation>
        </message>
        <message id="TfrmExternalFiles.sbtnShowText">
            <source>Show</source>
            <translation>Afficher</translation>
        </message>
        <message id="TfrmExternalFiles.sbtnShowText.Hint">
            <source>Show/Hide Password</source>
            <translation>Afficher/masquer le mot de passe</translation>
        </message>
        <message id="TfrmExternalFiles.lblPassword2">
            <source>&amp;Confirm password:</source>
            <translation>&amp;Confirmer le mot de passe :</translation>
        </message>
        <message id="TfrmExternalFiles.bbnGenPass">
            <source>Generate</source>
            <translation>Générer</translation>
        </message>
        <message id="TfrmExternalFiles.bbnGenPass.Hint">
            <source>Generate random password</source>
            <translation>Générer un mot de passe aléatoire</translation>
        </message>
        <message id="TfrmExternalFiles.labQuality">
            <source>Quality:</source>
            <translation>Qualité :</translation>
        </message>
        <message id="TfrmExternalFiles.lblBlanks">
            <source>The password begins or ends with blanks. They are not part of it.</source>
            <translation>Le mot de passe commence ou finit par des espaces. Ils n’en font pas partie.</translation>
        </message>
        <message id="TfrmExternalFiles.chkWipeFiles">
            <source>&amp;Delete original file(s) after encryption</source>
            <translation>&amp;Supprimer le(s) fichier(s) d’origine après le chiffrement</translation>
        </message>
        <message id="TfrmExternalFiles.chkSelfExtract">
            <source>Create a self-&amp;extracting archive</source>
            <translation>Créer une archive auto-&amp;extractible</translation>
        </message>
        <message id="TfrmExternalFiles.chkSingleFile">
            <source>Create a &amp;single output file</source>
            <translation>Créer un &amp;seul fichier de sortie</translation>
        </message>
        <message id="TfrmExternalFiles.chkStoreWithNV">
            <source>Store password with Norvane</source>
            <translation>Enregistrer le mot de passe dans Norvane</translation>
        </message>
        <message id="TfrmExternalFiles.lblPassword4">
            <source>&amp;Enter password:</source>
            <translation>&amp;Saisir le mot de passe :</translation>
        </message>
        <message id="TfrmExternalFiles.chkDeleteFile">
            <source>&amp;Delete encrypted file(s) after decryption</source>
            <translation>&amp;Supprimer le(s) fichier(s) chiffré(s) après le déchiffrement</translation>
        </message>
        <message id="TfrmExternalFiles.Label4">
            <source>WARNING!

You are about to delete these files completely.
After this operation it will be impossible to restore the files!

Are you sure you want to continue?</source>
            <translation>ATTENTION !

Vous êtes sur le point de supprimer complètement ces fichiers.
Après cette opération, il sera impossible de les restaurer !

Voulez-vous vraiment continuer ?</translation>
        </message>
        <message id="TfrmExternalFiles.lblPassword3">
            <source>Use &amp;password:</source>
            <translation>&amp;Utiliser le mot de passe :</translation>
        </message>
        <message id="TfrmExternalFiles.btnStoreWithNV">
            <source>To store the password with Norvane, click here.</source>
            <translation>Cliquez ici pour enregistrer le mot de passe dans Norvane.</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_12">
            <source>Encrypt</source>
            <translation>Chiffrer</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_13">
            <source>Decrypt</source>
            <translation>Déchiffrer</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_14">
            <source>Erase</source>
            <translation>Effacer</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_15">
            <source>Retry</source>
            <translation>Réessayer</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_16">
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_36">
            <source>Hide</source>
            <translation>Masquer</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_37">
            <source>Show</source>
            <translation>Afficher</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_3">
            <source>%d file(s) have been succesfully encrypted.</source>
            <translation>%d fichier(s) chiffré(s) avec succès.</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_4">
            <source>%d file(s) have been succesfully decrypted.</source>
            <translation>%d fichier(s) déchiffré(s) avec succès.</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_10">
            <source>%d file(s) have been succesfully erased.</source>
            <translation>%d fichier(s) effacé(s) avec succès.</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_17">
            <source>WARNING!</source>
            <translation>ATTENTION !</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_1">
            <source>The following file(s) could not be deleted:</source>
            <translation>Le(s) fichier(s) suivant(s) n’ont pas pu être supprimé(s) :</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_0">
            <source>%d files could not be erased!</source>
            <translation>%d fichiers n’ont pas pu être effacés !</translation>
        </message>
        <message id="TfrmExternalFiles.ID_WrongDir">
            <source>Invalid input file format. Please refer the program help for input parameters description.</source>
            <translation>Format du fichier d’entrée non valide. Consultez l’aide du programme pour la description des paramètres.</translation>
        </message>
        <message id="TfrmExternalFiles.ID_FileExists">
            <source>File &quot;%s&quot; already exists!
Do you want to overwrite it?</source>
            <translation>Le fichier « %s » existe déjà !
Voulez-vous le remplacer ?</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_7">
            <source>Encryption of &quot;%s&quot; failed. %s</source>
            <translation>Le chiffrement de « %s » a échoué. %s</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_5">
            <source>File &quot;%s&quot; is either corrupted or encrypted with different password. To try a different password, change it and click Retry.</source>
            <translation>Le fichier « %s » est endommagé ou chiffré avec un autre mot de passe. Pour essayer un autre mot de passe, modifiez-le et cliquez sur Réessayer.</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_6">
            <source>Decryption of &quot;%s&quot; failed. %s</source>
            <translation>Le déchiffrement de « %s » a échoué. %s</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_11">
            <source>Erasing of &quot;%s&quot; failed. %s</source>
            <translation>L’effacement de « %s » a échoué. %s</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_21">
            <source>Error creating Self-Decrypting Archive</source>
            <translation>Erreur lors de la création de l'archive auto-déchiffrable</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_22">
            <source>Could not open file for writing.</source>
            <translation>Impossible d'ouvrir le fichier en écriture.</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_24">
            <source>Could not add resource.</source>
            <translation>Impossible d'ajouter la ressource.</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_25">
            <source>Could not write changes to file.</source>
            <translation>Impossible d'écrire les modifications dans le fichier.</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_18">
            <source>The password could not be saved in Norvane. In order to save the password in Norvane, Norvane must be started and a file must be loaded and unlocked.</source>
            <translation>Le mot de passe n’a pas pu être enregistré dans Norvane. Pour cela, Norvane doit être démarré et un fichier chargé et déverrouillé.</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_5A">
            <source>Hide virtual keyboard</source>
            <translation>Masquer le clavier virtuel</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_6A">
            <source>Show virtual keyboard</source>
            <translation>Afficher le clavier virtuel</translation>
        </message>
        <message id="TfrmExternalFiles.ID_USAGE">
            <source>A valid command identifier and an existing file name must be provided for using the tool.

Syntax:

nvFileTools &lt;-encrypt|-decrypt|-erase&gt; &lt;FileName&gt;

-encrypt: file encryption
-decrypt: file decryption
-erase: file erasing
&lt;FileName&gt; - file, containing names of the working directory name and files to process.</source>
            <translation>Pour utiliser l’outil, il faut indiquer une commande valide et un nom de fichier existant.

Syntaxe :

nvFileTools &lt;-encrypt|-decrypt|-erase&gt; &lt;NomDeFichier&gt;

-encrypt : chiffrement de fichiers
-decrypt : déchiffrement de fichiers
-erase : effacement de fichiers
&lt;NomDeFichier&gt; - fichier contenant le nom du dossier de travail et les fichiers à traiter.</translation>
        </message>
        <message id="TfrmExternalFiles.ID_FileNotFound">
            <source>File %s could not found.</source>
            <translation>Le fichier %s est introuvable.</translation>
        </message>
        <message id="TfrmExternalFiles.txtListRefused">
            <source>The list of files was refused: %s</source>
            <translation>La liste des fichiers a été refusée : %s</translation>
        </message>
    </context>
    <context>
        <name>TfrmFileToolsRandPass</name>
        <message id="TfrmFileToolsRandPass.Caption">
            <source>Password Generator</source>
            <translation>Générateur de mots de passe</translation>
        </message>
        <message id="TfrmFileToolsRandPass.lblMove">
            <source>Move the mouse over this area to generate random data:</source>
            <translation>Déplacez la souris sur cette zone pour générer des données aléatoires :</translation>
        </message>
        <message id="TfrmFileToolsRandPass.grpTypes">
            <source> Character types used for generating password:</source>
            <translation> Types de caractères utilisés pour générer le mot de passe :</translation>
        </message>
        <message id="TfrmFileToolsRandPass.chkLowercase">
            <source>Lowercase</source>
            <translation>Minuscules</translation>
        </message>
        <message id="TfrmFileToolsRandPass.chkUpperCase">
            <source>Uppercase</source>
            <translation>Majuscules</translation>
        </message>
        <message id="TfrmFileToolsRandPass.chkBoxNumbers">
            <source>Numbers</source>
            <translation>Chiffres</translation>
        </message>
        <message id="TfrmFileToolsRandPass.chkSpecialChr">
            <source>Special</source>
            <translation>Spéciaux</translation>
        </message>
        <message id="TfrmFileToolsRandPass.chkExcludeBad">
            <source>Exclude similar-looking characters</source>
            <translation>Exclure les caractères qui se ressemblent</translation>
        </message>
        <message id="TfrmFileToolsRandPass.grpPassword">
            <source> Password: </source>
            <translation> Mot de passe : </translation>
        </message>
        <message id="TfrmFileToolsRandPass.lblMaxChar">
            <source>Maximum number of characters in generated password:</source>
            <translation>Nombre maximal de caractères du mot de passe généré :</translation>
        </message>
        <message id="TfrmFileToolsRandPass.btnCopyToClipboard">
            <source>Copy</source>
            <translation>Copier</translation>
        </message>
        <message id="TfrmFileToolsRandPass.btnClear">
            <source>Clear</source>
            <translation>Effacer</translation>
        </message>
        <message id="TfrmFileToolsRandPass.btnOk">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="TfrmFileToolsRandPass.btnCancel">
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message id="TfrmFileToolsRandPass.IDS_9">
            <source>Show</source>
            <translation>Afficher</translation>
        </message>
        <message id="TfrmFileToolsRandPass.IDS_10">
            <source>Hide</source>
            <translation>Masquer</translation>
        </message>
    </context>
</TS>
