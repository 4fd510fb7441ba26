<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>TAzureSignIn</name>
        <message id="TAzureSignIn.txtWait">
            <source>Please sign in with your Azure AD account in your default browser.</source>
            <translation>Inicie sesión con su cuenta de Azure AD en su navegador predeterminado.</translation>
        </message>
        <message id="TAzureSignIn.txtSignedIn">
            <source>You are signed in with your Azure AD account.</source>
            <translation>Ha iniciado sesión con su cuenta de Azure AD.</translation>
        </message>
        <message id="TAzureSignIn.txtReturn">
            <source>You can close this browser window and return to %s.</source>
            <translation>Puede cerrar esta ventana del navegador y volver a %s.</translation>
        </message>
        <message id="TAzureSignIn.txtFailed">
            <source>The Azure AD sign-in did not succeed.</source>
            <translation>No se pudo iniciar sesión en Azure AD.</translation>
        </message>
    </context>
    <context>
        <name>TEditorTools</name>
        <message id="TEditorTools.txtRunProgram">
            <source>&quot;%s&quot; is a program or script. Do you really want to run it?</source>
            <translation>&quot;%s&quot; es un programa o script. ¿Seguro que desea ejecutarlo?</translation>
        </message>
    </context>
    <context>
        <name>TFilePreviewFrame</name>
        <message id="TFilePreviewFrame.SNoPreviewAvailable">
            <source>No Preview Available</source>
            <translation>Vista previa no disponible</translation>
        </message>
    </context>
    <context>
        <name>TServerPrompts</name>
        <message id="TServerPrompts.IDS_2">
            <source>Unable to log in to Norvane Enterprise Server.</source>
            <translation>No se puede iniciar sesión en Norvane Enterprise Server.</translation>
        </message>
        <message id="TServerPrompts.IDS_WindowsSignInFailed">
            <source>The Windows sign-in failed.</source>
            <translation>Error al iniciar sesión con Windows.</translation>
        </message>
        <message id="TServerPrompts.IDS_7">
            <source>Unexpected disconnection from server.</source>
            <translation>Desconexión inesperada del servidor.</translation>
        </message>
        <message id="TServerPrompts.IDS_10">
            <source>Connection timeout.</source>
            <translation>Tiempo de espera de la conexión agotado.</translation>
        </message>
        <message id="TServerPrompts.IDS_11">
            <source>Operation aborted.</source>
            <translation>Operación cancelada.</translation>
        </message>
        <message id="TServerPrompts.IDS_26">
            <source>Not connected to server.</source>
            <translation>No conectado al servidor.</translation>
        </message>
        <message id="TServerPrompts.IDS_27">
            <source>Object not found on server.</source>
            <translation>Objeto no encontrado en el servidor.</translation>
        </message>
        <message id="TServerPrompts.IDS_28">
            <source>Object was locked by different user. Please try again later.</source>
            <translation>El objeto fue bloqueado por otro usuario. Inténtelo de nuevo más tarde.</translation>
        </message>
        <message id="TServerPrompts.IDS_29">
            <source>Access denied.</source>
            <translation>Acceso denegado.</translation>
        </message>
        <message id="TServerPrompts.IDS_30">
            <source>The Server is not running.</source>
            <translation>El servidor no está en ejecución.</translation>
        </message>
        <message id="TServerPrompts.IDS_31">
            <source>Object was corrupted.</source>
            <translation>El objeto está dañado.</translation>
        </message>
        <message id="TServerPrompts.IDS_32">
            <source>User already exists.</source>
            <translation>El usuario ya existe.</translation>
        </message>
        <message id="TServerPrompts.IDS_35">
            <source>This operation requires Administrator account.</source>
            <translation>Esta operación requiere una cuenta de administrador.</translation>
        </message>
        <message id="TServerPrompts.IDS_36">
            <source>Internal server error.</source>
            <translation>Error interno del servidor.</translation>
        </message>
        <message id="TServerPrompts.IDS_37">
            <source>Registration error.</source>
            <translation>Error de registro.</translation>
        </message>
        <message id="TServerPrompts.IDS_38">
            <source>The folder already exists.</source>
            <translation>La carpeta ya existe.</translation>
        </message>
        <message id="TServerPrompts.IDS_39">
            <source>The folder is not empty.</source>
            <translation>La carpeta no está vacía.</translation>
        </message>
        <message id="TServerPrompts.IDS_ServerBusy">
            <source>The server is still answering another request. Please try again.</source>
            <translation>El servidor todavía está respondiendo a otra solicitud. Inténtelo de nuevo.</translation>
        </message>
        <message id="TServerPrompts.IDS_OfflineRefused">
            <source>This change cannot be made while the database is offline.</source>
            <translation>Este cambio no se puede realizar mientras la base de datos esté sin conexión.</translation>
        </message>
        <message id="TServerPrompts.IDS_NoServerDatabase">
            <source>No server database is open.</source>
            <translation>No hay ninguna base de datos del servidor abierta.</translation>
        </message>
        <message id="TServerPrompts.IDS_33">
            <source>Password on the server has been successfully changed.</source>
            <translation>La contraseña en el servidor se ha cambiado correctamente.</translation>
        </message>
        <message id="TServerPrompts.IDS_34">
            <source>Failed to change password on the server.</source>
            <translation>No se pudo cambiar la contraseña en el servidor.</translation>
        </message>
        <message id="TServerPrompts.IDS_54">
            <source>Could not connect to the Enterprise Server.</source>
            <translation>No se pudo conectar con Enterprise Server.</translation>
        </message>
        <message id="TServerPrompts.IDS_55">
            <source>Error code: %d</source>
            <translation>Código de error: %d</translation>
        </message>
        <message id="TServerPrompts.IDS_56">
            <source>Please make sure that your firewall allows the connection to Norvane Enterprise Server. Both the client and server should use the same SSL/TLS settings.</source>
            <translation>Asegúrese de que su cortafuegos permite la conexión con Norvane Enterprise Server. El cliente y el servidor deben usar la misma configuración SSL/TLS.</translation>
        </message>
        <message id="TServerPrompts.IDS_57">
            <source>Offline Mode</source>
            <translation>Modo sin conexión</translation>
        </message>
        <message id="TServerPrompts.IDS_102">
            <source>Error generating shared key:</source>
            <translation>Error al generar la clave compartida:</translation>
        </message>
        <message id="TServerPrompts.IDS_Close">
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message id="TServerPrompts.IDS_ServerDisconnect">
            <source>Disconnected from %s:%s</source>
            <translation>Desconectado de %s:%s</translation>
        </message>
        <message id="TServerPrompts.IDS_Reconnecting">
            <source>Reconnecting to server. Attempt #%d</source>
            <translation>Reconectando con el servidor. Intento n.º %d</translation>
        </message>
        <message id="TServerPrompts.IDS_Reconnected">
            <source>Reconnected to server.</source>
            <translation>Reconectado con el servidor.</translation>
        </message>
        <message id="TServerPrompts.IDS_NotReconnected">
            <source>Could not reconnect to server.</source>
            <translation>No se pudo volver a conectar con el servidor.</translation>
        </message>
        <message id="TServerPrompts.IDS_64">
            <source>Reconnect</source>
            <translation>Volver a conectar</translation>
        </message>
    </context>
    <context>
        <name>TTaskDialog</name>
        <message id="TTaskDialog.IDS_ShowDetails">
            <source>Show details</source>
            <translation>Mostrar detalles</translation>
        </message>
        <message id="TTaskDialog.IDS_HideDetails">
            <source>Hide details</source>
            <translation>Ocultar detalles</translation>
        </message>
    </context>
    <context>
        <name>TVirtualKeyboardLabel</name>
        <message id="TVirtualKeyboardLabel.IDS_Show">
            <source>Show virtual keyboard</source>
            <translation>Mostrar el teclado virtual</translation>
        </message>
        <message id="TVirtualKeyboardLabel.IDS_Hide">
            <source>Hide virtual keyboard</source>
            <translation>Ocultar el teclado virtual</translation>
        </message>
    </context>
    <context>
        <name>TaskDialogCertificate</name>
        <message id="TaskDialogCertificate.IDS_8">
            <source>Cannot verify the peer certificate.</source>
            <translation>No se puede verificar el certificado del equipo remoto.</translation>
        </message>
        <message id="TaskDialogCertificate.IDS_9">
            <source>Do you still want to connect to the Server?</source>
            <translation>¿Desea conectarse al servidor de todos modos?</translation>
        </message>
        <message id="TaskDialogCertificate.IDS_Depth">
            <source>Depth: %d</source>
            <translation>Profundidad: %d</translation>
        </message>
        <message id="TaskDialogCertificate.IDS_VerifyResult">
            <source>Verify result: %d</source>
            <translation>Resultado de la verificación: %d</translation>
        </message>
        <message id="TaskDialogCertificate.IDS_Thumbprint">
            <source>Thumbprint: %s</source>
            <translation>Huella digital: %s</translation>
        </message>
        <message id="TaskDialogCertificate.IDS_ErrorCode">
            <source>Error code: %d</source>
            <translation>Código de error: %d</translation>
        </message>
        <message id="TaskDialogCertificate.IDS_View">
            <source>View Certificate</source>
            <translation>Ver certificado</translation>
        </message>
        <message id="TaskDialogCertificate.IDS_Connect">
            <source>Connect</source>
            <translation>Conectar</translation>
        </message>
        <message id="TaskDialogCertificate.IDS_Disconnect">
            <source>Disconnect</source>
            <translation>Desconectar</translation>
        </message>
        <message id="TaskDialogCertificate.IDS_Always">
            <source>Always trust this certificate for this server</source>
            <translation>Confiar siempre en este certificado para este servidor</translation>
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
            <translation>años</translation>
        </message>
        <message id="TdmStorage.IDS_24">
            <source>year(s)</source>
            <translation>año(s)</translation>
        </message>
        <message id="TdmStorage.IDS_35">
            <source>nonillion years</source>
            <translation>quintilliardos de años</translation>
        </message>
        <message id="TdmStorage.IDS_36">
            <source>octillion years</source>
            <translation>cuatrillardos de años</translation>
        </message>
        <message id="TdmStorage.IDS_37">
            <source>septillion years</source>
            <translation>cuatrillones de años</translation>
        </message>
        <message id="TdmStorage.IDS_38">
            <source>sextillion years</source>
            <translation>trillardos de años</translation>
        </message>
        <message id="TdmStorage.IDS_39">
            <source>quintillion years</source>
            <translation>trillones de años</translation>
        </message>
        <message id="TdmStorage.IDS_40">
            <source>quadrillion years</source>
            <translation>billardos de años</translation>
        </message>
        <message id="TdmStorage.IDS_41">
            <source>trillion years</source>
            <translation>billones de años</translation>
        </message>
        <message id="TdmStorage.IDS_42">
            <source>billion years</source>
            <translation>miles de millones de años</translation>
        </message>
        <message id="TdmStorage.IDS_43">
            <source>million years</source>
            <translation>millones de años</translation>
        </message>
        <message id="TdmStorage.IDS_44">
            <source>thousand years</source>
            <translation>miles de años</translation>
        </message>
        <message id="TdmStorage.IDS_46">
            <source>month(s)</source>
            <translation>mes(es)</translation>
        </message>
        <message id="TdmStorage.IDS_47">
            <source>day(s)</source>
            <translation>día(s)</translation>
        </message>
        <message id="TdmStorage.IDS_48">
            <source>hour(s)</source>
            <translation>hora(s)</translation>
        </message>
        <message id="TdmStorage.IDS_49">
            <source>minutes</source>
            <translation>minutos</translation>
        </message>
        <message id="TdmStorage.IDS_50">
            <source>seconds</source>
            <translation>segundos</translation>
        </message>
        <message id="TdmStorage.IDS_51">
            <source>&lt; 1 second</source>
            <translation>&lt; 1 segundo</translation>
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
            <translation>Longitud: %d caracteres; entropía: %d bits; similitud con el diccionario: %f %%</translation>
        </message>
        <message id="TdmStorage.IDS_62">
            <source>The password is vulnerable to dictionary attacks.</source>
            <translation>La contraseña es vulnerable a ataques de diccionario.</translation>
        </message>
        <message id="TdmStorage.IDS_3A">
            <source>Could be cracked in: </source>
            <translation>Podría descifrarse en: </translation>
        </message>
        <message id="TdmStorage.IDS_63">
            <source>This certificate is not time valid.</source>
            <translation>Este certificado no es válido en esta fecha.</translation>
        </message>
        <message id="TdmStorage.IDS_64">
            <source>This certificate is not time nested.</source>
            <translation>El periodo de validez de este certificado no está dentro del de su emisor.</translation>
        </message>
        <message id="TdmStorage.IDS_65">
            <source>Trust for this certificate has been revoked.</source>
            <translation>Se ha revocado la confianza en este certificado.</translation>
        </message>
        <message id="TdmStorage.IDS_66">
            <source>The certificate does not have a valid signature.</source>
            <translation>El certificado no tiene una firma válida.</translation>
        </message>
        <message id="TdmStorage.IDS_67">
            <source>The certificate is not valid for its proposed usage.</source>
            <translation>El certificado no es válido para el uso previsto.</translation>
        </message>
        <message id="TdmStorage.IDS_68">
            <source>The certificate is based on an untrusted root.</source>
            <translation>El certificado se basa en una raíz que no es de confianza.</translation>
        </message>
        <message id="TdmStorage.IDS_69">
            <source>The revocation status of the certificate is unknown.</source>
            <translation>Se desconoce el estado de revocación del certificado.</translation>
        </message>
        <message id="TdmStorage.IDS_70">
            <source>One of the certificates in the chain was issued by a certification authority that the original certificate had certified.</source>
            <translation>Uno de los certificados de la cadena fue emitido por una entidad de certificación que el certificado original había certificado.</translation>
        </message>
        <message id="TdmStorage.IDS_71">
            <source>No error found for this certificate.</source>
            <translation>No se ha encontrado ningún error en este certificado.</translation>
        </message>
        <message id="TdmStorage.IDS_3">
            <source>Select...</source>
            <translation>Seleccionar...</translation>
        </message>
        <message id="TdmStorage.IDS_4">
            <source>Black</source>
            <translation>Negro</translation>
        </message>
        <message id="TdmStorage.IDS_5">
            <source>Maroon</source>
            <translation>Granate</translation>
        </message>
        <message id="TdmStorage.IDS_6">
            <source>Green</source>
            <translation>Verde</translation>
        </message>
        <message id="TdmStorage.IDS_7">
            <source>Olive</source>
            <translation>Oliva</translation>
        </message>
        <message id="TdmStorage.IDS_8">
            <source>Navy</source>
            <translation>Azul marino</translation>
        </message>
        <message id="TdmStorage.IDS_9">
            <source>Purple</source>
            <translation>Púrpura</translation>
        </message>
        <message id="TdmStorage.IDS_10">
            <source>Teal</source>
            <translation>Verde azulado</translation>
        </message>
        <message id="TdmStorage.IDS_11">
            <source>Gray</source>
            <translation>Gris</translation>
        </message>
        <message id="TdmStorage.IDS_12">
            <source>Silver</source>
            <translation>Plata</translation>
        </message>
        <message id="TdmStorage.IDS_13">
            <source>Red</source>
            <translation>Rojo</translation>
        </message>
        <message id="TdmStorage.IDS_14">
            <source>Lime</source>
            <translation>Lima</translation>
        </message>
        <message id="TdmStorage.IDS_15">
            <source>Yellow</source>
            <translation>Amarillo</translation>
        </message>
        <message id="TdmStorage.IDS_16">
            <source>Blue</source>
            <translation>Azul</translation>
        </message>
        <message id="TdmStorage.IDS_17">
            <source>Fuchsia</source>
            <translation>Fucsia</translation>
        </message>
        <message id="TdmStorage.IDS_18">
            <source>Aqua</source>
            <translation>Aguamarina</translation>
        </message>
        <message id="TdmStorage.IDS_19">
            <source>White</source>
            <translation>Blanco</translation>
        </message>
        <message id="TdmStorage.IDS_20">
            <source>Money Green</source>
            <translation>Verde menta</translation>
        </message>
        <message id="TdmStorage.IDS_21">
            <source>Sky Blue</source>
            <translation>Azul cielo</translation>
        </message>
        <message id="TdmStorage.IDS_22">
            <source>Cream</source>
            <translation>Crema</translation>
        </message>
        <message id="TdmStorage.IDS_23">
            <source>Medium Gray</source>
            <translation>Gris medio</translation>
        </message>
        <message id="TdmStorage.IDS_25">
            <source>Reading of passwords is disabled.</source>
            <translation>La lectura de contraseñas está desactivada.</translation>
        </message>
        <message id="TdmStorage.IDS_26">
            <source>Modifying of existing entries is disabled.</source>
            <translation>La modificación de las entradas existentes está desactivada.</translation>
        </message>
        <message id="TdmStorage.IDS_27">
            <source>Adding of new entries is disabled.</source>
            <translation>La adición de entradas nuevas está desactivada.</translation>
        </message>
        <message id="TdmStorage.IDS_28">
            <source>Deleting of entries is disabled.</source>
            <translation>La eliminación de entradas está desactivada.</translation>
        </message>
        <message id="TdmStorage.IDS_29">
            <source>This feature is disabled in Norvane Enterprise Server.</source>
            <translation>Esta función está desactivada en Norvane Enterprise Server.</translation>
        </message>
        <message id="TdmStorage.IDS_32">
            <source>Printing of entries is disabled in Norvane Enterprise Server.</source>
            <translation>La impresión de entradas está desactivada en Norvane Enterprise Server.</translation>
        </message>
        <message id="TdmStorage.IDS_33">
            <source>Export of entries is disabled in Norvane Enterprise Server.</source>
            <translation>La exportación de entradas está desactivada en Norvane Enterprise Server.</translation>
        </message>
        <message id="TdmStorage.IDS_34">
            <source>Saving the database is disabled in Norvane Enterprise Server.</source>
            <translation>El guardado de la base de datos está desactivado en Norvane Enterprise Server.</translation>
        </message>
        <message id="TdmStorage.IDS_45">
            <source>Synchronizing of the database was disabled on the Norvane Enterprise Server.</source>
            <translation>La sincronización de la base de datos se ha desactivado en Norvane Enterprise Server.</translation>
        </message>
        <message id="TdmStorage.IDS_25A">
            <source>Access to the entry is disabled.</source>
            <translation>El acceso a la entrada está desactivado.</translation>
        </message>
        <message id="TdmStorage.IDS_95">
            <source>An active connection to Norvane Server at &quot;%s&quot; is required to access this entry.</source>
            <translation>Para acceder a esta entrada se necesita una conexión activa con Norvane Server en &quot;%s&quot;.</translation>
        </message>
        <message id="TdmStorage.IDS_96">
            <source>Agree</source>
            <translation>Acepto</translation>
        </message>
        <message id="TdmStorage.IDS_97">
            <source>Warning</source>
            <translation>Advertencia</translation>
        </message>
        <message id="TdmStorage.IDS_90">
            <source>Norvane wants to open an unknown program or document.</source>
            <translation>Norvane quiere abrir un programa o documento desconocido.</translation>
        </message>
        <message id="TdmStorage.IDS_92">
            <source>Do not show me the &amp;warning for this URI again</source>
            <translation>No volver a mostrar la &amp;advertencia para esta URI</translation>
        </message>
        <message id="TdmStorage.IDS_93">
            <source>&amp;Allow</source>
            <translation>&amp;Permitir</translation>
        </message>
        <message id="TdmStorage.IDS_94">
            <source>Do &amp;not allow</source>
            <translation>&amp;No permitir</translation>
        </message>
        <message id="TdmStorage.Warning_0.Title">
            <source>No database is loaded.</source>
            <translation>No hay ninguna base de datos cargada.</translation>
        </message>
        <message id="TdmStorage.Warning_0.Text">
            <source>Click here in order to create a new or open an existing database.</source>
            <translation>Haga clic aquí para crear una base de datos nueva o abrir una existente.</translation>
        </message>
        <message id="TdmStorage.Warning_1.Title">
            <source>Weak Password.</source>
            <translation>Contraseña débil.</translation>
        </message>
        <message id="TdmStorage.Warning_1.Text">
            <source>The master password you have entered is very weak. We highly recommend to you use a stronger password.</source>
            <translation>La contraseña maestra que ha introducido es muy débil. Le recomendamos encarecidamente que utilice una contraseña más segura.</translation>
        </message>
        <message id="TdmStorage.Warning_1.LearnMoreText">
            <source>Click here for tips on creating strong passwords!</source>
            <translation>¡Haga clic aquí para ver consejos sobre cómo crear contraseñas seguras!</translation>
        </message>
        <message id="TdmStorage.Warning_1.Description">
            <source>Weak master password.</source>
            <translation>Contraseña maestra débil.</translation>
        </message>
        <message id="TdmStorage.Warning_2.Title">
            <source>FTP Security.</source>
            <translation>Seguridad FTP.</translation>
        </message>
        <message id="TdmStorage.Warning_2.Text">
            <source>If your server supports Secure FTP (SFTP) protocol, use SFTP instead of FTP.</source>
            <translation>Si su servidor admite el protocolo Secure FTP (SFTP), utilice SFTP en lugar de FTP.</translation>
        </message>
        <message id="TdmStorage.Warning_2.Description">
            <source>Recommendation to use secure FTP protocol.</source>
            <translation>Recomendación de usar el protocolo FTP seguro.</translation>
        </message>
        <message id="TdmStorage.Warning_3.Title">
            <source>You are about to save the attachment on disk and open it with an associated program.</source>
            <translation>Está a punto de guardar el archivo adjunto en el disco y abrirlo con el programa asociado.</translation>
        </message>
        <message id="TdmStorage.Warning_3.Text">
            <source>The extracted file will remain on the disk in unprotected form. Do not forget to delete the file from the disk when you have finished using it!</source>
            <translation>El archivo extraído permanecerá en el disco sin protección. ¡No olvide eliminarlo del disco cuando haya terminado de usarlo!</translation>
        </message>
        <message id="TdmStorage.Warning_3.Description">
            <source>Extraction of encrypted data on disk.</source>
            <translation>Extracción de datos cifrados al disco.</translation>
        </message>
        <message id="TdmStorage.Warning_4.Title">
            <source>Weak Master Password</source>
            <translation>Contraseña maestra débil</translation>
        </message>
        <message id="TdmStorage.Warning_4.Text">
            <source>Your database is encrypted with a weak master password. We highly recommend that you use a stronger password.

To change the master password, click on Database/DB Properties and then 'Authentication/Change...'.</source>
            <translation>Su base de datos está cifrada con una contraseña maestra débil. Le recomendamos encarecidamente que utilice una contraseña más segura.

Para cambiar la contraseña maestra, haga clic en Base de datos/Propiedades de la BD y luego en 'Autenticación/Cambiar...'.</translation>
        </message>
        <message id="TdmStorage.Warning_5.Title">
            <source>Too many password entries in the root folder.</source>
            <translation>Demasiadas entradas de contraseñas en la carpeta raíz.</translation>
        </message>
        <message id="TdmStorage.Warning_5.Text">
            <source>Most of your password entries are stored in the root folder. For better program performance, we recommend organizing them into several sub-folders.</source>
            <translation>La mayoría de sus entradas de contraseñas están en la carpeta raíz. Para un mejor rendimiento del programa, le recomendamos organizarlas en varias subcarpetas.</translation>
        </message>
        <message id="TdmStorage.Warning_5.Description">
            <source>Too many entries in the root folder.</source>
            <translation>Demasiadas entradas en la carpeta raíz.</translation>
        </message>
        <message id="TdmStorage.Warning_6.Title">
            <source>The database is too large.</source>
            <translation>La base de datos es demasiado grande.</translation>
        </message>
        <message id="TdmStorage.Warning_6.Text">
            <source>Your database has reached the size of %f MB. For better program performance and easier password management, we would recommend to remove obsolete entries, unused icons and attachments. 

Click here to start the Clean-up tool.</source>
            <translation>Su base de datos ha alcanzado un tamaño de %f MB. Para un mejor rendimiento del programa y una gestión más sencilla de las contraseñas, le recomendamos eliminar las entradas obsoletas y los iconos y archivos adjuntos que no utilice. 

Haga clic aquí para iniciar la herramienta de limpieza.</translation>
        </message>
        <message id="TdmStorage.Warning_7.Title">
            <source>Data copied to the Clipboard.</source>
            <translation>Datos copiados en el portapapeles.</translation>
        </message>
        <message id="TdmStorage.Warning_8.Title">
            <source>Norvane is running in locked state.</source>
            <translation>Norvane se está ejecutando en estado bloqueado.</translation>
        </message>
        <message id="TdmStorage.Warning_8.Text">
            <source>Unlock the program to activate external forms processing.</source>
            <translation>Desbloquee el programa para activar el procesamiento de formularios externos.</translation>
        </message>
        <message id="TdmStorage.Warning_9.Title">
            <source>Disconnected from Norvane Enterprise Server.</source>
            <translation>Desconectado de Norvane Enterprise Server.</translation>
        </message>
        <message id="TdmStorage.Warning_10.Title">
            <source>Moving non-empty folders.</source>
            <translation>Traslado de carpetas no vacías.</translation>
        </message>
        <message id="TdmStorage.Warning_11.Title">
            <source>Enterprise Server Offline</source>
            <translation>Enterprise Server sin conexión</translation>
        </message>
        <message id="TdmStorage.Warning_11.Text">
            <source>You are opening the database in offline mode, which means a local copy and not via the Enterprise Server. 

Continue?</source>
            <translation>Está abriendo la base de datos en modo sin conexión, es decir, una copia local y no a través de Enterprise Server. 

¿Desea continuar?</translation>
        </message>
        <message id="TdmStorage.Warning_11.Link">
            <source>What is the offline mode?</source>
            <translation>¿Qué es el modo sin conexión?</translation>
        </message>
        <message id="TdmStorage.Warning_11.Description">
            <source>Switch to offline mode.</source>
            <translation>Cambio al modo sin conexión.</translation>
        </message>
        <message id="TdmStorage.strsExpired">
            <source>Expired</source>
            <translation>Caducado</translation>
        </message>
        <message id="TdmStorage.strsHigh">
            <source>High</source>
            <translation>Alta</translation>
        </message>
        <message id="TdmStorage.strsMedium">
            <source>Medium</source>
            <translation>Media</translation>
        </message>
        <message id="TdmStorage.strsLow">
            <source>Low</source>
            <translation>Baja</translation>
        </message>
        <message id="TdmStorage.strsOther">
            <source>Other</source>
            <translation>Otro</translation>
        </message>
        <message id="TdmStorage.strSPartnerID">
            <source>Partner ID</source>
            <translation>ID de socio</translation>
        </message>
        <message id="TdmStorage.strSFileTransfer">
            <source>File transfer</source>
            <translation>Transferencia de archivos</translation>
        </message>
        <message id="TdmStorage.strSRemoteControl">
            <source>Remote control</source>
            <translation>Control remoto</translation>
        </message>
        <message id="TdmStorage.strsRDP">
            <source>Remote Desktop Connection</source>
            <translation>Conexión a Escritorio remoto</translation>
        </message>
        <message id="TdmStorage.strsLocationDisabled">
            <source>This storage location is disabled.</source>
            <translation>Esta ubicación de almacenamiento está desactivada.</translation>
        </message>
        <message id="TdmStorage.strsTitle">
            <source>Norvane - Local Policy</source>
            <translation>Norvane - Directiva local</translation>
        </message>
        <message id="TdmStorage.strsDocument">
            <source>Document</source>
            <translation>Documento</translation>
        </message>
        <message id="TdmStorage.strsClipbrdEmpties">
            <source>It will be deleted in %d seconds.</source>
            <translation>Se borrará en %d segundos.</translation>
        </message>
        <message id="TdmStorage.strsCopiedToClipbrd">
            <source>%s copied into Clipboard.</source>
            <translation>%s copiado en el portapapeles.</translation>
        </message>
        <message id="TdmStorage.strSLastAccessed">
            <source>Last accessed:</source>
            <translation>Último acceso:</translation>
        </message>
        <message id="TdmStorage.strsInformation">
            <source>Information</source>
            <translation>Información</translation>
        </message>
        <message id="TdmStorage.strsIdentity">
            <source>Identity</source>
            <translation>Identidad</translation>
        </message>
        <message id="TdmStorage.strsLicense">
            <source>Software License</source>
            <translation>Licencia de software</translation>
        </message>
        <message id="TdmStorage.strsCreditCard">
            <source>Credit Card</source>
            <translation>Tarjeta de crédito</translation>
        </message>
        <message id="TdmStorage.strsAlways">
            <source>Always</source>
            <translation>Siempre</translation>
        </message>
        <message id="TdmStorage.strsOften">
            <source>Often</source>
            <translation>A menudo</translation>
        </message>
        <message id="TdmStorage.strsFrequently">
            <source>Frequently</source>
            <translation>Con frecuencia</translation>
        </message>
        <message id="TdmStorage.strsOccasionally">
            <source>Occasionally</source>
            <translation>Ocasionalmente</translation>
        </message>
        <message id="TdmStorage.strsRarely">
            <source>Rarely</source>
            <translation>Raramente</translation>
        </message>
        <message id="TdmStorage.strSType">
            <source>Type:</source>
            <translation>Tipo:</translation>
        </message>
        <message id="TdmStorage.strsECCard">
            <source>Banking</source>
            <translation>Banca</translation>
        </message>
        <message id="TdmStorage.strsEncryptedFile">
            <source>Encrypted File</source>
            <translation>Archivo cifrado</translation>
        </message>
        <message id="TdmStorage.strsUsageFrequency">
            <source>Frequency of use:</source>
            <translation>Frecuencia de uso:</translation>
        </message>
        <message id="TdmStorage.strsPolicyWarning">
            <source>Passwords Policy Warning</source>
            <translation>Advertencia de la directiva de contraseñas</translation>
        </message>
        <message id="TdmStorage.strsMarkAsSafe">
            <source>Ignore password policies for this entry</source>
            <translation>Ignorar las directivas de contraseñas para esta entrada</translation>
        </message>
        <message id="TdmStorage.strsMasterPasswordSpecials">
            <source> - Special symbols (&amp;, !, #, ...)</source>
            <translation> - Símbolos especiales (&amp;, !, #, ...)</translation>
        </message>
        <message id="TdmStorage.strsMasterPasswordLows">
            <source> - Lowercase letters (a-z)</source>
            <translation> - Letras minúsculas (a-z)</translation>
        </message>
        <message id="TdmStorage.strsMasterPasswordNumerals">
            <source> - Numerals (0-9)</source>
            <translation> - Números (0-9)</translation>
        </message>
        <message id="TdmStorage.strsMasterPasswordCaps">
            <source> - UPPERCASE letters (A-Z)</source>
            <translation> - LETRAS MAYÚSCULAS (A-Z)</translation>
        </message>
        <message id="TdmStorage.strsMasterPasswordMustInclude">
            <source>- it includes at least %d of the following %d groups of characters:</source>
            <translation>- incluye al menos %d de los siguientes %d grupos de caracteres:</translation>
        </message>
        <message id="TdmStorage.strsMasterPasswordMustInclude2">
            <source>- it includes the following groups of characters:</source>
            <translation>- incluye los siguientes grupos de caracteres:</translation>
        </message>
        <message id="TdmStorage.strsMasterPasswordMinAge">
            <source>You will be able to change the authentication settings in %d day(s).</source>
            <translation>Podrá cambiar la configuración de autenticación dentro de %d día(s).</translation>
        </message>
        <message id="TdmStorage.strsMasterPasswordExpired">
            <source>Your master password has expired. Please change the master password in the next dialog box.</source>
            <translation>Su contraseña maestra ha caducado. Cámbiela en el siguiente cuadro de diálogo.</translation>
        </message>
        <message id="TdmStorage.strsMasterPasswordMeetCompexity">
            <source>- it contains at least 3 of the following symbol groups: Capitals (A-Z), small letters (a-z), digits (0-9), special symbols (for ex. §, $, !);</source>
            <translation>- contiene al menos 3 de los siguientes grupos de símbolos: mayúsculas (A-Z), minúsculas (a-z), dígitos (0-9), símbolos especiales (p. ej. §, $, !);</translation>
        </message>
        <message id="TdmStorage.strsMasterPasswordHistory">
            <source>- it must not be identical to %d recently used master passwords;</source>
            <translation>- no debe coincidir con ninguna de las %d contraseñas maestras usadas recientemente;</translation>
        </message>
        <message id="TdmStorage.strsMasterPasswordMinLength">
            <source>- it contains at least %d symbols;</source>
            <translation>- contiene al menos %d caracteres;</translation>
        </message>
        <message id="TdmStorage.strsMasterPasswordNotMeet">
            <source>The entered password does not meet the General Security Policy.
Please choose another password, which complies with the following criteria:</source>
            <translation>La contraseña introducida no cumple la directiva general de seguridad.
Elija otra contraseña que cumpla los siguientes criterios:</translation>
        </message>
        <message id="TdmStorage.strsFeatureDisabled">
            <source>This feature is disabled.</source>
            <translation>Esta función está desactivada.</translation>
        </message>
        <message id="TdmStorage.strsExpiredOn">
            <source>Expired on:</source>
            <translation>Caducó el:</translation>
        </message>
        <message id="TdmStorage.strsNever">
            <source>Never</source>
            <translation>Nunca</translation>
        </message>
        <message id="TdmStorage.strsKeyboard">
            <source>Keyboard</source>
            <translation>Teclado</translation>
        </message>
        <message id="TdmStorage.strsClipbordII">
            <source>Clipboard II</source>
            <translation>Portapapeles II</translation>
        </message>
        <message id="TdmStorage.strsClipbordI">
            <source>Clipboard I</source>
            <translation>Portapapeles I</translation>
        </message>
        <message id="TdmStorage.strSWaitingForUSB">
            <source>The USB drive has been unplugged from the system!
The application will wait for it to be plugged in again before continuing...</source>
            <translation>¡La unidad USB se ha desconectado del sistema!
La aplicación esperará a que se vuelva a conectar antes de continuar...</translation>
        </message>
        <message id="TdmStorage.txtError">
            <source>Error: %s</source>
            <translation>Error: %s</translation>
        </message>
        <message id="TdmStorage.txtErrorOpeningFile">
            <source>Cannot load the key file &quot;%s&quot;.</source>
            <translation>No se puede cargar el archivo de clave &quot;%s&quot;.</translation>
        </message>
        <message id="TdmStorage.txtErrorSavingFile">
            <source>Cannot save the key file &quot;%s&quot;.</source>
            <translation>No se puede guardar el archivo de clave &quot;%s&quot;.</translation>
        </message>
        <message id="TdmStorage.txtPassInComment">
            <source>Description must not contain the password!</source>
            <translation>¡La descripción no debe contener la contraseña!</translation>
        </message>
        <message id="TdmStorage.txtPassInHint">
            <source>Hint must not contain the password!</source>
            <translation>¡La pista no debe contener la contraseña!</translation>
        </message>
        <message id="TdmStorage.txtPassword">
            <source>Password</source>
            <translation>Contraseña</translation>
        </message>
        <message id="TdmStorage.ids_error">
            <source>Error!</source>
            <translation>¡Error!</translation>
        </message>
        <message id="TdmStorage.ids_weakpwd">
            <source>Weak password.</source>
            <translation>Contraseña débil.</translation>
        </message>
        <message id="TdmStorage.ids_weakpwdlearn">
            <source>Click here for tips on creating strong passwords!</source>
            <translation>¡Haga clic aquí para ver consejos sobre cómo crear contraseñas seguras!</translation>
        </message>
        <message id="TdmStorage.ID_PASS_WARNING">
            <source>If you forget your master password, you will no longer be able to access the passwords in the selected database again.

Are you sure that you will remember this master password and want to use it?</source>
            <translation>Si olvida su contraseña maestra, ya no podrá acceder a las contraseñas de la base de datos seleccionada.

¿Está seguro de que recordará esta contraseña maestra y desea usarla?</translation>
        </message>
        <message id="TdmStorage.ID_DECRYPT">
            <source>Decrypt</source>
            <translation>Descifrar</translation>
        </message>
        <message id="TdmStorage.ID_ENCRYPT">
            <source>Encrypt with %s</source>
            <translation>Cifrar con %s</translation>
        </message>
        <message id="TdmStorage.ID_ERASE">
            <source>Erase with %s</source>
            <translation>Borrar con %s</translation>
        </message>
        <message id="TdmStorage.ids_information">
            <source>Information</source>
            <translation>Información</translation>
        </message>
        <message id="TdmStorage.txtSettingsInFile">
            <source>These settings are stored in the database and not in the global program options!

In order to keep these settings, please make sure you saved your database.</source>
            <translation>¡Esta configuración se guarda en la base de datos y no en las opciones generales del programa!

Para conservarla, asegúrese de guardar su base de datos.</translation>
        </message>
        <message id="TdmStorage.IDS_CardType">
            <source>Card</source>
            <translation>Tarjeta</translation>
        </message>
        <message id="TdmStorage.IDS_CardHolder">
            <source>Card Holder</source>
            <translation>Titular de la tarjeta</translation>
        </message>
        <message id="TdmStorage.IDS_CardNumber">
            <source>Card Number</source>
            <translation>Número de tarjeta</translation>
        </message>
        <message id="TdmStorage.IDS_CardExpires">
            <source>Expires On</source>
            <translation>Caduca el</translation>
        </message>
        <message id="TdmStorage.IDS_CardCode">
            <source>Security code</source>
            <translation>Código de seguridad</translation>
        </message>
        <message id="TdmStorage.IDS_CardPhone">
            <source>Service Phone</source>
            <translation>Teléfono de atención</translation>
        </message>
        <message id="TdmStorage.IDS_CardURL">
            <source>Service URL</source>
            <translation>URL de atención</translation>
        </message>
        <message id="TdmStorage.IDS_CardAdditionalCode">
            <source>Additional Code</source>
            <translation>Código adicional</translation>
        </message>
        <message id="TdmStorage.IDS_CardAdditionalInfo">
            <source>Additional Information</source>
            <translation>Información adicional</translation>
        </message>
        <message id="TdmStorage.IDS_CardPIN">
            <source>PIN</source>
            <translation>PIN</translation>
        </message>
        <message id="TdmStorage.IDS_LicenseProduct">
            <source>Product</source>
            <translation>Producto</translation>
        </message>
        <message id="TdmStorage.IDS_LicenseVersion">
            <source>Version</source>
            <translation>Versión</translation>
        </message>
        <message id="TdmStorage.IDS_LicenseName">
            <source>Registered Name</source>
            <translation>Nombre registrado</translation>
        </message>
        <message id="TdmStorage.IDS_LicenseKey">
            <source>License Key</source>
            <translation>Clave de licencia</translation>
        </message>
        <message id="TdmStorage.IDS_LicenseAdditionalKey">
            <source>Additional Key</source>
            <translation>Clave adicional</translation>
        </message>
        <message id="TdmStorage.IDS_LicenseURL">
            <source>Download URL</source>
            <translation>URL de descarga</translation>
        </message>
        <message id="TdmStorage.IDS_LicenseProtected">
            <source>None</source>
            <translation>Ninguna</translation>
        </message>
        <message id="TdmStorage.IDS_LicenseUserName">
            <source>User Name</source>
            <translation>Nombre de usuario</translation>
        </message>
        <message id="TdmStorage.IDS_LicensePassword">
            <source>Password</source>
            <translation>Contraseña</translation>
        </message>
        <message id="TdmStorage.IDS_LicensePurchaseDate">
            <source>Purchase Date</source>
            <translation>Fecha de compra</translation>
        </message>
        <message id="TdmStorage.IDS_LicenseOrderNumber">
            <source>Order Number</source>
            <translation>Número de pedido</translation>
        </message>
        <message id="TdmStorage.IDS_LicenseEmail">
            <source>Email Address</source>
            <translation>Dirección de correo electrónico</translation>
        </message>
        <message id="TdmStorage.IDS_LicenseExpires">
            <source>Expires on</source>
            <translation>Caduca el</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityName">
            <source>Account Name/ID</source>
            <translation>Nombre/ID de la cuenta</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityEmail">
            <source>Email Address</source>
            <translation>Dirección de correo electrónico</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityFirstName">
            <source>First Name</source>
            <translation>Nombre</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityLastName">
            <source>Last Name</source>
            <translation>Apellidos</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityCompany">
            <source>Company</source>
            <translation>Empresa</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityAddress1">
            <source>Street</source>
            <translation>Calle</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityAddress2">
            <source>Address 2</source>
            <translation>Dirección 2</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityCity">
            <source>City</source>
            <translation>Ciudad</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityState">
            <source>State (Province)</source>
            <translation>Estado (provincia)</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityZIP">
            <source>ZIP</source>
            <translation>Código postal</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityCountry">
            <source>Country</source>
            <translation>País</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityPhone">
            <source>Phone</source>
            <translation>Teléfono</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityWebsite">
            <source>Web Site</source>
            <translation>Sitio web</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityBirthDate">
            <source>Birth Date</source>
            <translation>Fecha de nacimiento</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityMobile">
            <source>Mobile</source>
            <translation>Móvil</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityFax">
            <source>Fax</source>
            <translation>Fax</translation>
        </message>
        <message id="TdmStorage.IDS_IdentityHouseNumber">
            <source>House number</source>
            <translation>Número</translation>
        </message>
        <message id="TdmStorage.IDS_InformationText">
            <source>Text</source>
            <translation>Texto</translation>
        </message>
        <message id="TdmStorage.IDS_ECHolder">
            <source>Card Holder</source>
            <translation>Titular de la tarjeta</translation>
        </message>
        <message id="TdmStorage.IDS_ECAccountNumber">
            <source>Account Number</source>
            <translation>Número de cuenta</translation>
        </message>
        <message id="TdmStorage.IDS_ECBLZ">
            <source>Bank code number</source>
            <translation>Código bancario</translation>
        </message>
        <message id="TdmStorage.IDS_ECBankName">
            <source>Bank Name</source>
            <translation>Nombre del banco</translation>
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
            <translation>Número de tarjeta</translation>
        </message>
        <message id="TdmStorage.IDS_ECPhone">
            <source>Service Phone</source>
            <translation>Teléfono de atención</translation>
        </message>
        <message id="TdmStorage.IDS_ECLegitimacyID">
            <source>Legitimacy ID</source>
            <translation>ID de legitimación</translation>
        </message>
        <message id="TdmStorage.IDS_ECPIN">
            <source>PIN</source>
            <translation>PIN</translation>
        </message>
        <message id="TdmStorage.IDS_DocumentSize">
            <source>Size</source>
            <translation>Tamaño</translation>
        </message>
        <message id="TdmStorage.IDS_DocumentFolder">
            <source>Default folder</source>
            <translation>Carpeta predeterminada</translation>
        </message>
        <message id="TdmStorage.IDS_DocumentFile">
            <source>Path on disk</source>
            <translation>Ruta en el disco</translation>
        </message>
        <message id="TdmStorage.IDS_PuTTyProtocol">
            <source>Protocol</source>
            <translation>Protocolo</translation>
        </message>
        <message id="TdmStorage.IDS_PuTTyKeyFile">
            <source>Key File</source>
            <translation>Archivo de clave</translation>
        </message>
        <message id="TdmStorage.IDS_PuTTyKeyPassword">
            <source>Key Password</source>
            <translation>Contraseña de la clave</translation>
        </message>
        <message id="TdmStorage.IDS_PuTTyPort">
            <source>Port</source>
            <translation>Puerto</translation>
        </message>
        <message id="TdmStorage.IDS_TeamViewerMode">
            <source>Mode</source>
            <translation>Modo</translation>
        </message>
        <message id="TdmStorage.txtAddressIsOption">
            <source>The address &quot;%s&quot; cannot be opened.</source>
            <translation>No se puede abrir la dirección &quot;%s&quot;.</translation>
        </message>
        <message id="TdmStorage.txtNoPasswordOnCommandLine">
            <source>The address or its parameters hold the password placeholder &lt;PASS&gt;. Passwords are not handed to other programs on their command line, where other programs could read them.</source>
            <translation>La dirección o sus parámetros contienen el marcador &lt;PASS&gt; de la contraseña. Las contraseñas no se pasan a otros programas por su línea de comandos, donde otros programas podrían leerlas.</translation>
        </message>
        <message id="TdmStorage.txtCannotStart">
            <source>Cannot start &quot;%s&quot;.</source>
            <translation>No se puede iniciar &quot;%s&quot;.</translation>
        </message>
        <message id="TdmStorage.txtCannotOpen">
            <source>No program is set up to open &quot;%s&quot;.</source>
            <translation>No hay ningún programa configurado para abrir &quot;%s&quot;.</translation>
        </message>
    </context>
    <context>
        <name>TfrmAbout</name>
        <message id="TfrmAbout.IDS_ABOUT">
            <source>About %s</source>
            <translation>Acerca de %s</translation>
        </message>
        <message id="TfrmAbout.VersionLabel">
            <source>Program version: %s</source>
            <translation>Versión del programa: %s</translation>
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
            <translation>https://www.orlimet.com/es</translation>
        </message>
        <message id="TfrmAbout.LabelSupport">
            <source>Technical Support</source>
            <translation>Soporte técnico</translation>
        </message>
        <message id="TfrmAbout.LabelProductHome">
            <source>Visit Norvane website</source>
            <translation>Visitar el sitio web de Norvane</translation>
        </message>
        <message id="TfrmAbout.lblWarning">
            <source>Warning: this program is protected by copyright law. Copying or distributing it, or any part of it, without permission is prohibited.</source>
            <translation>Atención: este programa está protegido por derechos de autor. Queda prohibido copiarlo o distribuirlo, total o parcialmente, sin permiso.</translation>
        </message>
        <message id="TfrmAbout.btnOK">
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
    </context>
    <context>
        <name>TfrmAddPassword</name>
        <message id="TfrmAddPassword.lblMainInstruction">
            <source>Would you like to add a new password entry?</source>
            <translation>¿Desea añadir una nueva entrada de contraseña?</translation>
        </message>
        <message id="TfrmAddPassword.lblDescription">
            <source>Description:</source>
            <translation>Descripción:</translation>
        </message>
        <message id="TfrmAddPassword.lblUserName">
            <source>User Name:</source>
            <translation>Nombre de usuario:</translation>
        </message>
        <message id="TfrmAddPassword.lblPassword">
            <source>Password:</source>
            <translation>Contraseña:</translation>
        </message>
        <message id="TfrmAddPassword.lblURL">
            <source>URL:</source>
            <translation>URL:</translation>
        </message>
        <message id="TfrmAddPassword.lblFolder">
            <source>Folder:</source>
            <translation>Carpeta:</translation>
        </message>
        <message id="TfrmAddPassword.chkDoNotAddon">
            <source>Do not use auto-complete for this password</source>
            <translation>No usar el autocompletado para esta contraseña</translation>
        </message>
        <message id="TfrmAddPassword.btnAdvanced">
            <source>&amp;Advanced...</source>
            <translation>&amp;Avanzado...</translation>
        </message>
        <message id="TfrmAddPassword.bbnOk">
            <source>Add</source>
            <translation>Añadir</translation>
        </message>
        <message id="TfrmAddPassword.btnNever">
            <source>Ignore this URL</source>
            <translation>Ignorar esta URL</translation>
        </message>
        <message id="TfrmAddPassword.bbnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message id="TfrmAddPassword.IDS_1">
            <source>Ignore this URL (%s)</source>
            <translation>Ignorar esta URL (%s)</translation>
        </message>
        <message id="TfrmAddPassword.IDS_2">
            <source>Ignore this website (%s)</source>
            <translation>Ignorar este sitio web (%s)</translation>
        </message>
    </context>
    <context>
        <name>TfrmAddTemplate</name>
        <message id="TfrmAddTemplate.Caption">
            <source>Auto-complete Sequence</source>
            <translation>Secuencia de autocompletado</translation>
        </message>
        <message id="TfrmAddTemplate.acAdd">
            <source>Add</source>
            <translation>Añadir</translation>
        </message>
        <message id="TfrmAddTemplate.acEdit">
            <source>Edit</source>
            <translation>Editar</translation>
        </message>
        <message id="TfrmAddTemplate.acDelete">
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message id="TfrmAddTemplate.acClear">
            <source>Clear all</source>
            <translation>Borrar todo</translation>
        </message>
        <message id="TfrmAddTemplate.btnOK">
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message id="TfrmAddTemplate.btnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message id="TfrmAddTemplate.txtSequenceExist">
            <source>This auto-complete sequence already exists!</source>
            <translation>¡Esta secuencia de autocompletado ya existe!</translation>
        </message>
        <message id="TfrmAddTemplate.IDS_17A">
            <source>Are you sure you want to delete all the sequences?</source>
            <translation>¿Seguro que desea eliminar todas las secuencias?</translation>
        </message>
    </context>
    <context>
        <name>TfrmAddURLTemplate</name>
        <message id="TfrmAddURLTemplate.Caption">
            <source>Associate URL or Template</source>
            <translation>Asociar URL o plantilla</translation>
        </message>
        <message id="TfrmAddURLTemplate.lblHeading">
            <source>URL or Mask to associate:</source>
            <translation>URL o máscara que asociar:</translation>
        </message>
        <message id="TfrmAddURLTemplate.rbCustomMask">
            <source>Custom URL or Mask:</source>
            <translation>URL o máscara personalizada:</translation>
        </message>
        <message id="TfrmAddURLTemplate.btnOK">
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message id="TfrmAddURLTemplate.btnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>TfrmAskPassword</name>
        <message id="TfrmAskPassword.Label1">
            <source>Attention!</source>
            <translation>¡Atención!</translation>
        </message>
        <message id="TfrmAskPassword.lblPrevent">
            <source>During this operation, your passwords and other confidential data might be exported in unprotected form!</source>
            <translation>Durante esta operación, sus contraseñas y otros datos confidenciales podrían exportarse sin protección.</translation>
        </message>
        <message id="TfrmAskPassword.labPassword">
            <source>To start the operation, enter your data.</source>
            <translation>Para iniciar la operación, introduzca sus datos.</translation>
        </message>
        <message id="TfrmAskPassword.lblPassword">
            <source>Master password:</source>
            <translation>Contraseña maestra:</translation>
        </message>
        <message id="TfrmAskPassword.lblExtKeyFile">
            <source>Key file:</source>
            <translation>Archivo de clave:</translation>
        </message>
        <message id="TfrmAskPassword.btnExtKeyFile.Hint">
            <source>Open key file</source>
            <translation>Abrir archivo de clave</translation>
        </message>
        <message id="TfrmAskPassword.sbEye.Hint">
            <source>Show/Hide Password</source>
            <translation>Mostrar/ocultar contraseña</translation>
        </message>
        <message id="TfrmAskPassword.OpenKeyDialog.Filter">
            <source>Key files (*.nvk)|*.nvk|All Files (*.*)|*.*</source>
            <translation>Archivos de clave (*.nvk)|*.nvk|Todos los archivos (*.*)|*.*</translation>
        </message>
        <message id="TfrmAskPassword.IDS_5A">
            <source>Hide virtual keyboard</source>
            <translation>Ocultar el teclado virtual</translation>
        </message>
        <message id="TfrmAskPassword.IDS_6A">
            <source>Show virtual keyboard</source>
            <translation>Mostrar el teclado virtual</translation>
        </message>
        <message id="TfrmAskPassword.bbnOk">
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message id="TfrmAskPassword.bbnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message id="TfrmAskPassword.ID_wrongpass">
            <source>The master password is incorrect. Please re-enter your password. Passwords are case-sensitive. Make sure CAPS LOCK is not on.</source>
            <translation>La contraseña maestra es incorrecta. Vuelva a introducir su contraseña. Las contraseñas distinguen mayúsculas y minúsculas. Asegúrese de que BLOQ MAYÚS no esté activado.</translation>
        </message>
        <message id="TfrmAskPassword.txtNoSignIn">
            <source>The account that protects this database is not signed in here.</source>
            <translation>La cuenta que protege esta base de datos no ha iniciado sesión aquí.</translation>
        </message>
        <message id="TfrmAskPassword.txtBlock">
            <source>To prevent Brute-Force attacks the dialog box is disabled for %d sec.</source>
            <translation>Para evitar ataques de fuerza bruta, el cuadro de diálogo está desactivado durante %d s.</translation>
        </message>
    </context>
    <context>
        <name>TfrmAskSecondPassword</name>
        <message id="TfrmAskSecondPassword.lblHeading">
            <source>Second Password Required</source>
            <translation>Se requiere la segunda contraseña</translation>
        </message>
        <message id="TfrmAskSecondPassword.lblText">
            <source>To continue, enter the corresponding second password.  If you do not know the password, please contact a responsible person.</source>
            <translation>Para continuar, introduzca la segunda contraseña correspondiente.  Si no la conoce, póngase en contacto con una persona responsable.</translation>
        </message>
        <message id="TfrmAskSecondPassword.btnOK">
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message id="TfrmAskSecondPassword.btnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message id="TfrmAskSecondPassword.IDS_0">
            <source>Invalid password.</source>
            <translation>Contraseña no válida.</translation>
        </message>
        <message id="TfrmAskSecondPassword.IDS_5A">
            <source>Hide virtual keyboard</source>
            <translation>Ocultar el teclado virtual</translation>
        </message>
        <message id="TfrmAskSecondPassword.IDS_6A">
            <source>Show virtual keyboard</source>
            <translation>Mostrar el teclado virtual</translation>
        </message>
    </context>
    <context>
        <name>TfrmAuthentication</name>
        <message id="TfrmAuthentication.Caption">
            <source>Authentication Method</source>
            <translation>Método de autenticación</translation>
        </message>
        <message id="TfrmAuthentication.tsSFTP">
            <source>SFTP (per SSH2)</source>
            <translation>SFTP (mediante SSH2)</translation>
        </message>
        <message id="TfrmAuthentication.tsImplicit">
            <source>Implicit SSL/TLS</source>
            <translation>SSL/TLS implícito</translation>
        </message>
        <message id="TfrmAuthentication.tsExplicit">
            <source>Explicit SSL/TLS</source>
            <translation>SSL/TLS explícito</translation>
        </message>
        <message id="TfrmAuthentication.rgMethod">
            <source>Method</source>
            <translation>Método</translation>
        </message>
        <message id="TfrmAuthentication.rbPassword">
            <source>Password</source>
            <translation>Contraseña</translation>
        </message>
        <message id="TfrmAuthentication.rbKey">
            <source>Public/private key</source>
            <translation>Clave pública/privada</translation>
        </message>
        <message id="TfrmAuthentication.rbBoth">
            <source>Both</source>
            <translation>Ambos</translation>
        </message>
        <message id="TfrmAuthentication.lblKeyFile">
            <source>Private key file name:</source>
            <translation>Archivo de la clave privada:</translation>
        </message>
        <message id="TfrmAuthentication.lblKeyPassword">
            <source>Private key password:</source>
            <translation>Contraseña de la clave privada:</translation>
        </message>
        <message id="TfrmAuthentication.grpCertificate">
            <source> Client certificate: </source>
            <translation> Certificado de cliente: </translation>
        </message>
        <message id="TfrmAuthentication.lblCertFile">
            <source>Certificate:</source>
            <translation>Certificado:</translation>
        </message>
        <message id="TfrmAuthentication.lblCertKey">
            <source>Private key:</source>
            <translation>Clave privada:</translation>
        </message>
        <message id="TfrmAuthentication.Filter">
            <source>All files</source>
            <translation>Todos los archivos</translation>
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
            <translation>Aceptar</translation>
        </message>
        <message id="TfrmAuthentication.btnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>TfrmAutoCompleteMode</name>
        <message id="TfrmAutoCompleteMode.Caption">
            <source>%s - auto-complete mode</source>
            <translation>%s - modo de autocompletar</translation>
        </message>
        <message id="TfrmAutoCompleteMode.Label1">
            <source>Click on the first input field of the target window to auto-complete fields, or click Cancel auto-complete mode to exit.</source>
            <translation>Haga clic en el primer campo de la ventana de destino para autocompletar los campos, o haga clic en Cancelar para salir de este modo.</translation>
        </message>
        <message id="TfrmAutoCompleteMode.btnCancel">
            <source>Cancel (Esc)</source>
            <translation>Cancelar (Esc)</translation>
        </message>
        <message id="TfrmAutoCompleteMode.ID_SuggestCaption">
            <source>Norvane - suggest password mode</source>
            <translation>Norvane - modo de sugerencia de contraseña</translation>
        </message>
        <message id="TfrmAutoCompleteMode.ID_Suggest2">
            <source>Click on the browser's address bar to find a password, 
or click &quot;Cancel suggest password mode&quot; to exit.</source>
            <translation>Haga clic en la barra de direcciones del navegador para buscar una contraseña, 
o haga clic en &quot;Cancelar sugerencia de contraseña&quot; para salir.</translation>
        </message>
        <message id="TfrmAutoCompleteMode.ID_Suggest1">
            <source>Cancel &quot;suggest password&quot; mode</source>
            <translation>Cancelar &quot;sugerencia de contraseña&quot;</translation>
        </message>
    </context>
    <context>
        <name>TfrmCertificateView</name>
        <message id="TfrmCertificateView.Caption">
            <source>Certificate</source>
            <translation>Certificado</translation>
        </message>
        <message id="TfrmCertificateView.lblSubject">
            <source>Issued to:</source>
            <translation>Emitido para:</translation>
        </message>
        <message id="TfrmCertificateView.lblIssuer">
            <source>Issued by:</source>
            <translation>Emitido por:</translation>
        </message>
        <message id="TfrmCertificateView.lblValidFrom">
            <source>Valid from:</source>
            <translation>Válido desde:</translation>
        </message>
        <message id="TfrmCertificateView.lblValidTo">
            <source>Valid to:</source>
            <translation>Válido hasta:</translation>
        </message>
        <message id="TfrmCertificateView.lblSerialNumber">
            <source>Serial number:</source>
            <translation>Número de serie:</translation>
        </message>
        <message id="TfrmCertificateView.lblThumbprint">
            <source>Thumbprint (SHA-256):</source>
            <translation>Huella digital (SHA-256):</translation>
        </message>
        <message id="TfrmCertificateView.lblChain">
            <source>Certification path:</source>
            <translation>Ruta de certificación:</translation>
        </message>
        <message id="TfrmCertificateView.btnClose">
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
    </context>
    <context>
        <name>TfrmChangePass</name>
        <message id="TfrmChangePass.Caption">
            <source>Change authentication settings</source>
            <translation>Cambiar la configuración de autenticación</translation>
        </message>
        <message id="TfrmChangePass.lblHeadline1">
            <source>Change authentication settings</source>
            <translation>Cambiar la configuración de autenticación</translation>
        </message>
        <message id="TfrmChangePass.lblInfo1">
            <source>Please enter the current master password and/or key file:</source>
            <translation>Introduzca la contraseña maestra actual y/o el archivo de clave:</translation>
        </message>
        <message id="TfrmChangePass.labPassword">
            <source>Old master password:</source>
            <translation>Contraseña maestra anterior:</translation>
        </message>
        <message id="TfrmChangePass.Label2">
            <source>Old key file:</source>
            <translation>Archivo de clave anterior:</translation>
        </message>
        <message id="TfrmChangePass.lblHeadline2">
            <source>New authentication settings</source>
            <translation>Nueva configuración de autenticación</translation>
        </message>
        <message id="TfrmChangePass.lblInfo2">
            <source>Specify how the database should be protected from now:</source>
            <translation>Indique cómo debe protegerse la base de datos a partir de ahora:</translation>
        </message>
        <message id="TfrmChangePass.Label4">
            <source>Authentication by:</source>
            <translation>Autenticación mediante:</translation>
        </message>
        <message id="TfrmChangePass.atPasswordOnly">
            <source>Master password</source>
            <translation>Contraseña maestra</translation>
        </message>
        <message id="TfrmChangePass.atPasswordAndExtKey">
            <source>Master password and key file</source>
            <translation>Contraseña maestra y archivo de clave</translation>
        </message>
        <message id="TfrmChangePass.atExtKeyOnly">
            <source>Key file</source>
            <translation>Archivo de clave</translation>
        </message>
        <message id="TfrmChangePass.labNewPassword">
            <source>New master password:</source>
            <translation>Nueva contraseña maestra:</translation>
        </message>
        <message id="TfrmChangePass.labRetypeNew">
            <source>Confirm master password:</source>
            <translation>Confirmar la contraseña maestra:</translation>
        </message>
        <message id="TfrmChangePass.lblExtKeyFile">
            <source>New key file:</source>
            <translation>Nuevo archivo de clave:</translation>
        </message>
        <message id="TfrmChangePass.btnExtKeyGenerate.Hint">
            <source>Generate key file</source>
            <translation>Generar archivo de clave</translation>
        </message>
        <message id="TfrmChangePass.btnExtKeyFile.Hint">
            <source>Open key file</source>
            <translation>Abrir archivo de clave</translation>
        </message>
        <message id="TfrmChangePass.btnExtKeyFileOld.Hint">
            <source>Open key file</source>
            <translation>Abrir archivo de clave</translation>
        </message>
        <message id="TfrmChangePass.sbOldEye.Hint">
            <source>Show/Hide Password</source>
            <translation>Mostrar/ocultar contraseña</translation>
        </message>
        <message id="TfrmChangePass.sbNewEye.Hint">
            <source>Show/Hide Password</source>
            <translation>Mostrar/ocultar contraseña</translation>
        </message>
        <message id="TfrmChangePass.edbRetypeNewRightButton.Hint">
            <source>Generate master password</source>
            <translation>Generar contraseña maestra</translation>
        </message>
        <message id="TfrmChangePass.chkAdvancedEncryption">
            <source>Advanced encryption</source>
            <translation>Cifrado avanzado</translation>
        </message>
        <message id="TfrmChangePass.lblHeadline3">
            <source>Wizard completed</source>
            <translation>Asistente completado</translation>
        </message>
        <message id="TfrmChangePass.lblInfo3">
            <source>Enter a description of the file and a hint for the password.</source>
            <translation>Introduzca una descripción del archivo y una pista para la contraseña.</translation>
        </message>
        <message id="TfrmChangePass.labListComments">
            <source>Database description:</source>
            <translation>Descripción de la base de datos:</translation>
        </message>
        <message id="TfrmChangePass.Label1">
            <source>Hint:</source>
            <translation>Pista:</translation>
        </message>
        <message id="TfrmChangePass.lblFinish">
            <source>Click &amp;Finish to close the wizard.</source>
            <translation>Haga clic en &amp;Finalizar para cerrar el asistente.</translation>
        </message>
        <message id="TfrmChangePass.btnBack">
            <source>&lt; &amp;Back</source>
            <translation>&lt; &amp;Atrás</translation>
        </message>
        <message id="TfrmChangePass.btnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message id="TfrmChangePass.IDS_1">
            <source>&amp;Finish</source>
            <translation>&amp;Finalizar</translation>
        </message>
        <message id="TfrmChangePass.IDS_2">
            <source>&amp;Next &gt;</source>
            <translation>&amp;Siguiente &gt;</translation>
        </message>
        <message id="TfrmChangePass.IDS_5">
            <source>Hide virtual keyboard</source>
            <translation>Ocultar el teclado virtual</translation>
        </message>
        <message id="TfrmChangePass.IDS_6">
            <source>Show virtual keyboard</source>
            <translation>Mostrar el teclado virtual</translation>
        </message>
        <message id="TfrmChangePass.OpenKeyDialog.Filter">
            <source>Key files (*.nvk)|*.nvk|All Files (*.*)|*.*</source>
            <translation>Archivos de clave (*.nvk)|*.nvk|Todos los archivos (*.*)|*.*</translation>
        </message>
        <message id="TfrmChangePass.txtInvalExtKey">
            <source>The new key file is invalid.</source>
            <translation>El nuevo archivo de clave no es válido.</translation>
        </message>
        <message id="TfrmChangePass.txtInvalLAK">
            <source>Incorrect old master password and/or external key file.</source>
            <translation>Contraseña maestra anterior y/o archivo de clave externo incorrectos.</translation>
        </message>
        <message id="TfrmChangePass.txtNoSignIn">
            <source>The account that protects this database is not signed in here.</source>
            <translation>La cuenta que protege esta base de datos no ha iniciado sesión aquí.</translation>
        </message>
        <message id="TfrmChangePass.txtNoPassword">
            <source>Please enter a password.</source>
            <translation>Introduzca una contraseña.</translation>
        </message>
        <message id="TfrmChangePass.txtLAKRetype">
            <source>The entered new passwords do not coincide.</source>
            <translation>Las nuevas contraseñas introducidas no coinciden.</translation>
        </message>
        <message id="TfrmChangePass.txtDocumentsError">
            <source>Error saving the documents storage.</source>
            <translation>Error al guardar el almacén de documentos.</translation>
        </message>
    </context>
    <context>
        <name>TfrmChangeServerPass</name>
        <message id="TfrmChangeServerPass.Caption">
            <source>Change password on server</source>
            <translation>Cambiar la contraseña en el servidor</translation>
        </message>
        <message id="TfrmChangeServerPass.lblOldPassword">
            <source>Old password:</source>
            <translation>Contraseña anterior:</translation>
        </message>
        <message id="TfrmChangeServerPass.lblNewPassword">
            <source>New password:</source>
            <translation>Contraseña nueva:</translation>
        </message>
        <message id="TfrmChangeServerPass.lblRetypeNew">
            <source>Confirm password:</source>
            <translation>Confirmar contraseña:</translation>
        </message>
        <message id="TfrmChangeServerPass.btnOK">
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message id="TfrmChangeServerPass.btnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>TfrmChangeType</name>
        <message id="TfrmChangeType.Caption">
            <source>Change entry type</source>
            <translation>Cambiar el tipo de entrada</translation>
        </message>
        <message id="TfrmChangeType.lblTypeCaption">
            <source>Current type:</source>
            <translation>Tipo actual:</translation>
        </message>
        <message id="TfrmChangeType.lblNewType">
            <source>Convert to:</source>
            <translation>Convertir en:</translation>
        </message>
        <message id="TfrmChangeType.lblFieldNames">
            <source>Associate field names:</source>
            <translation>Asociar nombres de campos:</translation>
        </message>
        <message id="TfrmChangeType.btnOK">
            <source>Convert</source>
            <translation>Convertir</translation>
        </message>
        <message id="TfrmChangeType.btnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message id="TfrmChangeType.IDS_2">
            <source>Multiple types</source>
            <translation>Varios tipos</translation>
        </message>
        <message id="TfrmChangeType.IDS_3a">
            <source>Error updating item on server.</source>
            <translation>Error al actualizar el elemento en el servidor.</translation>
        </message>
        <message id="TfrmChangeType.IDS_1a">
            <source>Error locking the item.</source>
            <translation>Error al bloquear el elemento.</translation>
        </message>
        <message id="TfrmChangeType.IDS_COL0">
            <source>Current entry</source>
            <translation>Entrada actual</translation>
        </message>
        <message id="TfrmChangeType.IDS_COL1">
            <source>New entry</source>
            <translation>Nueva entrada</translation>
        </message>
        <message id="TfrmChangeType.IDS_4">
            <source>These custom fields have no place in the new type: %s</source>
            <translation>Estos campos personalizados no tienen lugar en el nuevo tipo: %s</translation>
        </message>
        <message id="TfrmChangeType.IDS_5">
            <source>They stay in the entry's history. Convert anyway?</source>
            <translation>Se conservan en el historial de la entrada. ¿Convertir de todos modos?</translation>
        </message>
    </context>
    <context>
        <name>TfrmCompareDetails</name>
        <message id="TfrmCompareDetails.Caption">
            <source>Compare Passwords</source>
            <translation>Comparar contraseñas</translation>
        </message>
        <message id="TfrmCompareDetails.lblReport">
            <source>Report on Differences:</source>
            <translation>Informe de diferencias:</translation>
        </message>
        <message id="TfrmCompareDetails.CheckBox1">
            <source>Mask passwords and other sensitive data</source>
            <translation>Ocultar contraseñas y otros datos confidenciales</translation>
        </message>
        <message id="TfrmCompareDetails.btnOK">
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message id="TfrmCompareDetails.tbCopyToClipboard">
            <source>Copy to Clipboard</source>
            <translation>Copiar al portapapeles</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_COLP">
            <source>Property</source>
            <translation>Propiedad</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_COL1">
            <source>Item #1</source>
            <translation>Elemento n.º 1</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_COL2">
            <source>Item #2</source>
            <translation>Elemento n.º 2</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_0">
            <source>Entry #1 [%s]</source>
            <translation>Entrada n.º 1 [%s]</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_1">
            <source>Entry #2 [%s]</source>
            <translation>Entrada n.º 2 [%s]</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_2">
            <source>Description</source>
            <translation>Descripción</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_3">
            <source>Image</source>
            <translation>Imagen</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_4">
            <source>User Name</source>
            <translation>Nombre de usuario</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_6">
            <source>Password</source>
            <translation>Contraseña</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_8">
            <source>Last modified</source>
            <translation>Última modificación</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_9">
            <source>Expires</source>
            <translation>Caduca</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_10">
            <source>URL (Local File)</source>
            <translation>URL (archivo local)</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_12">
            <source>Comments</source>
            <translation>Comentarios</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_13">
            <source>Associated URLs</source>
            <translation>URL asociadas</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_14">
            <source>Importance</source>
            <translation>Importancia</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_15">
            <source>Template</source>
            <translation>Plantilla</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_16">
            <source>Auto-Complete Method</source>
            <translation>Método de autocompletado</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_17">
            <source>Command Line</source>
            <translation>Línea de comandos</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_18">
            <source>Category</source>
            <translation>Categoría</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_19">
            <source>Custom Browser</source>
            <translation>Navegador personalizado</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_20">
            <source>Custom Fields</source>
            <translation>Campos personalizados</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_21">
            <source>Name</source>
            <translation>Nombre</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_22">
            <source>Value</source>
            <translation>Valor</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_23">
            <source>Tags</source>
            <translation>Etiquetas</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_24">
            <source>2FA Secret</source>
            <translation>Secreto 2FA</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_25">
            <source>Warning message</source>
            <translation>Mensaje de advertencia</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_26">
            <source>Warning level</source>
            <translation>Nivel de advertencia</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_27">
            <source>Verification text</source>
            <translation>Texto de verificación</translation>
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
            <translation>Número</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_34">
            <source>Used on</source>
            <translation>Usado el</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_35">
            <source>Amount</source>
            <translation>Importe</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_37">
            <source>Confirmation Code</source>
            <translation>Código de confirmación</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_52">
            <source>Attachments</source>
            <translation>Adjuntos</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_53">
            <source>File Name</source>
            <translation>Nombre de archivo</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_54">
            <source>Path on Disk</source>
            <translation>Ruta en el disco</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_ACM0">
            <source>Default</source>
            <translation>Predeterminado</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_ACM1">
            <source>Clipboard (Shift+Insert)</source>
            <translation>Portapapeles (Mayús+Insert)</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_ACM2">
            <source>Clipboard (Ctrl+V)</source>
            <translation>Portapapeles (Ctrl+V)</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_ACM3">
            <source>Keyboard</source>
            <translation>Teclado</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_ACM4">
            <source>Obfuscated</source>
            <translation>Ofuscado</translation>
        </message>
        <message id="TfrmCompareDetails.IDS_ACM5">
            <source>Window messages</source>
            <translation>Mensajes de ventana</translation>
        </message>
    </context>
    <context>
        <name>TfrmConfirmReason</name>
        <message id="TfrmConfirmReason.IDS_0">
            <source>Confirm deletion.</source>
            <translation>Confirmar la eliminación.</translation>
        </message>
        <message id="TfrmConfirmReason.IDS_1">
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message id="TfrmConfirmReason.IDS_2">
            <source>Reason of deletion (required):</source>
            <translation>Motivo de la eliminación (obligatorio):</translation>
        </message>
        <message id="TfrmConfirmReason.IDS_3">
            <source>Reason of deletion (optional):</source>
            <translation>Motivo de la eliminación (opcional):</translation>
        </message>
        <message id="TfrmConfirmReason.IDS_4">
            <source>Confirm printing entries.</source>
            <translation>Confirmar la impresión de entradas.</translation>
        </message>
        <message id="TfrmConfirmReason.IDS_5">
            <source>Print</source>
            <translation>Imprimir</translation>
        </message>
        <message id="TfrmConfirmReason.IDS_6">
            <source>Reason of printing (required):</source>
            <translation>Motivo de la impresión (obligatorio):</translation>
        </message>
        <message id="TfrmConfirmReason.IDS_8">
            <source>Confirm exporting entries.</source>
            <translation>Confirmar la exportación de entradas.</translation>
        </message>
        <message id="TfrmConfirmReason.IDS_9">
            <source>Export</source>
            <translation>Exportar</translation>
        </message>
        <message id="TfrmConfirmReason.IDS_10">
            <source>Reason of exporting (required):</source>
            <translation>Motivo de la exportación (obligatorio):</translation>
        </message>
        <message id="TfrmConfirmReason.bbnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>TfrmCreateInstall</name>
        <message id="TfrmCreateInstall.Caption">
            <source>Install Norvane on a removable storage device</source>
            <translation>Instalar Norvane en un dispositivo de almacenamiento extraíble</translation>
        </message>
        <message id="TfrmCreateInstall.lblHeadline">
            <source>Install/Upgrade Norvane on removable media</source>
            <translation>Instalar/actualizar Norvane en un medio extraíble</translation>
        </message>
        <message id="TfrmCreateInstall.lblIntro">
            <source>Please select a removable storage device (USB flash drive, removable drive, etc.) where you want to install/upgrade Norvane as well as the files to be copied.</source>
            <translation>Seleccione un dispositivo de almacenamiento extraíble (memoria USB, disco extraíble, etc.) en el que desea instalar/actualizar Norvane, así como los archivos que se copiarán.</translation>
        </message>
        <message id="TfrmCreateInstall.lblDisk">
            <source>&amp;Removable drive:</source>
            <translation>&amp;Unidad extraíble:</translation>
        </message>
        <message id="TfrmCreateInstall.lblFiles">
            <source>&amp;Copy/Update databases:</source>
            <translation>&amp;Copiar/actualizar bases de datos:</translation>
        </message>
        <message id="TfrmCreateInstall.colName">
            <source>Name:</source>
            <translation>Nombre:</translation>
        </message>
        <message id="TfrmCreateInstall.colModified">
            <source>Last modified</source>
            <translation>Última modificación</translation>
        </message>
        <message id="TfrmCreateInstall.miCheckAll">
            <source>Check all</source>
            <translation>Marcar todo</translation>
        </message>
        <message id="TfrmCreateInstall.miUncheckAll">
            <source>Uncheck all</source>
            <translation>Desmarcar todo</translation>
        </message>
        <message id="TfrmCreateInstall.chkIniFile">
            <source>Update Norvane configuration file on the target medium</source>
            <translation>Actualizar el archivo de configuración de Norvane en el medio de destino</translation>
        </message>
        <message id="TfrmCreateInstall.chkInfFile">
            <source>Update Autorun.inf to launch Norvane automatically</source>
            <translation>Actualizar Autorun.inf para iniciar Norvane automáticamente</translation>
        </message>
        <message id="TfrmCreateInstall.lblProgressHead">
            <source>Installation progress</source>
            <translation>Progreso de la instalación</translation>
        </message>
        <message id="TfrmCreateInstall.lblWait">
            <source>Please wait...</source>
            <translation>Espere, por favor...</translation>
        </message>
        <message id="TfrmCreateInstall.lblSourceCaption">
            <source>Source:</source>
            <translation>Origen:</translation>
        </message>
        <message id="TfrmCreateInstall.lblTargetCaption">
            <source>Target:</source>
            <translation>Destino:</translation>
        </message>
        <message id="TfrmCreateInstall.lblFileProgress">
            <source>File progress:</source>
            <translation>Progreso del archivo:</translation>
        </message>
        <message id="TfrmCreateInstall.lblTotalProgress">
            <source>Total progress</source>
            <translation>Progreso total</translation>
        </message>
        <message id="TfrmCreateInstall.lblFinishHead">
            <source>Installation completed</source>
            <translation>Instalación completada</translation>
        </message>
        <message id="TfrmCreateInstall.lblFinishText">
            <source>Norvane has been successfully installed/upgraded.</source>
            <translation>Norvane se ha instalado/actualizado correctamente.</translation>
        </message>
        <message id="TfrmCreateInstall.lblLog">
            <source>Install log:</source>
            <translation>Registro de instalación:</translation>
        </message>
        <message id="TfrmCreateInstall.btBack">
            <source>&lt;&lt; &amp;Back</source>
            <translation>&lt;&lt; &amp;Atrás</translation>
        </message>
        <message id="TfrmCreateInstall.btCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message id="TfrmCreateInstall.STR_0">
            <source>Not enough space on disk %s 
Required: %d Kbytes
Available: %d Kbytes</source>
            <translation>No hay espacio suficiente en el disco %s 
Necesario: %d KB
Disponible: %d KB</translation>
        </message>
        <message id="TfrmCreateInstall.STR_2">
            <source>Copying: %s - %s</source>
            <translation>Copiando: %s - %s</translation>
        </message>
        <message id="TfrmCreateInstall.STR_3">
            <source>Norvane installation in %s is up-to-date and does not require any further actions. 
Click OK to exit the wizard.</source>
            <translation>La instalación de Norvane en %s está actualizada y no requiere más acciones. 
Haga clic en Aceptar para salir del asistente.</translation>
        </message>
        <message id="TfrmCreateInstall.STR_4">
            <source>Cannot access disk %s
Error: %s</source>
            <translation>No se puede acceder al disco %s
Error: %s</translation>
        </message>
        <message id="TfrmCreateInstall.STR_5">
            <source>Are you sure you want to exit?</source>
            <translation>¿Seguro que desea salir?</translation>
        </message>
        <message id="TfrmCreateInstall.STR_6">
            <source>&amp;Finish</source>
            <translation>&amp;Finalizar</translation>
        </message>
        <message id="TfrmCreateInstall.STR_7">
            <source>&amp;Next &gt;&gt;</source>
            <translation>&amp;Siguiente &gt;&gt;</translation>
        </message>
        <message id="TfrmCreateInstall.txtSuccess">
            <source>Success</source>
            <translation>Correcto</translation>
        </message>
        <message id="TfrmCreateInstall.txtUSB">
            <source>USB drive</source>
            <translation>Unidad USB</translation>
        </message>
        <message id="TfrmCreateInstall.txtCard">
            <source>Memory card</source>
            <translation>Tarjeta de memoria</translation>
        </message>
        <message id="TfrmCreateInstall.txtRemovable">
            <source>Removable drive</source>
            <translation>Unidad extraíble</translation>
        </message>
    </context>
    <context>
        <name>TfrmCreateTemplate</name>
        <message id="TfrmCreateTemplate.Caption">
            <source>Auto-complete sequence</source>
            <translation>Secuencia de autocompletado</translation>
        </message>
        <message id="TfrmCreateTemplate.bbnUser.Hint">
            <source>Enters user name into the target edit box</source>
            <translation>Introduce el nombre de usuario en el campo de destino</translation>
        </message>
        <message id="TfrmCreateTemplate.bbnTab.Hint">
            <source>Jumps to the next input element</source>
            <translation>Salta al siguiente elemento de entrada</translation>
        </message>
        <message id="TfrmCreateTemplate.bbnPass.Hint">
            <source>Enters password into the target edit box</source>
            <translation>Introduce la contraseña en el campo de destino</translation>
        </message>
        <message id="TfrmCreateTemplate.bbnEnter.Hint">
            <source>Emulates click on the key &quot;Enter&quot;</source>
            <translation>Simula la pulsación de la tecla &quot;Intro&quot;</translation>
        </message>
        <message id="TfrmCreateTemplate.btnSpace.Hint">
            <source>Emulates click on the key &quot;Space&quot;</source>
            <translation>Simula la pulsación de la tecla &quot;Espacio&quot;</translation>
        </message>
        <message id="TfrmCreateTemplate.btnClear.Hint">
            <source>Clears the target edit box.</source>
            <translation>Vacía el campo de destino.</translation>
        </message>
        <message id="TfrmCreateTemplate.miArrowLeft.Hint">
            <source>Emulates click on the key &quot;Left Arrow&quot;</source>
            <translation>Simula la pulsación de la tecla &quot;Flecha izquierda&quot;</translation>
        </message>
        <message id="TfrmCreateTemplate.miArrowUp.Hint">
            <source>Emulates click on the key &quot;Up Arrow&quot;</source>
            <translation>Simula la pulsación de la tecla &quot;Flecha arriba&quot;</translation>
        </message>
        <message id="TfrmCreateTemplate.miArrowRight.Hint">
            <source>Emulates click on the key &quot;Right Arrow&quot;</source>
            <translation>Simula la pulsación de la tecla &quot;Flecha derecha&quot;</translation>
        </message>
        <message id="TfrmCreateTemplate.miArrowDown.Hint">
            <source>Emulates click on the key &quot;Arrow Down&quot;</source>
            <translation>Simula la pulsación de la tecla &quot;Flecha abajo&quot;</translation>
        </message>
        <message id="TfrmCreateTemplate.miHome.Hint">
            <source>Emulates click on the key &quot;Home&quot;</source>
            <translation>Simula la pulsación de la tecla &quot;Inicio&quot;</translation>
        </message>
        <message id="TfrmCreateTemplate.miEnd.Hint">
            <source>Emulates click on the key &quot;End&quot;</source>
            <translation>Simula la pulsación de la tecla &quot;Fin&quot;</translation>
        </message>
        <message id="TfrmCreateTemplate.miDelete.Hint">
            <source>Emulates click on the key &quot;Del&quot;</source>
            <translation>Simula la pulsación de la tecla &quot;Supr&quot;</translation>
        </message>
        <message id="TfrmCreateTemplate.miBackspace.Hint">
            <source>Emulates click on the key &quot;Backspace&quot;</source>
            <translation>Simula la pulsación de la tecla &quot;Retroceso&quot;</translation>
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
            <translation>Inserta una pausa de 100 ms en el autocompletado.</translation>
        </message>
        <message id="TfrmCreateTemplate.miDelay500.Hint">
            <source>Inserts 500 ms pause in auto-complete process.</source>
            <translation>Inserta una pausa de 500 ms en el autocompletado.</translation>
        </message>
        <message id="TfrmCreateTemplate.miDelay1000.Hint">
            <source>Inserts 1 sec pause in auto-complete process.</source>
            <translation>Inserta una pausa de 1 s en el autocompletado.</translation>
        </message>
        <message id="TfrmCreateTemplate.miDelay5000.Hint">
            <source>Inserts 5 sec pause in auto-complete process.</source>
            <translation>Inserta una pausa de 5 s en el autocompletado.</translation>
        </message>
        <message id="TfrmCreateTemplate.miDelay10000.Hint">
            <source>Inserts 10 sec pause in auto-complete process.</source>
            <translation>Inserta una pausa de 10 s en el autocompletado.</translation>
        </message>
        <message id="TfrmCreateTemplate.miDelay30000.Hint">
            <source>Inserts 30 sec pause in auto-complete process.</source>
            <translation>Inserta una pausa de 30 s en el autocompletado.</translation>
        </message>
        <message id="TfrmCreateTemplate.btCustomField">
            <source>Custom</source>
            <translation>Personalizado</translation>
        </message>
        <message id="TfrmCreateTemplate.btnMoveUp">
            <source>Move Up</source>
            <translation>Subir</translation>
        </message>
        <message id="TfrmCreateTemplate.btnMoveDown">
            <source>Move Down</source>
            <translation>Bajar</translation>
        </message>
        <message id="TfrmCreateTemplate.btnDelete">
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message id="TfrmCreateTemplate.btnClearAll">
            <source>Clear All</source>
            <translation>Borrar todo</translation>
        </message>
        <message id="TfrmCreateTemplate.btnOK">
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message id="TfrmCreateTemplate.btnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message id="TfrmCreateTemplate.colNumber">
            <source>#</source>
            <translation>#</translation>
        </message>
        <message id="TfrmCreateTemplate.colAction">
            <source>Action</source>
            <translation>Acción</translation>
        </message>
        <message id="TfrmCreateTemplate.colDescription">
            <source>Description</source>
            <translation>Descripción</translation>
        </message>
        <message id="TfrmCreateTemplate.IDS_0">
            <source>Enters &quot;%s&quot; into the target edit box</source>
            <translation>Introduce &quot;%s&quot; en el campo de destino</translation>
        </message>
        <message id="TfrmCreateTemplate.IDS_1">
            <source>Additional</source>
            <translation>Adicional</translation>
        </message>
    </context>
    <context>
        <name>TfrmCustomBrowser</name>
        <message id="TfrmCustomBrowser.Caption">
            <source>Custom Browser</source>
            <translation>Navegador personalizado</translation>
        </message>
        <message id="TfrmCustomBrowser.lblDescription">
            <source>Description:</source>
            <translation>Descripción:</translation>
        </message>
        <message id="TfrmCustomBrowser.lblPath">
            <source>Path to .exe file:</source>
            <translation>Ruta del archivo .exe:</translation>
        </message>
        <message id="TfrmCustomBrowser.lblParameters">
            <source>Parameters:</source>
            <translation>Parámetros:</translation>
        </message>
        <message id="TfrmCustomBrowser.btnOK">
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message id="TfrmCustomBrowser.btnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message id="TfrmCustomBrowser.txtExecutableFiles">
            <source>Executable file</source>
            <translation>Archivo ejecutable</translation>
        </message>
        <message id="TfrmCustomBrowser.txtAllFiles">
            <source>All files</source>
            <translation>Todos los archivos</translation>
        </message>
    </context>
    <context>
        <name>TfrmCustomBrowsers</name>
        <message id="TfrmCustomBrowsers.Caption">
            <source>Custom Web Browsers</source>
            <translation>Navegadores web personalizados</translation>
        </message>
        <message id="TfrmCustomBrowsers.acAdd">
            <source>Add</source>
            <translation>Añadir</translation>
        </message>
        <message id="TfrmCustomBrowsers.acEdit">
            <source>Edit</source>
            <translation>Editar</translation>
        </message>
        <message id="TfrmCustomBrowsers.acDelete">
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message id="TfrmCustomBrowsers.acClear">
            <source>Clear all</source>
            <translation>Borrar todo</translation>
        </message>
        <message id="TfrmCustomBrowsers.btnOK">
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message id="TfrmCustomBrowsers.btnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message id="TfrmCustomBrowsers.IDS_17">
            <source>Are you sure you want to delete the selected items?</source>
            <translation>¿Está seguro de que desea eliminar los elementos seleccionados?</translation>
        </message>
        <message id="TfrmCustomBrowsers.IDS_17A">
            <source>Are you sure you want to delete all the items?</source>
            <translation>¿Está seguro de que desea eliminar todos los elementos?</translation>
        </message>
    </context>
    <context>
        <name>TfrmCustomMode</name>
        <message id="TfrmCustomMode.Caption">
            <source>Custom Mode Editor</source>
            <translation>Editor del modo personalizado</translation>
        </message>
        <message id="TfrmCustomMode.tsCommands">
            <source>Available Commands</source>
            <translation>Comandos disponibles</translation>
        </message>
        <message id="TfrmCustomMode.lblCategories">
            <source>Categories:</source>
            <translation>Categorías:</translation>
        </message>
        <message id="TfrmCustomMode.lblActions">
            <source>Commands:</source>
            <translation>Comandos:</translation>
        </message>
        <message id="TfrmCustomMode.colCommand">
            <source>Command</source>
            <translation>Comando</translation>
        </message>
        <message id="TfrmCustomMode.colHotKey">
            <source>Hot Key</source>
            <translation>Tecla rápida</translation>
        </message>
        <message id="TfrmCustomMode.colDescription">
            <source>Description</source>
            <translation>Descripción</translation>
        </message>
        <message id="TfrmCustomMode.miCheckAll">
            <source>Check all</source>
            <translation>Marcar todo</translation>
        </message>
        <message id="TfrmCustomMode.miUncheckAll">
            <source>Uncheck all</source>
            <translation>Desmarcar todo</translation>
        </message>
        <message id="TfrmCustomMode.miInvert">
            <source>Remove check marks</source>
            <translation>Invertir las marcas</translation>
        </message>
        <message id="TfrmCustomMode.btnOK">
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message id="TfrmCustomMode.btnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message id="TfrmCustomMode.catFile">
            <source>File</source>
            <translation>Archivo</translation>
        </message>
        <message id="TfrmCustomMode.catEntry">
            <source>Entry</source>
            <translation>Entrada</translation>
        </message>
        <message id="TfrmCustomMode.catEdit">
            <source>Edit</source>
            <translation>Edición</translation>
        </message>
        <message id="TfrmCustomMode.catFolder">
            <source>Folder</source>
            <translation>Carpeta</translation>
        </message>
        <message id="TfrmCustomMode.catSearch">
            <source>Search</source>
            <translation>Búsqueda</translation>
        </message>
        <message id="TfrmCustomMode.catTools">
            <source>Tools</source>
            <translation>Herramientas</translation>
        </message>
    </context>
    <context>
        <name>TfrmCustomizeTopBar</name>
        <message id="TfrmCustomizeTopBar.Caption">
            <source>Customize Top Bar</source>
            <translation>Personalizar la barra superior</translation>
        </message>
        <message id="TfrmCustomizeTopBar.lblAvailable">
            <source>Available toolbar buttons:</source>
            <translation>Botones disponibles:</translation>
        </message>
        <message id="TfrmCustomizeTopBar.lblCurrent">
            <source>Current toolbar buttons:</source>
            <translation>Botones actuales:</translation>
        </message>
        <message id="TfrmCustomizeTopBar.btnAdd">
            <source>Add -&gt;</source>
            <translation>Añadir -&gt;</translation>
        </message>
        <message id="TfrmCustomizeTopBar.btnRemove">
            <source>&lt;- Remove</source>
            <translation>&lt;- Quitar</translation>
        </message>
        <message id="TfrmCustomizeTopBar.btnClose">
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message id="TfrmCustomizeTopBar.btnReset">
            <source>Reset</source>
            <translation>Restablecer</translation>
        </message>
        <message id="TfrmCustomizeTopBar.btnMoveUp">
            <source>Move Up</source>
            <translation>Subir</translation>
        </message>
        <message id="TfrmCustomizeTopBar.btnMoveDown">
            <source>Move Down</source>
            <translation>Bajar</translation>
        </message>
        <message id="TfrmCustomizeTopBar.chkTopBarUserTextButton">
            <source>User name as text button</source>
            <translation>Nombre de usuario como botón de texto</translation>
        </message>
        <message id="TfrmCustomizeTopBar.chkTopBarPasswordTextButton">
            <source>Password as text button</source>
            <translation>Contraseña como botón de texto</translation>
        </message>
        <message id="TfrmCustomizeTopBar.lblMaxTextLength">
            <source>Max. text length:</source>
            <translation>Longitud máx. del texto:</translation>
        </message>
    </context>
    <context>
        <name>TfrmDocumentEntry</name>
        <message id="TfrmDocumentEntry.Caption">
            <source>Document</source>
            <translation>Documento</translation>
        </message>
        <message id="TfrmDocumentEntry.tsGeneral">
            <source>General</source>
            <translation>General</translation>
        </message>
        <message id="TfrmDocumentEntry.lblDescription">
            <source>Document:</source>
            <translation>Documento:</translation>
        </message>
        <message id="TfrmDocumentEntry.lblFileOnDisk">
            <source>Original path:</source>
            <translation>Ruta original:</translation>
        </message>
        <message id="TfrmDocumentEntry.btnOpenFolder.Hint">
            <source>Open the containing folder</source>
            <translation>Abrir la carpeta contenedora</translation>
        </message>
        <message id="TfrmDocumentEntry.btnErase">
            <source>Erase</source>
            <translation>Borrar</translation>
        </message>
        <message id="TfrmDocumentEntry.lblDefaultFolder">
            <source>Default folder:</source>
            <translation>Carpeta predeterminada:</translation>
        </message>
        <message id="TfrmDocumentEntry.btnBrowseFolder.Hint">
            <source>Choose the default folder</source>
            <translation>Elegir la carpeta predeterminada</translation>
        </message>
        <message id="TfrmDocumentEntry.lblType">
            <source>Type:</source>
            <translation>Tipo:</translation>
        </message>
        <message id="TfrmDocumentEntry.lblSize">
            <source>Size:</source>
            <translation>Tamaño:</translation>
        </message>
        <message id="TfrmDocumentEntry.lblModified">
            <source>Modified:</source>
            <translation>Modificado:</translation>
        </message>
        <message id="TfrmDocumentEntry.lblCategory">
            <source>Category:</source>
            <translation>Categoría:</translation>
        </message>
        <message id="TfrmDocumentEntry.btnSelectCategory">
            <source>Select</source>
            <translation>Seleccionar</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_2">
            <source>Edit Categories</source>
            <translation>Editar categorías</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_3">
            <source>Categories</source>
            <translation>Categorías</translation>
        </message>
        <message id="TfrmDocumentEntry.lblComments">
            <source>Comment:</source>
            <translation>Comentario:</translation>
        </message>
        <message id="TfrmDocumentEntry.btnView">
            <source>View</source>
            <translation>Ver</translation>
        </message>
        <message id="TfrmDocumentEntry.btnEdit">
            <source>Edit</source>
            <translation>Editar</translation>
        </message>
        <message id="TfrmDocumentEntry.btnImport">
            <source>Import</source>
            <translation>Importar</translation>
        </message>
        <message id="TfrmDocumentEntry.btnExport">
            <source>Export</source>
            <translation>Exportar</translation>
        </message>
        <message id="TfrmDocumentEntry.btnOK">
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message id="TfrmDocumentEntry.btnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_0">
            <source>Could not load the document from the database.</source>
            <translation>No se pudo cargar el documento desde la base de datos.</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_4">
            <source>The document in the database has a different filename. Do you really want to replace it with the selected file?</source>
            <translation>El documento de la base de datos tiene otro nombre de archivo. ¿Seguro que desea sustituirlo por el archivo seleccionado?</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_5">
            <source>Replace/Overwrite</source>
            <translation>Reemplazar/Sobrescribir</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_6">
            <source>Temporary</source>
            <translation>Temporal</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_7">
            <source>The file &quot;%s&quot; on disk has been modified.
Do you want to update it in the database?</source>
            <translation>El archivo &quot;%s&quot; del disco ha sido modificado.
¿Desea actualizarlo en la base de datos?</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_8">
            <source>[Read-Only]</source>
            <translation>[Solo lectura]</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_9">
            <source>Error opening the document.</source>
            <translation>Error al abrir el documento.</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_12">
            <source>The document size exceeds the supported limit of 256 MB.</source>
            <translation>El tamaño del documento supera el límite admitido de 256 MB.</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_13">
            <source>Erase irrevocably</source>
            <translation>Borrar irrevocablemente</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_14">
            <source>WARNING!</source>
            <translation>¡ADVERTENCIA!</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_15">
            <source>Do you really want to delete &quot;%s&quot; from disk permanently?</source>
            <translation>¿Seguro que desea eliminar &quot;%s&quot; del disco de forma permanente?</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_16">
            <source>The document has been deleted permanently.</source>
            <translation>El documento se ha eliminado de forma permanente.</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_17">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_61">
            <source>The document &quot;%s&quot; is to be opened from its stored folder.</source>
            <translation>El documento &quot;%s&quot; se va a abrir desde su carpeta guardada.</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_61A">
            <source>Do you want to write it to &quot;%s&quot; or open the document in the private temporary folder?</source>
            <translation>¿Desea escribirlo en &quot;%s&quot; o abrir el documento en la carpeta temporal privada?</translation>
        </message>
        <message id="TfrmDocumentEntry.IDS_62">
            <source>The document could not be stored; it stays unchanged in the database.</source>
            <translation>No se pudo guardar el documento; permanece sin cambios en la base de datos.</translation>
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
            <translation>Generador de contraseña maestra</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.tsGenerator">
            <source>Password Generator</source>
            <translation>Generador de contraseñas</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.tsLeets">
            <source>Leetspeak Conversion Table</source>
            <translation>Tabla de conversión leetspeak</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.lblInfo">
            <source>The Master Password Generator uses the initial letters of every word in a phrase to build a new string using the Leet Conversion Table.</source>
            <translation>El generador de contraseña maestra usa las iniciales de cada palabra de una frase para formar una cadena nueva con la tabla de conversión leet.</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.lblPhrase">
            <source>Please enter below an easy-to-remember phrase of at least 8 words:</source>
            <translation>Escriba abajo una frase fácil de recordar de al menos 8 palabras:</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.lblExample">
            <source>Example: &quot;My dog Max likes to eat 2 big bones every day&quot; gives &quot;MdMlte2bbed&quot;.</source>
            <translation>Ejemplo: «My dog Max likes to eat 2 big bones every day» da «MdMlte2bbed».</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.lblStyle">
            <source>Convert phrase using:</source>
            <translation>Convertir la frase con:</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.IDS_STYLE0">
            <source>Random case letters and leets (strongest)</source>
            <translation>Mayúsculas y minúsculas al azar y leets (la más fuerte)</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.IDS_STYLE1">
            <source>Original case letters and Leet 1 symbols</source>
            <translation>Letras originales y símbolos Leet 1</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.IDS_STYLE2">
            <source>Original case letters and Leet 2 symbols</source>
            <translation>Letras originales y símbolos Leet 2</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.IDS_STYLE3">
            <source>Original case letters (weakest)</source>
            <translation>Letras originales (la más débil)</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.btnGenerate">
            <source>Generate Password</source>
            <translation>Generar contraseña</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.lblTemplate">
            <source>Template used:</source>
            <translation>Plantilla usada:</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.lblLegend">
            <source>Template Legend:</source>
            <translation>Leyenda de la plantilla:</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.lblLegendText">
            <source>O - Original, G - Uppercase letter, k - Lowercase letter, 1 - Leet 1, 2 - Leet 2</source>
            <translation>O - Original, G - Mayúscula, k - Minúscula, 1 - Leet 1, 2 - Leet 2</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.lblQuality">
            <source>Password quality:</source>
            <translation>Calidad de la contraseña:</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.btnRestore">
            <source>Restore Default Leet-1337 Table</source>
            <translation>Restaurar la tabla Leet-1337 predeterminada</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.btnOK">
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.btnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message id="TfrmEasyPwdGenerator.IDS_0">
            <source>Letter</source>
            <translation>Letra</translation>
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
            <translation>Editar campo personalizado</translation>
        </message>
        <message id="TfrmEditCustomField.lblName">
            <source>&amp;Name:</source>
            <translation>&amp;Nombre:</translation>
        </message>
        <message id="TfrmEditCustomField.lblValue">
            <source>&amp;Value:</source>
            <translation>&amp;Valor:</translation>
        </message>
        <message id="TfrmEditCustomField.chkVisible">
            <source>Visible in top bar</source>
            <translation>Visible en la barra superior</translation>
        </message>
        <message id="TfrmEditCustomField.lblInputId">
            <source>HTML Input:</source>
            <translation>Entrada HTML:</translation>
        </message>
        <message id="TfrmEditCustomField.edtInputId.TextHint">
            <source>Name of a corresponding HTML input element</source>
            <translation>Nombre de un elemento de entrada HTML correspondiente</translation>
        </message>
        <message id="TfrmEditCustomField.btnOK">
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message id="TfrmEditCustomField.btnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message id="TfrmEditCustomField.IDS_5">
            <source>The &quot;=&quot; sign is not allowed for field names!</source>
            <translation>¡El signo &quot;=&quot; no está permitido en los nombres de campo!</translation>
        </message>
        <message id="TfrmEditCustomField.IDS_5a">
            <source>The signs &quot;&lt;&quot; and &quot;&gt;&quot; are not allowed for field names!</source>
            <translation>¡Los signos &quot;&lt;&quot; y &quot;&gt;&quot; no están permitidos en los nombres de campo!</translation>
        </message>
        <message id="TfrmEditCustomField.IDS_55">
            <source>Field &quot;%s&quot; already exists.</source>
            <translation>El campo &quot;%s&quot; ya existe.</translation>
        </message>
        <message id="TfrmEditCustomField.IDS_55a">
            <source>&quot;%s&quot; is a reserved word and cannot be used as a custom field name.</source>
            <translation>&quot;%s&quot; es una palabra reservada y no puede usarse como nombre de campo personalizado.</translation>
        </message>
    </context>
    <context>
        <name>TfrmEditWebFormData</name>
        <message id="TfrmEditWebFormData.Caption">
            <source>Edit Web Form Data</source>
            <translation>Editar datos del formulario web</translation>
        </message>
        <message id="TfrmEditWebFormData.acLoginPage">
            <source>Logon page</source>
            <translation>Página de inicio de sesión</translation>
        </message>
        <message id="TfrmEditWebFormData.acBack">
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
        <message id="TfrmEditWebFormData.acForward">
            <source>Forward</source>
            <translation>Adelante</translation>
        </message>
        <message id="TfrmEditWebFormData.acStop">
            <source>Stop</source>
            <translation>Detener</translation>
        </message>
        <message id="TfrmEditWebFormData.acFillReal">
            <source>Fill in web form</source>
            <translation>Rellenar el formulario web</translation>
        </message>
        <message id="TfrmEditWebFormData.acFillReal.Hint">
            <source>Auto-complete</source>
            <translation>Autocompletar</translation>
        </message>
        <message id="TfrmEditWebFormData.acUpdate">
            <source>Update web form</source>
            <translation>Actualizar el formulario web</translation>
        </message>
        <message id="TfrmEditWebFormData.acNavigate">
            <source>Navigate</source>
            <translation>Ir</translation>
        </message>
        <message id="TfrmEditWebFormData.acCopyName">
            <source>Copy field name to Clipboard</source>
            <translation>Copiar el nombre del campo al portapapeles</translation>
        </message>
        <message id="TfrmEditWebFormData.acCopyValue">
            <source>Copy field value to Clipboard</source>
            <translation>Copiar el valor del campo al portapapeles</translation>
        </message>
        <message id="TfrmEditWebFormData.lblAddress">
            <source>Address:</source>
            <translation>Dirección:</translation>
        </message>
        <message id="TfrmEditWebFormData.lblInstruction">
            <source>Make sure the web form has been filled in correctly.  If any fields have wrong positions, please drag and drop elements onto the web form and then click &quot;Update web form&quot;.</source>
            <translation>Compruebe que el formulario web se ha rellenado correctamente.  Si algún campo está mal colocado, arrastre los elementos al formulario web y haga clic en &quot;Actualizar el formulario web&quot;.</translation>
        </message>
        <message id="TfrmEditWebFormData.colField">
            <source>Field</source>
            <translation>Campo</translation>
        </message>
        <message id="TfrmEditWebFormData.colName">
            <source>&lt;/&gt; name</source>
            <translation>&lt;/&gt; nombre</translation>
        </message>
        <message id="TfrmEditWebFormData.colType">
            <source>&lt;/&gt; type</source>
            <translation>&lt;/&gt; tipo</translation>
        </message>
        <message id="TfrmEditWebFormData.btnSave">
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message id="TfrmEditWebFormData.btnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message id="TfrmEditWebFormData.IDS_4">
            <source>Please wait...</source>
            <translation>Espere...</translation>
        </message>
        <message id="TfrmEditWebFormData.txtFillHost">
            <source>Fill in the user name and password of this entry on &quot;%s&quot;?</source>
            <translation>¿Introducir el nombre de usuario y la contraseña de esta entrada en &quot;%s&quot;?</translation>
        </message>
    </context>
    <context>
        <name>TfrmExportWizard</name>
        <message id="TfrmExportWizard.Caption">
            <source>Export wizard</source>
            <translation>Asistente de exportación</translation>
        </message>
        <message id="TfrmExportWizard.lblWelcome">
            <source>Welcome to the export wizard</source>
            <translation>Bienvenido al asistente de exportación</translation>
        </message>
        <message id="TfrmExportWizard.lblWelcomeText">
            <source>This Wizard helps you to export data to an external file.</source>
            <translation>Este asistente le ayuda a exportar datos a un archivo externo.</translation>
        </message>
        <message id="TfrmExportWizard.lblFormat">
            <source>Export format:</source>
            <translation>Formato de exportación:</translation>
        </message>
        <message id="TfrmExportWizard.lblTarget">
            <source>Target file:</source>
            <translation>Archivo de destino:</translation>
        </message>
        <message id="TfrmExportWizard.btnBrowse">
            <source>Browse...</source>
            <translation>Examinar...</translation>
        </message>
        <message id="TfrmExportWizard.lblEntriesHead">
            <source>Export content</source>
            <translation>Contenido de la exportación</translation>
        </message>
        <message id="TfrmExportWizard.lblEntriesText">
            <source>Which password entries do you want to export?</source>
            <translation>¿Qué entradas de contraseña desea exportar?</translation>
        </message>
        <message id="TfrmExportWizard.rbPrintAll">
            <source>All entries in the database</source>
            <translation>Todas las entradas de la base de datos</translation>
        </message>
        <message id="TfrmExportWizard.rbCurrentView">
            <source>Entries in the active view</source>
            <translation>Entradas de la vista activa</translation>
        </message>
        <message id="TfrmExportWizard.rbPrintSelected">
            <source>Selected entries in:</source>
            <translation>Entradas seleccionadas en:</translation>
        </message>
        <message id="TfrmExportWizard.chkRecursive">
            <source>Include sub-folders</source>
            <translation>Incluir subcarpetas</translation>
        </message>
        <message id="TfrmExportWizard.lblCSVHead">
            <source>Export CSV file</source>
            <translation>Exportar archivo CSV</translation>
        </message>
        <message id="TfrmExportWizard.lblCSVText">
            <source>Specify export parameters for the CSV file</source>
            <translation>Indique los parámetros de exportación del archivo CSV</translation>
        </message>
        <message id="TfrmExportWizard.lblDelimiter">
            <source>Delimiter:</source>
            <translation>Delimitador:</translation>
        </message>
        <message id="TfrmExportWizard.lblQuote">
            <source>Text qualifier:</source>
            <translation>Calificador de texto:</translation>
        </message>
        <message id="TfrmExportWizard.chkFirstLine">
            <source>First line contains field names.</source>
            <translation>La primera línea contiene los nombres de campo.</translation>
        </message>
        <message id="TfrmExportWizard.chkFormulaGuard">
            <source>Protect values that spreadsheets would run as formulas</source>
            <translation>Proteger los valores que las hojas de cálculo ejecutarían como fórmulas</translation>
        </message>
        <message id="TfrmExportWizard.lblFormulaGuardNote">
            <source>Values that start with =, +, - or @ are written with an apostrophe in front, so they no longer match the stored values.</source>
            <translation>Los valores que empiezan por =, +, - o @ se escriben con un apóstrofo delante, por lo que ya no coinciden con los valores guardados.</translation>
        </message>
        <message id="TfrmExportWizard.lblFields">
            <source>Ordered list of fields to export:</source>
            <translation>Lista ordenada de campos a exportar:</translation>
        </message>
        <message id="TfrmExportWizard.btnMoveUp">
            <source>Move Up</source>
            <translation>Subir</translation>
        </message>
        <message id="TfrmExportWizard.btnMoveDown">
            <source>Move Down</source>
            <translation>Bajar</translation>
        </message>
        <message id="TfrmExportWizard.lblStart2">
            <source>Click &quot;Next&quot; to start the export.</source>
            <translation>Haga clic en "Siguiente" para iniciar la exportación.</translation>
        </message>
        <message id="TfrmExportWizard.lblFinishHead">
            <source>Wizard completed</source>
            <translation>Asistente completado</translation>
        </message>
        <message id="TfrmExportWizard.lblResultCaption">
            <source>Export Result:</source>
            <translation>Resultado de la exportación:</translation>
        </message>
        <message id="TfrmExportWizard.chkShowTheFile">
            <source>Show the exported file in the file manager</source>
            <translation>Mostrar el archivo exportado en el gestor de archivos</translation>
        </message>
        <message id="TfrmExportWizard.lblFinishText">
            <source>Click Finish to close the wizard.</source>
            <translation>Haga clic en Finalizar para cerrar el asistente.</translation>
        </message>
        <message id="TfrmExportWizard.btnBack">
            <source>&lt; &amp;Back</source>
            <translation>&lt; &amp;Atrás</translation>
        </message>
        <message id="TfrmExportWizard.btnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message id="TfrmExportWizard.IDS_0">
            <source>Are you sure you want to quit the Wizard?</source>
            <translation>¿Seguro que desea salir del asistente?</translation>
        </message>
        <message id="TfrmExportWizard.IDS_1">
            <source>&amp;Finish</source>
            <translation>&amp;Finalizar</translation>
        </message>
        <message id="TfrmExportWizard.IDS_2">
            <source>&amp;Next &gt;</source>
            <translation>&amp;Siguiente &gt;</translation>
        </message>
        <message id="TfrmExportWizard.IDS_30">
            <source>The file %s already exists. Do you want to overwrite it?</source>
            <translation>El archivo %s ya existe. ¿Desea sobrescribirlo?</translation>
        </message>
        <message id="TfrmExportWizard.ids_continue">
            <source>Click &quot;Next&quot; to continue.</source>
            <translation>Haga clic en "Siguiente" para continuar.</translation>
        </message>
        <message id="TfrmExportWizard.ids_startimport">
            <source>Click &quot;Next&quot; to start the export.</source>
            <translation>Haga clic en "Siguiente" para iniciar la exportación.</translation>
        </message>
        <message id="TfrmExportWizard.ID_Export">
            <source>Export entries...</source>
            <translation>Exportar entradas...</translation>
        </message>
        <message id="TfrmExportWizard.ID_ExpFilter">
            <source>XML file (*.xml);;Comma separated file (*.csv);;Text file (*.txt);;HTML file (*.html)</source>
            <translation>Archivo XML (*.xml);;Archivo separado por comas (*.csv);;Archivo de texto (*.txt);;Archivo HTML (*.html)</translation>
        </message>
        <message id="TfrmExportWizard.fmtXML">
            <source>XML Format (*.xml)</source>
            <translation>Formato XML (*.xml)</translation>
        </message>
        <message id="TfrmExportWizard.fmtCSV">
            <source>CSV Format (*.csv)</source>
            <translation>Formato CSV (*.csv)</translation>
        </message>
        <message id="TfrmExportWizard.fmtText">
            <source>Plain Text (*.txt)</source>
            <translation>Texto sin formato (*.txt)</translation>
        </message>
        <message id="TfrmExportWizard.fmtHTML">
            <source>HTML (*.html)</source>
            <translation>HTML (*.html)</translation>
        </message>
        <message id="TfrmExportWizard.txtXMLCreated">
            <source>Entries successfully exported to XML format.</source>
            <translation>Entradas exportadas correctamente en formato XML.</translation>
        </message>
        <message id="TfrmExportWizard.txtCSVCreated">
            <source>Entries successfully exported to CSV format.</source>
            <translation>Entradas exportadas correctamente en formato CSV.</translation>
        </message>
        <message id="TfrmExportWizard.txtTextFileCreated">
            <source>Entries successfully exported.</source>
            <translation>Entradas exportadas correctamente.</translation>
        </message>
        <message id="TfrmExportWizard.txtHTMLCreated">
            <source>Entries successfully exported to HTML format.</source>
            <translation>Entradas exportadas correctamente en formato HTML.</translation>
        </message>
        <message id="TfrmExportWizard.txtPassListName">
            <source>Database name</source>
            <translation>Nombre de la base de datos</translation>
        </message>
        <message id="TfrmExportWizard.txtPassListDescr">
            <source>Database description</source>
            <translation>Descripción de la base de datos</translation>
        </message>
        <message id="TfrmExportWizard.txtNone">
            <source>None</source>
            <translation>Ninguna</translation>
        </message>
        <message id="TfrmExportWizard.txtNoFolder">
            <source>The folder &quot;%s&quot; does not exist.</source>
            <translation>La carpeta «%s» no existe.</translation>
        </message>
        <message id="TfrmExportWizard.txtTargetIsFolder">
            <source>&quot;%s&quot; is a folder. Enter the name of a file.</source>
            <translation>«%s» es una carpeta. Escriba el nombre de un archivo.</translation>
        </message>
        <message id="TfrmExportWizard.txtFolderNotWritable">
            <source>Files cannot be created in the folder &quot;%s&quot;.</source>
            <translation>No se pueden crear archivos en la carpeta «%s».</translation>
        </message>
        <message id="TfrmExportWizard.colDescription">
            <source>Description</source>
            <translation>Descripción</translation>
        </message>
        <message id="TfrmExportWizard.colUser">
            <source>User name</source>
            <translation>Nombre de usuario</translation>
        </message>
        <message id="TfrmExportWizard.colURL">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmExportWizard.colType">
            <source>Type</source>
            <translation>Tipo</translation>
        </message>
        <message id="TfrmExportWizard.colPath">
            <source>Path</source>
            <translation>Ruta</translation>
        </message>
        <message id="TfrmExportWizard.acCheckAll">
            <source>Check All</source>
            <translation>Marcar todo</translation>
        </message>
        <message id="TfrmExportWizard.acUncheckAll">
            <source>Uncheck All</source>
            <translation>Desmarcar todo</translation>
        </message>
        <message id="TfrmExportWizard.acInvertSelection">
            <source>Invert Selection</source>
            <translation>Invertir selección</translation>
        </message>
        <message id="TfrmExportWizard.IDS_3">
            <source>Description</source>
            <translation>Descripción</translation>
        </message>
        <message id="TfrmExportWizard.IDS_4">
            <source>Importance</source>
            <translation>Importancia</translation>
        </message>
        <message id="TfrmExportWizard.IDS_5">
            <source>Password</source>
            <translation>Contraseña</translation>
        </message>
        <message id="TfrmExportWizard.IDS_6">
            <source>Last modified</source>
            <translation>Última modificación</translation>
        </message>
        <message id="TfrmExportWizard.IDS_7">
            <source>Expiry Date</source>
            <translation>Fecha de caducidad</translation>
        </message>
        <message id="TfrmExportWizard.IDS_8">
            <source>User Name</source>
            <translation>Nombre de usuario</translation>
        </message>
        <message id="TfrmExportWizard.IDS_9">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmExportWizard.IDS_10">
            <source>Comments</source>
            <translation>Comentarios</translation>
        </message>
        <message id="TfrmExportWizard.IDS_11">
            <source>Category</source>
            <translation>Categoría</translation>
        </message>
        <message id="TfrmExportWizard.IDS_117">
            <source>Tags</source>
            <translation>Etiquetas</translation>
        </message>
        <message id="TfrmExportWizard.IDS_118">
            <source>Author</source>
            <translation>Autor</translation>
        </message>
        <message id="TfrmExportWizard.strSHigh">
            <source>High</source>
            <translation>Alta</translation>
        </message>
        <message id="TfrmExportWizard.strSMedium">
            <source>Medium</source>
            <translation>Media</translation>
        </message>
        <message id="TfrmExportWizard.strSLow">
            <source>Low</source>
            <translation>Baja</translation>
        </message>
        <message id="TfrmExportWizard.strSImportance">
            <source>Importance:</source>
            <translation>Importancia:</translation>
        </message>
        <message id="TfrmExportWizard.strSExpiryDate">
            <source>Expiry date:</source>
            <translation>Fecha de caducidad:</translation>
        </message>
        <message id="TfrmExportWizard.strSComments">
            <source>Comments:</source>
            <translation>Comentarios:</translation>
        </message>
        <message id="TfrmExportWizard.strSCategory">
            <source>Category:</source>
            <translation>Categoría:</translation>
        </message>
        <message id="TfrmExportWizard.strSLastModified">
            <source>Last modified:</source>
            <translation>Última modificación:</translation>
        </message>
    </context>
    <context>
        <name>TfrmExtKeyGenerator</name>
        <message id="TfrmExtKeyGenerator.Caption">
            <source>Key file generator</source>
            <translation>Generador de archivos de clave</translation>
        </message>
        <message id="TfrmExtKeyGenerator.lblGenerator">
            <source>Move the mouse over this area to generate random data:</source>
            <translation>Mueva el ratón sobre esta zona para generar datos aleatorios:</translation>
        </message>
        <message id="TfrmExtKeyGenerator.lblKeyData">
            <source>Key data:</source>
            <translation>Datos de la clave:</translation>
        </message>
        <message id="TfrmExtKeyGenerator.lblSaveFile">
            <source>Save key in file:</source>
            <translation>Guardar la clave en el archivo:</translation>
        </message>
        <message id="TfrmExtKeyGenerator.btnSave">
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message id="TfrmExtKeyGenerator.btnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message id="TfrmExtKeyGenerator.SaveDialog.Filter">
            <source>Key files (*.nvk)|*.nvk|All Files (*.*)|*.*</source>
            <translation>Archivos de clave (*.nvk)|*.nvk|Todos los archivos (*.*)|*.*</translation>
        </message>
        <message id="TfrmExtKeyGenerator.txtErrorOpeningFile">
            <source>Cannot load the key file &quot;%s&quot;.</source>
            <translation>No se puede cargar el archivo de clave &quot;%s&quot;.</translation>
        </message>
        <message id="TfrmExtKeyGenerator.txtErrorSavingFile">
            <source>Cannot save the key file &quot;%s&quot;.</source>
            <translation>No se puede guardar el archivo de clave &quot;%s&quot;.</translation>
        </message>
        <message id="TfrmExtKeyGenerator.txtError">
            <source>Error: %s</source>
            <translation>Error: %s</translation>
        </message>
        <message id="TfrmExtKeyGenerator.txtExistsDefault">
            <source>A file named %s already exists. Do you want to overwrite it?</source>
            <translation>Ya existe un archivo llamado %s. ¿Desea sobrescribirlo?</translation>
        </message>
        <message id="TfrmExtKeyGenerator.txtFileNotFound">
            <source>The system cannot find the file specified.</source>
            <translation>El sistema no puede encontrar el archivo especificado.</translation>
        </message>
        <message id="TfrmExtKeyGenerator.txtInvalidData">
            <source>The data is invalid.</source>
            <translation>Los datos no son válidos.</translation>
        </message>
    </context>
    <context>
        <name>TfrmExternalPassword</name>
        <message id="TfrmExternalPassword.Caption">
            <source>Action required</source>
            <translation>Acción necesaria</translation>
        </message>
        <message id="TfrmExternalPassword.Label1">
            <source>Set password for inbound connections</source>
            <translation>Establecer contraseña para conexiones entrantes</translation>
        </message>
        <message id="TfrmExternalPassword.lblPrevent">
            <source>For enhanced security, we recommend setting an additional password for accessing Norvane from browser extensions. </source>
            <translation>Para mayor seguridad, le recomendamos establecer una contraseña adicional para acceder a Norvane desde extensiones del navegador. </translation>
        </message>
        <message id="TfrmExternalPassword.lblOldPassword">
            <source>Current password:</source>
            <translation>Contraseña actual:</translation>
        </message>
        <message id="TfrmExternalPassword.lblNewPassword">
            <source>Enter new password:</source>
            <translation>Introduzca la nueva contraseña:</translation>
        </message>
        <message id="TfrmExternalPassword.lblConfirmPassword">
            <source>Confirm password:</source>
            <translation>Confirme la contraseña:</translation>
        </message>
        <message id="TfrmExternalPassword.lblUseAddOnPassword">
            <source>Protect access with a password</source>
            <translation>Proteger el acceso con una contraseña</translation>
        </message>
        <message id="TfrmExternalPassword.btnOK">
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message id="TfrmExternalPassword.bbnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message id="TfrmExternalPassword.IDS_0">
            <source>Please enter your current password.</source>
            <translation>Introduzca su contraseña actual.</translation>
        </message>
        <message id="TfrmExternalPassword.IDS_1">
            <source>Invalid password. Please try again.</source>
            <translation>Contraseña no válida. Inténtelo de nuevo.</translation>
        </message>
        <message id="TfrmExternalPassword.IDS_2">
            <source>The entered passwords do not match.</source>
            <translation>Las contraseñas introducidas no coinciden.</translation>
        </message>
        <message id="TfrmExternalPassword.IDS_3">
            <source>Remove password for inbound connections</source>
            <translation>Quitar la contraseña de las conexiones entrantes</translation>
        </message>
        <message id="TfrmExternalPassword.IDS_4">
            <source>Please enter your current password to proceed.</source>
            <translation>Introduzca su contraseña actual para continuar.</translation>
        </message>
        <message id="TfrmExternalPassword.IDS_5A">
            <source>Hide virtual keyboard</source>
            <translation>Ocultar el teclado virtual</translation>
        </message>
        <message id="TfrmExternalPassword.IDS_6A">
            <source>Show virtual keyboard</source>
            <translation>Mostrar el teclado virtual</translation>
        </message>
    </context>
    <context>
        <name>TfrmFileProps</name>
        <message id="TfrmFileProps.Caption">
            <source>%s Properties</source>
            <translation>Propiedades de %s</translation>
        </message>
        <message id="TfrmFileProps.tsGeneral">
            <source>General</source>
            <translation>General</translation>
        </message>
        <message id="TfrmFileProps.tsContent">
            <source>Content</source>
            <translation>Contenido</translation>
        </message>
        <message id="TfrmFileProps.tsAdvanced">
            <source>Advanced</source>
            <translation>Avanzado</translation>
        </message>
        <message id="TfrmFileProps.tsNotes">
            <source>Notes</source>
            <translation>Notas</translation>
        </message>
        <message id="TfrmFileProps.tsBackup">
            <source>Backup</source>
            <translation>Copia de seguridad</translation>
        </message>
        <message id="TfrmFileProps.tsEntries">
            <source>Entries</source>
            <translation>Entradas</translation>
        </message>
        <message id="TfrmFileProps.imgIcon.Hint">
            <source>Change icon</source>
            <translation>Cambiar icono</translation>
        </message>
        <message id="TfrmFileProps.lblPathCaption">
            <source>Location:</source>
            <translation>Ubicación:</translation>
        </message>
        <message id="TfrmFileProps.lblSizeCaption">
            <source>Size:</source>
            <translation>Tamaño:</translation>
        </message>
        <message id="TfrmFileProps.lblModifiedCaption">
            <source>Last modified:</source>
            <translation>Última modificación:</translation>
        </message>
        <message id="TfrmFileProps.lblAuthCaption">
            <source>Authentication:</source>
            <translation>Autenticación:</translation>
        </message>
        <message id="TfrmFileProps.atPasswordOnly">
            <source>Master password</source>
            <translation>Contraseña maestra</translation>
        </message>
        <message id="TfrmFileProps.atPasswordAndExtKey">
            <source>Master password and key file</source>
            <translation>Contraseña maestra y archivo de clave</translation>
        </message>
        <message id="TfrmFileProps.atExtKeyOnly">
            <source>Key file</source>
            <translation>Archivo de clave</translation>
        </message>
        <message id="TfrmFileProps.btnChangeAuth">
            <source>Change</source>
            <translation>Cambiar</translation>
        </message>
        <message id="TfrmFileProps.chkCompressed">
            <source>Use compression to reduce the Database size</source>
            <translation>Usar compresión para reducir el tamaño de la base de datos</translation>
        </message>
        <message id="TfrmFileProps.lblContainsCaption">
            <source>Contains:</source>
            <translation>Contiene:</translation>
        </message>
        <message id="TfrmFileProps.grpObjects">
            <source> Database objects: </source>
            <translation> Objetos de la base de datos: </translation>
        </message>
        <message id="TfrmFileProps.lblCustomIconsCaption">
            <source>Custom icons:</source>
            <translation>Iconos personalizados:</translation>
        </message>
        <message id="TfrmFileProps.btnEditIcons">
            <source>Delete icons</source>
            <translation>Eliminar iconos</translation>
        </message>
        <message id="TfrmFileProps.btnRebuildIcons">
            <source>Update icons</source>
            <translation>Actualizar iconos</translation>
        </message>
        <message id="TfrmFileProps.lblAttachmentsCaption">
            <source>Attachments:</source>
            <translation>Adjuntos:</translation>
        </message>
        <message id="TfrmFileProps.btnEditAttachments">
            <source>Delete attachments</source>
            <translation>Eliminar adjuntos</translation>
        </message>
        <message id="TfrmFileProps.lblIgnoredCaption">
            <source>Ignored URLs:</source>
            <translation>URL ignoradas:</translation>
        </message>
        <message id="TfrmFileProps.btnIgnored">
            <source>Edit URLs</source>
            <translation>Editar URL</translation>
        </message>
        <message id="TfrmFileProps.grpHistory">
            <source> History: </source>
            <translation> Historial: </translation>
        </message>
        <message id="TfrmFileProps.chkKeepHistory">
            <source>Keep history of password changes</source>
            <translation>Conservar el historial de cambios de contraseña</translation>
        </message>
        <message id="TfrmFileProps.lblMaxHistory">
            <source>Max. number of changes in history:</source>
            <translation>Número máx. de cambios en el historial:</translation>
        </message>
        <message id="TfrmFileProps.btnClearHistory">
            <source>Delete history</source>
            <translation>Eliminar historial</translation>
        </message>
        <message id="TfrmFileProps.grpRecycle">
            <source> Recycle Bin: </source>
            <translation> Papelera: </translation>
        </message>
        <message id="TfrmFileProps.rbRecycleDelete">
            <source>Delete entries immediately</source>
            <translation>Eliminar entradas inmediatamente</translation>
        </message>
        <message id="TfrmFileProps.rbRecycleKeep">
            <source>Move entries to the Recycle Bin</source>
            <translation>Mover entradas a la papelera</translation>
        </message>
        <message id="TfrmFileProps.lblRecycleKeepNumber">
            <source>Max. number of objects in the Recycle Bin:</source>
            <translation>Número máx. de objetos en la papelera:</translation>
        </message>
        <message id="TfrmFileProps.btnEmptyRecycleBin">
            <source>Empty Recycle Bin</source>
            <translation>Vaciar la papelera</translation>
        </message>
        <message id="TfrmFileProps.grpPolicy">
            <source> Passwords policy: </source>
            <translation> Directiva de contraseñas: </translation>
        </message>
        <message id="TfrmFileProps.chkPolicyForce">
            <source>Force new/edited passwords to comply with the following policies: </source>
            <translation>Obligar a las contraseñas nuevas/editadas a cumplir estas directivas: </translation>
        </message>
        <message id="TfrmFileProps.lblMustInclude">
            <source>Password must include:</source>
            <translation>La contraseña debe incluir:</translation>
        </message>
        <message id="TfrmFileProps.chkboxLowercase">
            <source>Lowercase</source>
            <translation>Minúsculas</translation>
        </message>
        <message id="TfrmFileProps.ChkBoxUppercase">
            <source>Uppercase</source>
            <translation>Mayúsculas</translation>
        </message>
        <message id="TfrmFileProps.chkBoxNumbers">
            <source>Numbers</source>
            <translation>Números</translation>
        </message>
        <message id="TfrmFileProps.chkBoxSpecialChr">
            <source>Special</source>
            <translation>Especiales</translation>
        </message>
        <message id="TfrmFileProps.rbAllSymbolGroups">
            <source>All selected character types</source>
            <translation>Todos los tipos de caracteres elegidos</translation>
        </message>
        <message id="TfrmFileProps.rbAtLeastSymbols">
            <source>At least </source>
            <translation>Al menos </translation>
        </message>
        <message id="TfrmFileProps.lblOfSelected">
            <source>of the selected character types</source>
            <translation>de los tipos de caracteres elegidos</translation>
        </message>
        <message id="TfrmFileProps.lblMinLength">
            <source>Minimum length:</source>
            <translation>Longitud mínima:</translation>
        </message>
        <message id="TfrmFileProps.lblCharacters">
            <source>characters</source>
            <translation>caracteres</translation>
        </message>
        <message id="TfrmFileProps.chkDictionary">
            <source>Check password resistance to dictionary attacks</source>
            <translation>Comprobar la resistencia a ataques de diccionario</translation>
        </message>
        <message id="TfrmFileProps.ckbViewAsText">
            <source>Passwords hidden by default</source>
            <translation>Contraseñas ocultas por defecto</translation>
        </message>
        <message id="TfrmFileProps.lblComment">
            <source>Comment:</source>
            <translation>Comentario:</translation>
        </message>
        <message id="TfrmFileProps.lblHint">
            <source>Hint:</source>
            <translation>Pista:</translation>
        </message>
        <message id="TfrmFileProps.grpEntries">
            <source> Supported entry types:</source>
            <translation> Tipos de entrada admitidos:</translation>
        </message>
        <message id="TfrmFileProps.grpBackupLocations">
            <source> Remote backup locations: </source>
            <translation> Ubicaciones de las copias de seguridad: </translation>
        </message>
        <message id="TfrmFileProps.rbFTP">
            <source>Server:</source>
            <translation>Servidor:</translation>
        </message>
        <message id="TfrmFileProps.btnManageServers">
            <source>Manage Servers</source>
            <translation>Administrar servidores</translation>
        </message>
        <message id="TfrmFileProps.rbLocal">
            <source>Local System:</source>
            <translation>Sistema local:</translation>
        </message>
        <message id="TfrmFileProps.edtUSBFileRightButton.Hint">
            <source>Browse for a folder</source>
            <translation>Elegir una carpeta</translation>
        </message>
        <message id="TfrmFileProps.grpBackupSettings">
            <source> Remote backup settings: </source>
            <translation> Ajustes de las copias de seguridad: </translation>
        </message>
        <message id="TfrmFileProps.chkCreateAuto">
            <source>Create automatic backup every:</source>
            <translation>Copia automática cada:</translation>
        </message>
        <message id="TfrmFileProps.lblInterval">
            <source>days</source>
            <translation>días</translation>
        </message>
        <message id="TfrmFileProps.btnCreate">
            <source>Create Backup</source>
            <translation>Crear copia de seguridad</translation>
        </message>
        <message id="TfrmFileProps.IDS_10">
            <source>Error creating remote backup:</source>
            <translation>Error al crear la copia de seguridad:</translation>
        </message>
        <message id="TfrmFileProps.IDS_11">
            <source>Backup &quot;%s&quot; successfully created.</source>
            <translation>Copia de seguridad &quot;%s&quot; creada correctamente.</translation>
        </message>
        <message id="TfrmFileProps.Button1">
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message id="TfrmFileProps.Button2">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message id="TfrmFileProps.IDS_0">
            <source>%d folders, %d passwords [%d expired]</source>
            <translation>%d carpetas, %d contraseñas [%d caducadas]</translation>
        </message>
        <message id="TfrmFileProps.IDS_2">
            <source>Are you sure you want to delete all the history changes?</source>
            <translation>¿Seguro que desea eliminar todo el historial de cambios?</translation>
        </message>
        <message id="TfrmFileProps.IDS_3">
            <source>Are you sure you want to delete all the attachments?</source>
            <translation>¿Seguro que desea eliminar todos los adjuntos?</translation>
        </message>
        <message id="TfrmFileProps.IDS_4">
            <source>At least one symbol type must be selected!</source>
            <translation>¡Debe elegirse al menos un tipo de carácter!</translation>
        </message>
        <message id="TfrmFileProps.IDS_5">
            <source>Are you sure you want to delete all the custom icons?</source>
            <translation>¿Seguro que desea eliminar todos los iconos personalizados?</translation>
        </message>
        <message id="TfrmFileProps.IDS_6">
            <source>%d (%d KB)</source>
            <translation>%d (%d KB)</translation>
        </message>
        <message id="TfrmFileProps.IDS_7">
            <source>Ignored Websites</source>
            <translation>Sitios web ignorados</translation>
        </message>
        <message id="TfrmFileProps.IDS_8">
            <source>The browser add-ons are not used with the following sites:</source>
            <translation>Los complementos del navegador no se usan en los siguientes sitios:</translation>
        </message>
        <message id="TfrmFileProps.IDS_9">
            <source>(Hint: You may use the wildcard * in the URLs.)</source>
            <translation>(Sugerencia: puede usar el comodín * en las URL.)</translation>
        </message>
        <message id="TfrmFileProps.IDS_17">
            <source>Not available</source>
            <translation>No disponible</translation>
        </message>
        <message id="TfrmFileProps.txtSizeKB">
            <source>%f KB</source>
            <translation>%f KB</translation>
        </message>
        <message id="TfrmFileProps.txtReadOnly">
            <source>[Read Only]</source>
            <translation>[Solo lectura]</translation>
        </message>
        <message id="TfrmFileProps.txtNoBackupTarget">
            <source>No backup location is set for this database.</source>
            <translation>No se ha definido ninguna ubicación de copia de seguridad para esta base de datos.</translation>
        </message>
        <message id="TfrmFileProps.txtPlainFtpBackup">
            <source>Warning: the backup was sent over FTP without encryption.</source>
            <translation>Advertencia: la copia de seguridad se envió por FTP sin cifrar.</translation>
        </message>
    </context>
    <context>
        <name>TfrmGlobalFields</name>
        <message id="TfrmGlobalFields.Caption">
            <source>Global fields</source>
            <translation>Campos globales</translation>
        </message>
        <message id="TfrmGlobalFields.acAdd">
            <source>Add</source>
            <translation>Añadir</translation>
        </message>
        <message id="TfrmGlobalFields.acEDit">
            <source>Edit</source>
            <translation>Editar</translation>
        </message>
        <message id="TfrmGlobalFields.acDelete">
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message id="TfrmGlobalFields.acUp">
            <source>Up</source>
            <translation>Up</translation>
        </message>
        <message id="TfrmGlobalFields.acUp.Hint">
            <source>Move up</source>
            <translation>Subir</translation>
        </message>
        <message id="TfrmGlobalFields.acDown">
            <source>Down</source>
            <translation>Down</translation>
        </message>
        <message id="TfrmGlobalFields.acDown.Hint">
            <source>Move down</source>
            <translation>Bajar</translation>
        </message>
        <message id="TfrmGlobalFields.acHide">
            <source>Hide</source>
            <translation>Ocultar</translation>
        </message>
        <message id="TfrmGlobalFields.bbnOk">
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message id="TfrmGlobalFields.bbnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message id="TfrmGlobalFields.colName">
            <source>Name</source>
            <translation>Nombre</translation>
        </message>
        <message id="TfrmGlobalFields.colValue">
            <source>Value</source>
            <translation>Valor</translation>
        </message>
        <message id="TfrmGlobalFields.IDS_4">
            <source>This will delete the selected custom field (%s). Continue?</source>
            <translation>Se eliminará el campo personalizado seleccionado (%s). ¿Continuar?</translation>
        </message>
        <message id="TfrmGlobalFields.IDS_8">
            <source>New field</source>
            <translation>Nuevo campo</translation>
        </message>
    </context>
    <context>
        <name>TfrmGrantAccess</name>
        <message id="TfrmGrantAccess.Caption">
            <source>Grant access</source>
            <translation>Conceder acceso</translation>
        </message>
        <message id="TfrmGrantAccess.lblHeading">
            <source>Grant access to another user of Norvane Enterprise Server.</source>
            <translation>Conceder acceso a otro usuario de Norvane Enterprise Server.</translation>
        </message>
        <message id="TfrmGrantAccess.lblInfo">
            <source>Select a user you want to authorize for the entry, specifying the time limit and access level.</source>
            <translation>Elija el usuario al que desea autorizar para la entrada, indicando el plazo y el nivel de acceso.</translation>
        </message>
        <message id="TfrmGrantAccess.colAccount">
            <source>Account</source>
            <translation>Cuenta</translation>
        </message>
        <message id="TfrmGrantAccess.colName">
            <source>Name</source>
            <translation>Nombre</translation>
        </message>
        <message id="TfrmGrantAccess.colEmail">
            <source>Email</source>
            <translation>Correo electrónico</translation>
        </message>
        <message id="TfrmGrantAccess.colFullName">
            <source>Full name</source>
            <translation>Nombre completo</translation>
        </message>
        <message id="TfrmGrantAccess.chkValidFrom">
            <source>Valid from:</source>
            <translation>Válido desde:</translation>
        </message>
        <message id="TfrmGrantAccess.chkValidTo">
            <source>Valid to:</source>
            <translation>Válido hasta:</translation>
        </message>
        <message id="TfrmGrantAccess.chkUse">
            <source>Use</source>
            <translation>Usar</translation>
        </message>
        <message id="TfrmGrantAccess.chkRead">
            <source>Read</source>
            <translation>Leer</translation>
        </message>
        <message id="TfrmGrantAccess.chkModify">
            <source>Modify</source>
            <translation>Modificar</translation>
        </message>
        <message id="TfrmGrantAccess.chkDelete">
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message id="TfrmGrantAccess.lblSealHeading">
            <source>Sealed access</source>
            <translation>Acceso sellado</translation>
        </message>
        <message id="TfrmGrantAccess.lblSealInfo">
            <source>You can optionally seal the entry. To access a sealed entry for the first time, the user will have to get approval from one of the specified persons.</source>
            <translation>Puede sellar la entrada. Para acceder por primera vez a una entrada sellada, el usuario necesitará la aprobación de una de las personas indicadas.</translation>
        </message>
        <message id="TfrmGrantAccess.chkSeal">
            <source>Seal access to the object</source>
            <translation>Sellar el acceso al objeto</translation>
        </message>
        <message id="TfrmGrantAccess.grpApprovers">
            <source> Approval required from one of these users:</source>
            <translation> Se requiere la aprobación de uno de estos usuarios:</translation>
        </message>
        <message id="TfrmGrantAccess.btnAdd">
            <source>Add </source>
            <translation>Añadir </translation>
        </message>
        <message id="TfrmGrantAccess.btnDelete">
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message id="TfrmGrantAccess.btnBack">
            <source>&lt; &amp;Back</source>
            <translation>&lt; &amp;Atrás</translation>
        </message>
        <message id="TfrmGrantAccess.bbnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message id="TfrmGrantAccess.IDS_0">
            <source>%s has no Email address defined and will not receive notification. Do you really want to add the user?</source>
            <translation>%s no tiene dirección de correo electrónico y no recibirá avisos. ¿Seguro que desea añadir al usuario?</translation>
        </message>
        <message id="TfrmGrantAccess.IDS_3">
            <source>&amp;Next &gt;</source>
            <translation>&amp;Siguiente &gt;</translation>
        </message>
        <message id="TfrmGrantAccess.IDS_4">
            <source>&amp;Finish</source>
            <translation>&amp;Finalizar</translation>
        </message>
    </context>
    <context>
        <name>TfrmGroupProps</name>
        <message id="TfrmGroupProps.Caption">
            <source>%s Properties</source>
            <translation>Propiedades de %s</translation>
        </message>
        <message id="TfrmGroupProps.lblName">
            <source>Name:</source>
            <translation>Nombre:</translation>
        </message>
        <message id="TfrmGroupProps.lblLocationCaption">
            <source>Location:</source>
            <translation>Ubicación:</translation>
        </message>
        <message id="TfrmGroupProps.lblContainsCaption">
            <source>Contains:</source>
            <translation>Contiene:</translation>
        </message>
        <message id="TfrmGroupProps.lblCategory">
            <source>Category:</source>
            <translation>Categoría:</translation>
        </message>
        <message id="TfrmGroupProps.lblComments">
            <source>Comments:</source>
            <translation>Comentarios:</translation>
        </message>
        <message id="TfrmGroupProps.btnChangeIcon">
            <source>Change icon</source>
            <translation>Cambiar el icono</translation>
        </message>
        <message id="TfrmGroupProps.btnDefIcon">
            <source>Reset icon</source>
            <translation>Restablecer el icono</translation>
        </message>
        <message id="TfrmGroupProps.btnSelCat">
            <source>Select</source>
            <translation>Seleccionar</translation>
        </message>
        <message id="TfrmGroupProps.bbnOk">
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message id="TfrmGroupProps.bbnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message id="TfrmGroupProps.IDS_0">
            <source>%d folders, %d passwords [%d expired]</source>
            <translation>%d carpetas, %d contraseñas [%d caducadas]</translation>
        </message>
        <message id="TfrmGroupProps.IDS_1">
            <source>The following parameter is being changed:
  Category
Would you like to apply the change to all sub-items?</source>
            <translation>Se va a cambiar el siguiente parámetro:
  Categoría
¿Desea aplicar el cambio a todos los subelementos?</translation>
        </message>
        <message id="TfrmGroupProps.IDS_2">
            <source>Edit categories</source>
            <translation>Editar categorías</translation>
        </message>
        <message id="TfrmGroupProps.IDS_3">
            <source>Categories</source>
            <translation>Categorías</translation>
        </message>
        <message id="TfrmGroupProps.IDS_3a">
            <source>Error updating item on server.</source>
            <translation>Error al actualizar el elemento en el servidor.</translation>
        </message>
    </context>
    <context>
        <name>TfrmHTMLReport</name>
        <message id="TfrmHTMLReport.Caption">
            <source>Print Entries</source>
            <translation>Imprimir entradas</translation>
        </message>
        <message id="TfrmHTMLReport.IDS_5">
            <source>Attachment:</source>
            <translation>Adjunto:</translation>
        </message>
        <message id="TfrmHTMLReport.IDS_6">
            <source>Page %d of %d</source>
            <translation>Página %d de %d</translation>
        </message>
        <message id="TfrmHTMLReport.strSUsername">
            <source>User name</source>
            <translation>Nombre de usuario</translation>
        </message>
        <message id="TfrmHTMLReport.strSPassword">
            <source>Password</source>
            <translation>Contraseña</translation>
        </message>
        <message id="TfrmHTMLReport.strSLastModified">
            <source>Last modified:</source>
            <translation>Última modificación:</translation>
        </message>
        <message id="TfrmHTMLReport.strSExpiryDate">
            <source>Expiry date:</source>
            <translation>Fecha de caducidad:</translation>
        </message>
        <message id="TfrmHTMLReport.strSImportance">
            <source>Importance:</source>
            <translation>Importancia:</translation>
        </message>
        <message id="TfrmHTMLReport.strSComments">
            <source>Comments:</source>
            <translation>Comentarios:</translation>
        </message>
        <message id="TfrmHTMLReport.strSCategory">
            <source>Category:</source>
            <translation>Categoría:</translation>
        </message>
        <message id="TfrmHTMLReport.strSTags">
            <source>Tags:</source>
            <translation>Etiquetas:</translation>
        </message>
        <message id="TfrmHTMLReport.strSAuthor">
            <source>Author:</source>
            <translation>Autor:</translation>
        </message>
        <message id="TfrmHTMLReport.txtUnableToWrite">
            <source>Unable to write to %s</source>
            <translation>No se puede escribir en %s</translation>
        </message>
        <message id="TfrmHTMLReport.txtNoPrinter">
            <source>No printer driver is currently installed.</source>
            <translation>No hay ningún controlador de impresora instalado.</translation>
        </message>
        <message id="TfrmHTMLReport.txtPrinterFailed">
            <source>The printer could not print the pages.</source>
            <translation>La impresora no pudo imprimir las páginas.</translation>
        </message>
        <message id="TfrmHTMLReport.txtPdfFiles">
            <source>PDF files (*.pdf)</source>
            <translation>Archivos PDF (*.pdf)</translation>
        </message>
        <message id="TfrmHTMLReport.grpEntries">
            <source>Print entries</source>
            <translation>Entradas a imprimir</translation>
        </message>
        <message id="TfrmHTMLReport.grpFields">
            <source>Print fields</source>
            <translation>Campos a imprimir</translation>
        </message>
        <message id="TfrmHTMLReport.rbPrintAll">
            <source>All passwords</source>
            <translation>Todas las contraseñas</translation>
        </message>
        <message id="TfrmHTMLReport.rbPrintSelected">
            <source>Selected passwords:</source>
            <translation>Contraseñas seleccionadas:</translation>
        </message>
        <message id="TfrmHTMLReport.chkRecursive">
            <source>Include sub-folders</source>
            <translation>Incluir subcarpetas</translation>
        </message>
        <message id="TfrmHTMLReport.colName">
            <source>Name</source>
            <translation>Nombre</translation>
        </message>
        <message id="TfrmHTMLReport.lblSortColumn">
            <source>Ordered by:</source>
            <translation>Ordenado por:</translation>
        </message>
        <message id="TfrmHTMLReport.lblSortOrder">
            <source>Direction:</source>
            <translation>Dirección:</translation>
        </message>
        <message id="TfrmHTMLReport.sort0">
            <source>Description</source>
            <translation>Descripción</translation>
        </message>
        <message id="TfrmHTMLReport.sort1">
            <source>Importance</source>
            <translation>Importancia</translation>
        </message>
        <message id="TfrmHTMLReport.sort2">
            <source>Password</source>
            <translation>Contraseña</translation>
        </message>
        <message id="TfrmHTMLReport.sort3">
            <source>Modification Date</source>
            <translation>Fecha de modificación</translation>
        </message>
        <message id="TfrmHTMLReport.sort4">
            <source>Expiration Date</source>
            <translation>Fecha de caducidad</translation>
        </message>
        <message id="TfrmHTMLReport.sort5">
            <source>User Name</source>
            <translation>Nombre de usuario</translation>
        </message>
        <message id="TfrmHTMLReport.sort6">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmHTMLReport.sort7">
            <source>Comment</source>
            <translation>Comentario</translation>
        </message>
        <message id="TfrmHTMLReport.sort8">
            <source>Category</source>
            <translation>Categoría</translation>
        </message>
        <message id="TfrmHTMLReport.txtAscending">
            <source>ascending</source>
            <translation>ascendente</translation>
        </message>
        <message id="TfrmHTMLReport.txtDescending">
            <source>descending</source>
            <translation>descendente</translation>
        </message>
        <message id="TfrmHTMLReport.tbCheckAll">
            <source>Check All</source>
            <translation>Marcar todo</translation>
        </message>
        <message id="TfrmHTMLReport.tbUncheckAll">
            <source>Uncheck All</source>
            <translation>Desmarcar todo</translation>
        </message>
        <message id="TfrmHTMLReport.TBXItem3">
            <source>Invert Selection</source>
            <translation>Invertir la selección</translation>
        </message>
        <message id="TfrmHTMLReport.tbxIcons">
            <source>Icons</source>
            <translation>Iconos</translation>
        </message>
        <message id="TfrmHTMLReport.tbxSmallIcons">
            <source>Small Icons</source>
            <translation>Iconos pequeños</translation>
        </message>
        <message id="TfrmHTMLReport.tbxList">
            <source>List</source>
            <translation>Lista</translation>
        </message>
        <message id="TfrmHTMLReport.tbxDetails">
            <source>Details</source>
            <translation>Detalles</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxDescription">
            <source>Description</source>
            <translation>Descripción</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxImportance">
            <source>Importance</source>
            <translation>Importancia</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxPass">
            <source>Password</source>
            <translation>Contraseña</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxCreation">
            <source>Last modified</source>
            <translation>Última modificación</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxExpiry">
            <source>Expiry date</source>
            <translation>Fecha de caducidad</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxUser">
            <source>User name</source>
            <translation>Nombre de usuario</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxUrl">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxComment">
            <source>Comment</source>
            <translation>Comentario</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxCategory">
            <source>Category</source>
            <translation>Categoría</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxCustomFields">
            <source>Custom Fields</source>
            <translation>Campos personalizados</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxTANs">
            <source>TANs</source>
            <translation>TAN</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxAttachments">
            <source>Attachments</source>
            <translation>Adjuntos</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxType">
            <source>Type</source>
            <translation>Tipo</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxLastAccessed">
            <source>Last accessed</source>
            <translation>Último acceso</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxTags">
            <source>Tags</source>
            <translation>Etiquetas</translation>
        </message>
        <message id="TfrmHTMLReport.ckboxAuthor">
            <source>Author</source>
            <translation>Autor</translation>
        </message>
        <message id="TfrmHTMLReport.grpGeneral">
            <source>General</source>
            <translation>General</translation>
        </message>
        <message id="TfrmHTMLReport.lblTitle">
            <source>Title:</source>
            <translation>Título:</translation>
        </message>
        <message id="TfrmHTMLReport.rbPortrait">
            <source>Portrait orientation</source>
            <translation>Orientación vertical</translation>
        </message>
        <message id="TfrmHTMLReport.rbLandscape">
            <source>Landscape orientation</source>
            <translation>Orientación horizontal</translation>
        </message>
        <message id="TfrmHTMLReport.grpMargins">
            <source>Margins (mm)</source>
            <translation>Márgenes (mm)</translation>
        </message>
        <message id="TfrmHTMLReport.lblLeft">
            <source>Left:</source>
            <translation>Izquierda:</translation>
        </message>
        <message id="TfrmHTMLReport.lblTop">
            <source>Top:</source>
            <translation>Arriba:</translation>
        </message>
        <message id="TfrmHTMLReport.lblRight">
            <source>Right:</source>
            <translation>Derecha:</translation>
        </message>
        <message id="TfrmHTMLReport.lblBottom">
            <source>Bottom:</source>
            <translation>Abajo:</translation>
        </message>
        <message id="TfrmHTMLReport.grpFonts">
            <source>Fonts</source>
            <translation>Fuentes</translation>
        </message>
        <message id="TfrmHTMLReport.lblTitleFont">
            <source>Title:</source>
            <translation>Título:</translation>
        </message>
        <message id="TfrmHTMLReport.lblGroupsFont">
            <source>Folders:</source>
            <translation>Carpetas:</translation>
        </message>
        <message id="TfrmHTMLReport.lblEntriesFont">
            <source>Entries:</source>
            <translation>Entradas:</translation>
        </message>
        <message id="TfrmHTMLReport.txtClickFont">
            <source>Click here to change the font.</source>
            <translation>Haga clic aquí para cambiar la fuente.</translation>
        </message>
        <message id="TfrmHTMLReport.btnPrint">
            <source>Print</source>
            <translation>Imprimir</translation>
        </message>
        <message id="TfrmHTMLReport.btnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message id="TfrmHTMLReport.acFirst">
            <source>First</source>
            <translation>Primera</translation>
        </message>
        <message id="TfrmHTMLReport.acFirst.Hint">
            <source>First page</source>
            <translation>Primera página</translation>
        </message>
        <message id="TfrmHTMLReport.acPrevious">
            <source>Previous page</source>
            <translation>Página anterior</translation>
        </message>
        <message id="TfrmHTMLReport.acPrevious.Hint">
            <source>Previous page</source>
            <translation>Página anterior</translation>
        </message>
        <message id="TfrmHTMLReport.acNext">
            <source>Next</source>
            <translation>Siguiente</translation>
        </message>
        <message id="TfrmHTMLReport.acNext.Hint">
            <source>Next page</source>
            <translation>Página siguiente</translation>
        </message>
        <message id="TfrmHTMLReport.acLast">
            <source>Last</source>
            <translation>Última</translation>
        </message>
        <message id="TfrmHTMLReport.acLast.Hint">
            <source>Last page</source>
            <translation>Última página</translation>
        </message>
        <message id="TfrmHTMLReport.acZoomOut">
            <source>Zoom Out</source>
            <translation>Alejar</translation>
        </message>
        <message id="TfrmHTMLReport.acZoomIn">
            <source>Zoom In</source>
            <translation>Acercar</translation>
        </message>
        <message id="TfrmHTMLReport.tbZoom.Hint">
            <source>Zoom</source>
            <translation>Zoom</translation>
        </message>
        <message id="TfrmHTMLReport.txtPageFit">
            <source>Page Fit</source>
            <translation>Página completa</translation>
        </message>
        <message id="TfrmHTMLReport.txtPageWidth">
            <source>Page Width</source>
            <translation>Ancho de página</translation>
        </message>
        <message id="TfrmHTMLReport.acExport">
            <source>Export to PDF</source>
            <translation>Exportar a PDF</translation>
        </message>
        <message id="TfrmHTMLReport.acViewContent">
            <source>Content</source>
            <translation>Contenido</translation>
        </message>
        <message id="TfrmHTMLReport.acViewLayout">
            <source>Layout</source>
            <translation>Diseño</translation>
        </message>
    </context>
    <context>
        <name>TfrmIgnoreSites</name>
        <message id="TfrmIgnoreSites.Caption">
            <source>Edit List</source>
            <translation>Editar la lista</translation>
        </message>
        <message id="TfrmIgnoreSites.acAdd">
            <source>Add</source>
            <translation>Añadir</translation>
        </message>
        <message id="TfrmIgnoreSites.acReplace">
            <source>Replace</source>
            <translation>Reemplazar</translation>
        </message>
        <message id="TfrmIgnoreSites.acDelete">
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message id="TfrmIgnoreSites.acClear">
            <source>Clear</source>
            <translation>Vaciar</translation>
        </message>
        <message id="TfrmIgnoreSites.acLoadFromFile">
            <source>Load from file</source>
            <translation>Cargar desde archivo</translation>
        </message>
        <message id="TfrmIgnoreSites.acSaveToFile">
            <source>Save to file</source>
            <translation>Guardar en archivo</translation>
        </message>
        <message id="TfrmIgnoreSites.btnOk">
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message id="TfrmIgnoreSites.bbnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message id="TfrmIgnoreSites.IDS_Filter">
            <source>Text Files (*.txt *.dat);;Any Files (*)</source>
            <translation>Archivos de texto (*.txt *.dat);;Todos los archivos (*)</translation>
        </message>
    </context>
    <context>
        <name>TfrmImageLstEditor</name>
        <message id="TfrmImageLstEditor.Caption">
            <source>Select icon</source>
            <translation>Seleccionar icono</translation>
        </message>
        <message id="TfrmImageLstEditor.TabSheetXP1">
            <source>Standard</source>
            <translation>Estándar</translation>
        </message>
        <message id="TfrmImageLstEditor.TabSheetXP2">
            <source>Custom</source>
            <translation>Personalizado</translation>
        </message>
        <message id="TfrmImageLstEditor.btnAdd">
            <source>Import</source>
            <translation>Importar</translation>
        </message>
        <message id="TfrmImageLstEditor.btnExport">
            <source>Export</source>
            <translation>Exportar</translation>
        </message>
        <message id="TfrmImageLstEditor.btnDelete">
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message id="TfrmImageLstEditor.btnClear">
            <source>Clear</source>
            <translation>Vaciar</translation>
        </message>
        <message id="TfrmImageLstEditor.Label1">
            <source>View Size:</source>
            <translation>Tamaño de vista:</translation>
        </message>
        <message id="TfrmImageLstEditor.IDS_Large">
            <source>Large</source>
            <translation>Grandes</translation>
        </message>
        <message id="TfrmImageLstEditor.IDS_Small">
            <source>Small</source>
            <translation>Pequeños</translation>
        </message>
        <message id="TfrmImageLstEditor.bbnOk">
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message id="TfrmImageLstEditor.bbnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message id="TfrmImageLstEditor.mifromFiles">
            <source>from Files</source>
            <translation>desde archivos</translation>
        </message>
        <message id="TfrmImageLstEditor.fromLibrary1">
            <source>from Cache</source>
            <translation>desde la caché</translation>
        </message>
        <message id="TfrmImageLstEditor.fromURL1">
            <source>from URL</source>
            <translation>desde URL</translation>
        </message>
        <message id="TfrmImageLstEditor.fromFile1">
            <source>Icons</source>
            <translation>Iconos</translation>
        </message>
        <message id="TfrmImageLstEditor.miExportall">
            <source>Export all</source>
            <translation>Exportar todos</translation>
        </message>
        <message id="TfrmImageLstEditor.miExportselected">
            <source>Export selected</source>
            <translation>Exportar seleccionado</translation>
        </message>
        <message id="TfrmImageLstEditor.IDS_3">
            <source>Error updating image on server.</source>
            <translation>Error al actualizar la imagen en el servidor.</translation>
        </message>
        <message id="TfrmImageLstEditor.IDS_7">
            <source>Are you sure you want to delete the selected icon?</source>
            <translation>¿Seguro que desea eliminar el icono seleccionado?</translation>
        </message>
        <message id="TfrmImageLstEditor.IDS_8">
            <source>Are you sure you want to delete all custom icons?</source>
            <translation>¿Seguro que desea eliminar todos los iconos personalizados?</translation>
        </message>
        <message id="TfrmImageLstEditor.IDS_10">
            <source>Error downloading URL.</source>
            <translation>Error al descargar la URL.</translation>
        </message>
        <message id="TfrmImageLstEditor.IDS_13">
            <source>Retrieve Icon</source>
            <translation>Obtener icono</translation>
        </message>
        <message id="TfrmImageLstEditor.IDS_14">
            <source>Enter URL:</source>
            <translation>Introduzca la URL:</translation>
        </message>
    </context>
    <context>
        <name>TfrmImportWizard</name>
        <message id="TfrmImportWizard.Caption">
            <source>Import wizard</source>
            <translation>Asistente de importación</translation>
        </message>
        <message id="TfrmImportWizard.lblWelcome">
            <source>Welcome to the import wizard.</source>
            <translation>Bienvenido al asistente de importación.</translation>
        </message>
        <message id="TfrmImportWizard.lblWelcomeText">
            <source>This Wizard helps you to import data from an external file.</source>
            <translation>Este asistente le ayuda a importar datos de un archivo externo.</translation>
        </message>
        <message id="TfrmImportWizard.lblFormat">
            <source>Import format:</source>
            <translation>Formato de importación:</translation>
        </message>
        <message id="TfrmImportWizard.lblSource">
            <source>Source file:</source>
            <translation>Archivo de origen:</translation>
        </message>
        <message id="TfrmImportWizard.btnBrowse">
            <source>Browse...</source>
            <translation>Examinar...</translation>
        </message>
        <message id="TfrmImportWizard.lblGroup">
            <source>Target folder:</source>
            <translation>Carpeta de destino:</translation>
        </message>
        <message id="TfrmImportWizard.chkSkipDuplicates">
            <source>Skip duplicates</source>
            <translation>Omitir duplicados</translation>
        </message>
        <message id="TfrmImportWizard.lblCSVHead">
            <source>Import CSV file</source>
            <translation>Importar archivo CSV</translation>
        </message>
        <message id="TfrmImportWizard.lblCSVText">
            <source>Specify import parameters for the selected CSV file</source>
            <translation>Indique los parámetros de importación del archivo CSV elegido</translation>
        </message>
        <message id="TfrmImportWizard.lblDelimiter">
            <source>Delimiter:</source>
            <translation>Delimitador:</translation>
        </message>
        <message id="TfrmImportWizard.lblQuote">
            <source>Text qualifier:</source>
            <translation>Calificador de texto:</translation>
        </message>
        <message id="TfrmImportWizard.lblAvailable">
            <source>Available Fields:</source>
            <translation>Campos disponibles:</translation>
        </message>
        <message id="TfrmImportWizard.lblAssign">
            <source>Assign target and source fields:</source>
            <translation>Asignar campos de destino y de origen:</translation>
        </message>
        <message id="TfrmImportWizard.colSource">
            <source>Source Field:</source>
            <translation>Campo de origen:</translation>
        </message>
        <message id="TfrmImportWizard.colTarget">
            <source>Target Field:</source>
            <translation>Campo de destino:</translation>
        </message>
        <message id="TfrmImportWizard.chkFirstLine">
            <source>First line contains field names.</source>
            <translation>La primera línea contiene los nombres de campo.</translation>
        </message>
        <message id="TfrmImportWizard.btnClearAssign">
            <source>Clear assignments</source>
            <translation>Borrar asignaciones</translation>
        </message>
        <message id="TfrmImportWizard.lblFinishHead">
            <source>Wizard completed</source>
            <translation>Asistente completado</translation>
        </message>
        <message id="TfrmImportWizard.lblResultCaption">
            <source>Import Result:</source>
            <translation>Resultado de la importación:</translation>
        </message>
        <message id="TfrmImportWizard.lblCountCaption">
            <source>Processed entries:</source>
            <translation>Entradas procesadas:</translation>
        </message>
        <message id="TfrmImportWizard.lblInsert">
            <source>Click &quot;Finish&quot; to insert the imported passwords into the current database.</source>
            <translation>Haga clic en "Finalizar" para insertar las contraseñas importadas en la base de datos actual.</translation>
        </message>
        <message id="TfrmImportWizard.btnBack">
            <source>&lt; &amp;Back</source>
            <translation>&lt; &amp;Atrás</translation>
        </message>
        <message id="TfrmImportWizard.btnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message id="TfrmImportWizard.IDS_0">
            <source>Do you want to quit the Wizard?</source>
            <translation>¿Desea salir del asistente?</translation>
        </message>
        <message id="TfrmImportWizard.IDS_1">
            <source>Finish</source>
            <translation>Finalizar</translation>
        </message>
        <message id="TfrmImportWizard.IDS_2">
            <source>Next &gt;</source>
            <translation>Siguiente &gt;</translation>
        </message>
        <message id="TfrmImportWizard.ids_continue">
            <source>Click Next to continue.</source>
            <translation>Haga clic en Siguiente para continuar.</translation>
        </message>
        <message id="TfrmImportWizard.ids_startimport">
            <source>Click Next to start the import.</source>
            <translation>Haga clic en Siguiente para iniciar la importación.</translation>
        </message>
        <message id="TfrmImportWizard.ID_Import">
            <source>Import passwords...</source>
            <translation>Importar contraseñas...</translation>
        </message>
        <message id="TfrmImportWizard.txtImported">
            <source>Passwords successfully imported!</source>
            <translation>¡Contraseñas importadas correctamente!</translation>
        </message>
        <message id="TfrmImportWizard.IDS_410">
            <source>Not all passwords imported!</source>
            <translation>¡No se importaron todas las contraseñas!</translation>
        </message>
        <message id="TfrmImportWizard.txtImportError">
            <source>Import Error</source>
            <translation>Error de importación</translation>
        </message>
        <message id="TfrmImportWizard.txtFailedHead">
            <source>Import failed</source>
            <translation>La importación ha fallado</translation>
        </message>
        <message id="TfrmImportWizard.txtNothingImported">
            <source>Nothing was imported. Go back to choose another file or format, or close the wizard.</source>
            <translation>No se ha importado nada. Vuelva atrás para elegir otro archivo u otro formato, o cierre el asistente.</translation>
        </message>
        <message id="TfrmImportWizard.txtClose">
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message id="TfrmImportWizard.IDS_15">
            <source>Error importing passwords on server.</source>
            <translation>Error al importar las contraseñas en el servidor.</translation>
        </message>
        <message id="TfrmImportWizard.txtWhereLine">
            <source>(line %d)</source>
            <translation>(línea %d)</translation>
        </message>
        <message id="TfrmImportWizard.txtWhereElement">
            <source>(element %s)</source>
            <translation>(elemento %s)</translation>
        </message>
        <message id="TfrmImportWizard.txtReading">
            <source>Reading the source file...</source>
            <translation>Leyendo el archivo de origen...</translation>
        </message>
        <message id="TfrmImportWizard.txtNoInsertRight">
            <source>You may not add entries to the folder &quot;%s&quot;.</source>
            <translation>No puede añadir entradas a la carpeta "%s".</translation>
        </message>
        <message id="TfrmImportWizard.txtCannotRead">
            <source>The file %s cannot be read.</source>
            <translation>No se puede leer el archivo %s.</translation>
        </message>
        <message id="TfrmImportWizard.IDS_3">
            <source>Description</source>
            <translation>Descripción</translation>
        </message>
        <message id="TfrmImportWizard.IDS_4">
            <source>Importance</source>
            <translation>Importancia</translation>
        </message>
        <message id="TfrmImportWizard.IDS_5">
            <source>Password</source>
            <translation>Contraseña</translation>
        </message>
        <message id="TfrmImportWizard.IDS_6">
            <source>Last modified</source>
            <translation>Última modificación</translation>
        </message>
        <message id="TfrmImportWizard.IDS_7">
            <source>Expiry Date</source>
            <translation>Fecha de caducidad</translation>
        </message>
        <message id="TfrmImportWizard.IDS_8">
            <source>User Name</source>
            <translation>Nombre de usuario</translation>
        </message>
        <message id="TfrmImportWizard.IDS_9">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmImportWizard.IDS_10">
            <source>Comments</source>
            <translation>Comentarios</translation>
        </message>
        <message id="TfrmImportWizard.IDS_11">
            <source>Category</source>
            <translation>Categoría</translation>
        </message>
        <message id="TfrmImportWizard.IDS_13">
            <source>High</source>
            <translation>Alta</translation>
        </message>
        <message id="TfrmImportWizard.IDS_14">
            <source>Low</source>
            <translation>Baja</translation>
        </message>
    </context>
    <context>
        <name>TfrmInternetDlg</name>
        <message id="TfrmInternetDlg.IDS_20">
            <source>Uploading file. Please wait...</source>
            <translation>Subiendo archivo. Espere, por favor...</translation>
        </message>
        <message id="TfrmInternetDlg.IDS_21">
            <source>Downloading file. Please wait...</source>
            <translation>Descargando archivo. Espere, por favor...</translation>
        </message>
        <message id="TfrmInternetDlg.txtListError">
            <source>Error listing directory on server.</source>
            <translation>Error al listar la carpeta del servidor.</translation>
        </message>
        <message id="TfrmInternetDlg.txtHostKeyChanged">
            <source>Host fingerprint has changed! Do you still want to connect?</source>
            <translation>¡La huella del servidor ha cambiado! ¿Desea conectarse de todos modos?</translation>
        </message>
        <message id="TfrmInternetDlg.txtInternet1">
            <source>The database on the server was downloaded by IP %s. The log file indicates that it was NOT downloaded by your computer!</source>
            <translation>La base de datos del servidor fue descargada por la IP %s. ¡El archivo de registro indica que NO fue descargada por su equipo!</translation>
        </message>
        <message id="TfrmInternetDlg.txtInternet2">
            <source>The database on the server was downloaded by IP %s. The log file indicates that it was NOT downloaded by your computer! Are you sure you want to upload the file?</source>
            <translation>La base de datos del servidor fue descargada por la IP %s. ¡El archivo de registro indica que NO fue descargada por su equipo! ¿Seguro que desea subir el archivo?</translation>
        </message>
        <message id="TfrmInternetDlg.txtInternet3">
            <source>NOTE: Please make sure NOT to share &quot;Internet files&quot; with multiple users. It was not designed as multi-user environment. If you do share a database with multiple users, your changes may be lost when another user overwrites the file.</source>
            <translation>NOTA: NO comparta &quot;archivos de Internet&quot; entre varios usuarios. No están pensados para un uso multiusuario. Si comparte una base de datos con varios usuarios, sus cambios pueden perderse cuando otro usuario sobrescriba el archivo.</translation>
        </message>
        <message id="TfrmInternetDlg.txtOpenReadOnly">
            <source>Open read-only</source>
            <translation>Abrir solo lectura</translation>
        </message>
        <message id="TfrmInternetDlg.txtTakeOver">
            <source>Open and take over</source>
            <translation>Abrir y tomar el control</translation>
        </message>
    </context>
    <context>
        <name>TfrmInternetProfile</name>
        <message id="TfrmInternetProfile.Caption">
            <source>Internet server profile</source>
            <translation>Perfil del servidor de Internet</translation>
        </message>
        <message id="TfrmInternetProfile.lblService">
            <source>Service:</source>
            <translation>Servicio:</translation>
        </message>
        <message id="TfrmInternetProfile.lblProtocol">
            <source>Protocol:</source>
            <translation>Protocolo:</translation>
        </message>
        <message id="TfrmInternetProfile.lblHost">
            <source>Address:</source>
            <translation>Dirección:</translation>
        </message>
        <message id="TfrmInternetProfile.lblPort">
            <source>Port:</source>
            <translation>Puerto:</translation>
        </message>
        <message id="TfrmInternetProfile.lblPath">
            <source>Path:</source>
            <translation>Ruta:</translation>
        </message>
        <message id="TfrmInternetProfile.lblUserName">
            <source>Username:</source>
            <translation>Nombre de usuario:</translation>
        </message>
        <message id="TfrmInternetProfile.lblPassword">
            <source>Password:</source>
            <translation>Contraseña:</translation>
        </message>
        <message id="TfrmInternetProfile.chkPassive">
            <source>Passive</source>
            <translation>Pasivo</translation>
        </message>
        <message id="TfrmInternetProfile.btnAdvanced">
            <source>Advanced...</source>
            <translation>Avanzado...</translation>
        </message>
        <message id="TfrmInternetProfile.edtHost.Hint">
            <source>for ex.: ftp.myserver.com</source>
            <translation>p. ej.: ftp.miservidor.es</translation>
        </message>
        <message id="TfrmInternetProfile.edtPath.Hint">
            <source>for ex.: /Norvane/</source>
            <translation>p. ej.: /Norvane/</translation>
        </message>
        <message id="TfrmInternetProfile.btnOK">
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message id="TfrmInternetProfile.btnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>TfrmMultipleObjects</name>
        <message id="TfrmMultipleObjects.Caption">
            <source>Multiple Objects Properties</source>
            <translation>Propiedades de varios objetos</translation>
        </message>
        <message id="TfrmMultipleObjects.tsGeneral">
            <source>General</source>
            <translation>General</translation>
        </message>
        <message id="TfrmMultipleObjects.lblTypeCaption">
            <source>Type:</source>
            <translation>Tipo:</translation>
        </message>
        <message id="TfrmMultipleObjects.lblLocationCaption">
            <source>Location:</source>
            <translation>Ubicación:</translation>
        </message>
        <message id="TfrmMultipleObjects.lblCategory">
            <source>Category:</source>
            <translation>Categoría:</translation>
        </message>
        <message id="TfrmMultipleObjects.btnSelCat">
            <source>Select...</source>
            <translation>Seleccionar...</translation>
        </message>
        <message id="TfrmMultipleObjects.lblImportance">
            <source>Importance:</source>
            <translation>Importancia:</translation>
        </message>
        <message id="TfrmMultipleObjects.lblComment">
            <source>Comment:</source>
            <translation>Comentario:</translation>
        </message>
        <message id="TfrmMultipleObjects.btnOK">
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message id="TfrmMultipleObjects.btnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message id="TfrmMultipleObjects.IDS_High">
            <source>High</source>
            <translation>Alta</translation>
        </message>
        <message id="TfrmMultipleObjects.IDS_Medium">
            <source>Medium</source>
            <translation>Media</translation>
        </message>
        <message id="TfrmMultipleObjects.IDS_Low">
            <source>Low</source>
            <translation>Baja</translation>
        </message>
        <message id="TfrmMultipleObjects.IDS_1a">
            <source>Error locking the item.</source>
            <translation>Error al bloquear el elemento.</translation>
        </message>
        <message id="TfrmMultipleObjects.IDS_3a">
            <source>Error updating item on server.</source>
            <translation>Error al actualizar el elemento en el servidor.</translation>
        </message>
        <message id="TfrmMultipleObjects.IDS_5">
            <source>%d objects</source>
            <translation>%d objetos</translation>
        </message>
        <message id="TfrmMultipleObjects.IDS_6">
            <source>All of the type %s</source>
            <translation>Todos del tipo %s</translation>
        </message>
        <message id="TfrmMultipleObjects.strSMultipleTypes">
            <source>Multiple types</source>
            <translation>Varios tipos</translation>
        </message>
        <message id="TfrmMultipleObjects.strSMultipleCategories">
            <source>Multiple categories</source>
            <translation>Varias categorías</translation>
        </message>
        <message id="TfrmMultipleObjects.strSMultipleImportances">
            <source>Multiple importances</source>
            <translation>Varias importancias</translation>
        </message>
        <message id="TfrmMultipleObjects.strSMultipleComments">
            <source>Multiple comments</source>
            <translation>Varios comentarios</translation>
        </message>
        <message id="TfrmMultipleObjects.IDS_2">
            <source>Edit Categories</source>
            <translation>Editar categorías</translation>
        </message>
        <message id="TfrmMultipleObjects.IDS_3">
            <source>Categories</source>
            <translation>Categorías</translation>
        </message>
    </context>
    <context>
        <name>TfrmNewFile</name>
        <message id="TfrmNewFile.Caption">
            <source>New Database</source>
            <translation>Nueva base de datos</translation>
        </message>
        <message id="TfrmNewFile.lblInstruction">
            <source>Specify settings for the new database.</source>
            <translation>Especifique la configuración de la nueva base de datos.</translation>
        </message>
        <message id="TfrmNewFile.lblListName">
            <source>Database name:</source>
            <translation>Nombre de la base de datos:</translation>
        </message>
        <message id="TfrmNewFile.lblAuthenticationType">
            <source>Authentication by:</source>
            <translation>Autenticación mediante:</translation>
        </message>
        <message id="TfrmNewFile.atPasswordOnly">
            <source>Master password</source>
            <translation>Contraseña maestra</translation>
        </message>
        <message id="TfrmNewFile.atPasswordAndExtKey">
            <source>Master password and key file</source>
            <translation>Contraseña maestra y archivo de clave</translation>
        </message>
        <message id="TfrmNewFile.atExtKeyOnly">
            <source>Key file</source>
            <translation>Archivo de clave</translation>
        </message>
        <message id="TfrmNewFile.lblEnterPassword">
            <source>Master password:</source>
            <translation>Contraseña maestra:</translation>
        </message>
        <message id="TfrmNewFile.sbnEnterPassword.Hint">
            <source>Show/Hide Password</source>
            <translation>Mostrar/ocultar contraseña</translation>
        </message>
        <message id="TfrmNewFile.btnEasyPassword.Hint">
            <source>Generate master password</source>
            <translation>Generar contraseña maestra</translation>
        </message>
        <message id="TfrmNewFile.lblRetypePassword">
            <source>Re-enter master password:</source>
            <translation>Repita la contraseña maestra:</translation>
        </message>
        <message id="TfrmNewFile.lblExtKeyFile">
            <source>Key file:</source>
            <translation>Archivo de clave:</translation>
        </message>
        <message id="TfrmNewFile.btnExtKeyFile.Hint">
            <source>Open key file</source>
            <translation>Abrir archivo de clave</translation>
        </message>
        <message id="TfrmNewFile.btnExtKeyGenerate.Hint">
            <source>Generate key file</source>
            <translation>Generar archivo de clave</translation>
        </message>
        <message id="TfrmNewFile.OpenKeyDialog.Filter">
            <source>Key files (*.nvk)|*.nvk|All files (*.*)|*.*</source>
            <translation>Archivos de clave (*.nvk)|*.nvk|Todos los archivos (*.*)|*.*</translation>
        </message>
        <message id="TfrmNewFile.lblComments">
            <source>Comment:</source>
            <translation>Comentario:</translation>
        </message>
        <message id="TfrmNewFile.lblHint">
            <source>Hint for master password:</source>
            <translation>Pista de la contraseña maestra:</translation>
        </message>
        <message id="TfrmNewFile.chkAdvancedEncryption">
            <source>Advanced encryption</source>
            <translation>Cifrado avanzado</translation>
        </message>
        <message id="TfrmNewFile.IDS_5">
            <source>Hide virtual keyboard</source>
            <translation>Ocultar teclado virtual</translation>
        </message>
        <message id="TfrmNewFile.IDS_6">
            <source>Show virtual keyboard</source>
            <translation>Mostrar teclado virtual</translation>
        </message>
        <message id="TfrmNewFile.bbnOk">
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message id="TfrmNewFile.bbnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message id="TfrmNewFile.ids_Warning">
            <source>Warning!</source>
            <translation>¡Advertencia!</translation>
        </message>
        <message id="TfrmNewFile.txtNoNameFile">
            <source>Please enter a file name.</source>
            <translation>Introduzca un nombre de archivo.</translation>
        </message>
        <message id="TfrmNewFile.txtNoPassword">
            <source>Please enter a password.</source>
            <translation>Introduzca una contraseña.</translation>
        </message>
        <message id="TfrmNewFile.txtLAKNotRetyped">
            <source>The passwords do not match.</source>
            <translation>Las contraseñas no coinciden.</translation>
        </message>
        <message id="TfrmNewFile.txtReplaceList">
            <source>A database with the same name already exists. Do you want to overwrite it?</source>
            <translation>Ya existe una base de datos con el mismo nombre. ¿Desea sobrescribirla?</translation>
        </message>
        <message id="TfrmNewFile.IDS_280">
            <source>General</source>
            <translation>General</translation>
        </message>
        <message id="TfrmNewFile.IDS_853">
            <source>Windows</source>
            <translation>Windows</translation>
        </message>
        <message id="TfrmNewFile.IDS_854">
            <source>Private</source>
            <translation>Privado</translation>
        </message>
        <message id="TfrmNewFile.IDS_855">
            <source>Internet</source>
            <translation>Internet</translation>
        </message>
        <message id="TfrmNewFile.IDS_856">
            <source>Home Banking</source>
            <translation>Banca en línea</translation>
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
            <translation>Propiedades de %s</translation>
        </message>
        <message id="TfrmNewModPasswd.txtReadOnly">
            <source>[Read Only]</source>
            <translation>[Solo lectura]</translation>
        </message>
        <message id="TfrmNewModPasswd.txtNewPassword">
            <source>New entry</source>
            <translation>Nueva entrada</translation>
        </message>
        <message id="TfrmNewModPasswd.ids_Warning">
            <source>Warning</source>
            <translation>Advertencia</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_0">
            <source>Please enter description for the entry.</source>
            <translation>Introduzca una descripción para la entrada.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_111">
            <source>Please enter a text.</source>
            <translation>Introduzca un texto.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_82">
            <source>Another entry with the same URL and user name already exists in the database. 
Do you really want to create the new entry?</source>
            <translation>Ya existe en la base de datos otra entrada con la misma URL y el mismo nombre de usuario. 
¿Desea realmente crear la nueva entrada?</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_107">
            <source>Could not create the entry on server. Please refresh the view or reconnect to server.</source>
            <translation>No se pudo crear la entrada en el servidor. Actualice la vista o vuelva a conectarse al servidor.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_102">
            <source>The entry has been modified. Are you sure you want to discard the changes?</source>
            <translation>La entrada se ha modificado. ¿Seguro que desea descartar los cambios?</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_1a">
            <source>Error locking the item.</source>
            <translation>Error al bloquear el elemento.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_22">
            <source>&lt;Default Browser&gt;</source>
            <translation>&lt;Navegador predeterminado&gt;</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_5A">
            <source>Hide virtual keyboard</source>
            <translation>Ocultar teclado virtual</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_6A">
            <source>Show virtual keyboard</source>
            <translation>Mostrar teclado virtual</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_86">
            <source>Description</source>
            <translation>Descripción</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_87">
            <source>User</source>
            <translation>Usuario</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_88">
            <source>Password</source>
            <translation>Contraseña</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_89">
            <source>Default URL/File</source>
            <translation>URL/archivo predeterminado</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_105">
            <source>Computer:</source>
            <translation>Equipo:</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_117">
            <source>Command line</source>
            <translation>Línea de comandos</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_95">
            <source>Expires</source>
            <translation>Caduca</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_96">
            <source>Comments</source>
            <translation>Comentarios</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_103">
            <source>Expires on</source>
            <translation>Caduca el</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_90">
            <source>Category</source>
            <translation>Categoría</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_108">
            <source>Content</source>
            <translation>Contenido</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_109">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_134">
            <source>Key file</source>
            <translation>Archivo de clave</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_135">
            <source>Key password</source>
            <translation>Contraseña de la clave</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_11">
            <source>Never</source>
            <translation>Nunca</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_85">
            <source>Extend</source>
            <translation>Ampliar</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_116">
            <source>Change icon</source>
            <translation>Cambiar icono</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_118">
            <source>Generate</source>
            <translation>Generar</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_119">
            <source>Open in browser</source>
            <translation>Abrir en el navegador</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_39">
            <source>%d differences</source>
            <translation>%d diferencias</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_123">
            <source>N/A</source>
            <translation>N/D</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_100">
            <source>%d characters</source>
            <translation>%d caracteres</translation>
        </message>
        <message id="TfrmNewModPasswd.strSCategory">
            <source>Category:</source>
            <translation>Categoría:</translation>
        </message>
        <message id="TfrmNewModPasswd.strSImportance">
            <source>Importance:</source>
            <translation>Importancia:</translation>
        </message>
        <message id="TfrmNewModPasswd.strSHigh">
            <source>High</source>
            <translation>Alta</translation>
        </message>
        <message id="TfrmNewModPasswd.strSMedium">
            <source>Medium</source>
            <translation>Media</translation>
        </message>
        <message id="TfrmNewModPasswd.strSLow">
            <source>Low</source>
            <translation>Baja</translation>
        </message>
        <message id="TfrmNewModPasswd.strSUsername">
            <source>User name</source>
            <translation>Nombre de usuario</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_Day1">
            <source>1 day</source>
            <translation>1 día</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_Day5">
            <source>5 days</source>
            <translation>5 días</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_Week1">
            <source>1 week</source>
            <translation>1 semana</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_Week2">
            <source>2 weeks</source>
            <translation>2 semanas</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_Month1">
            <source>1 month</source>
            <translation>1 mes</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_Month3">
            <source>3 months</source>
            <translation>3 meses</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_Month6">
            <source>6 months</source>
            <translation>6 meses</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_Year1">
            <source>1 year</source>
            <translation>1 año</translation>
        </message>
        <message id="TfrmNewModPasswd.tsGeneral">
            <source>General</source>
            <translation>General</translation>
        </message>
        <message id="TfrmNewModPasswd.tsAdditional">
            <source>Additional</source>
            <translation>Adicional</translation>
        </message>
        <message id="TfrmNewModPasswd.tsURLs">
            <source>URLs</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmNewModPasswd.tsFields">
            <source>Custom fields</source>
            <translation>Campos personalizados</translation>
        </message>
        <message id="TfrmNewModPasswd.tsTANs">
            <source>TANs</source>
            <translation>TAN</translation>
        </message>
        <message id="TfrmNewModPasswd.tsAttachments">
            <source>Attachments</source>
            <translation>Adjuntos</translation>
        </message>
        <message id="TfrmNewModPasswd.tsEncryptedFile">
            <source>Files</source>
            <translation>Archivos</translation>
        </message>
        <message id="TfrmNewModPasswd.tsHistory">
            <source>History</source>
            <translation>Historial</translation>
        </message>
        <message id="TfrmNewModPasswd.tsConditional">
            <source>Conditional access</source>
            <translation>Acceso condicional</translation>
        </message>
        <message id="TfrmNewModPasswd.btnOK">
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message id="TfrmNewModPasswd.btnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message id="TfrmNewModPasswd.lblVKbd">
            <source>Show virtual keyboard</source>
            <translation>Mostrar teclado virtual</translation>
        </message>
        <message id="TfrmNewModPasswd.chkSecondEye">
            <source>Use a second password</source>
            <translation>Usar una segunda contraseña</translation>
        </message>
        <message id="TfrmNewModPasswd.btnSecondEye">
            <source>Change second password</source>
            <translation>Cambiar la segunda contraseña</translation>
        </message>
        <message id="TfrmNewModPasswd.lblParamStr">
            <source>Command line parameters:</source>
            <translation>Parámetros de línea de comandos:</translation>
        </message>
        <message id="TfrmNewModPasswd.ckbAutoComplete">
            <source>Auto-complete sequence:</source>
            <translation>Secuencia de autocompletado:</translation>
        </message>
        <message id="TfrmNewModPasswd.btnCompose">
            <source>Compose</source>
            <translation>Componer</translation>
        </message>
        <message id="TfrmNewModPasswd.lblACM">
            <source>Auto-complete method:</source>
            <translation>Método de autocompletado:</translation>
        </message>
        <message id="TfrmNewModPasswd.Label4">
            <source>Browser:</source>
            <translation>Navegador:</translation>
        </message>
        <message id="TfrmNewModPasswd.chkDoAddon">
            <source>Use entry with browser add-ons</source>
            <translation>Usar la entrada con los complementos del navegador</translation>
        </message>
        <message id="TfrmNewModPasswd.chkSafeMode">
            <source>Protected sign-on in the embedded browser</source>
            <translation>Inicio de sesión protegido en el navegador integrado</translation>
        </message>
        <message id="TfrmNewModPasswd.chkMarkAsSafe">
            <source>No password policies for this entry</source>
            <translation>Sin directivas de contraseña para esta entrada</translation>
        </message>
        <message id="TfrmNewModPasswd.btnWebFormData">
            <source>Web form data...</source>
            <translation>Datos del formulario web...</translation>
        </message>
        <message id="TfrmNewModPasswd.lblSecret">
            <source>2FA Secret:</source>
            <translation>Secreto 2FA:</translation>
        </message>
        <message id="TfrmNewModPasswd.lblTOTP">
            <source>TOTP:</source>
            <translation>TOTP:</translation>
        </message>
        <message id="TfrmNewModPasswd.ACM0">
            <source>Use global settings</source>
            <translation>Usar la configuración global</translation>
        </message>
        <message id="TfrmNewModPasswd.ACM1">
            <source>Clipboard I - Paste with Shift+Ins</source>
            <translation>Portapapeles I - Pegar con Mayús+Insert</translation>
        </message>
        <message id="TfrmNewModPasswd.ACM2">
            <source>Clipboard II - Paste with Ctrl+V</source>
            <translation>Portapapeles II - Pegar con Ctrl+V</translation>
        </message>
        <message id="TfrmNewModPasswd.ACM3">
            <source>Keyboard input simulation</source>
            <translation>Simulación de entrada de teclado</translation>
        </message>
        <message id="TfrmNewModPasswd.ACM4">
            <source>Multi-Channel Obfuscation</source>
            <translation>Ofuscación multicanal</translation>
        </message>
        <message id="TfrmNewModPasswd.ACM5">
            <source>Windows Messaging I</source>
            <translation>Windows Messaging I</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_112">
            <source>Warning: old key will be replaced!</source>
            <translation>Advertencia: ¡se sustituirá la clave anterior!</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_113">
            <source>Enter a new key for 2-Factor Authentication:</source>
            <translation>Introduzca una nueva clave para la autenticación de dos factores:</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_97">
            <source>Remove</source>
            <translation>Quitar</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_98">
            <source>Remove Second Password</source>
            <translation>Quitar la segunda contraseña</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_99">
            <source>The Second Password is used to prevent uncontrolled access to sensitive information of this Entry. If you remove your Second Password, this Entry will be accessible in normal mode.</source>
            <translation>La segunda contraseña impide el acceso no controlado a la información confidencial de esta entrada. Si la quita, esta entrada será accesible en modo normal.</translation>
        </message>
        <message id="TfrmNewModPasswd.lblAssociatedURLs">
            <source>Associate the entry with following URLs and Templates:</source>
            <translation>Asociar la entrada con las siguientes URL y plantillas:</translation>
        </message>
        <message id="TfrmNewModPasswd.acAddURL">
            <source>Add</source>
            <translation>Añadir</translation>
        </message>
        <message id="TfrmNewModPasswd.acDeleteURL">
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message id="TfrmNewModPasswd.acClearURLs">
            <source>Clear</source>
            <translation>Vaciar</translation>
        </message>
        <message id="TfrmNewModPasswd.colName">
            <source>Name</source>
            <translation>Nombre</translation>
        </message>
        <message id="TfrmNewModPasswd.colValue">
            <source>Value</source>
            <translation>Valor</translation>
        </message>
        <message id="TfrmNewModPasswd.acAddField">
            <source>Add field</source>
            <translation>Añadir campo</translation>
        </message>
        <message id="TfrmNewModPasswd.acEDitField">
            <source>Edit field</source>
            <translation>Editar campo</translation>
        </message>
        <message id="TfrmNewModPasswd.acDeleteField">
            <source>Delete field</source>
            <translation>Eliminar campo</translation>
        </message>
        <message id="TfrmNewModPasswd.acFieldUp">
            <source>Move up</source>
            <translation>Subir</translation>
        </message>
        <message id="TfrmNewModPasswd.acFieldDown">
            <source>Move down</source>
            <translation>Bajar</translation>
        </message>
        <message id="TfrmNewModPasswd.btnMask">
            <source>Mask values</source>
            <translation>Ocultar valores</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_8">
            <source>New field</source>
            <translation>Nuevo campo</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_4">
            <source>This will delete the selected custom field (%s). Continue?</source>
            <translation>Se eliminará el campo personalizado seleccionado (%s). ¿Continuar?</translation>
        </message>
        <message id="TfrmNewModPasswd.colNo">
            <source>No:</source>
            <translation>N.º:</translation>
        </message>
        <message id="TfrmNewModPasswd.colUsedOn">
            <source>Used On</source>
            <translation>Usado el</translation>
        </message>
        <message id="TfrmNewModPasswd.colAmount">
            <source>Amount</source>
            <translation>Importe</translation>
        </message>
        <message id="TfrmNewModPasswd.colCCode">
            <source>Confirmation Code</source>
            <translation>Código de confirmación</translation>
        </message>
        <message id="TfrmNewModPasswd.colComment">
            <source>Comment</source>
            <translation>Comentario</translation>
        </message>
        <message id="TfrmNewModPasswd.acAddTAN">
            <source>Add TAN</source>
            <translation>Añadir TAN</translation>
        </message>
        <message id="TfrmNewModPasswd.acEditTAN">
            <source>Edit TAN</source>
            <translation>Editar TAN</translation>
        </message>
        <message id="TfrmNewModPasswd.acDeleteTAN">
            <source>Delete TAN</source>
            <translation>Eliminar TAN</translation>
        </message>
        <message id="TfrmNewModPasswd.acMarkAsUsed">
            <source>Mark TAN as used</source>
            <translation>Marcar TAN como usado</translation>
        </message>
        <message id="TfrmNewModPasswd.acMarkAsUnused">
            <source>Mark TAN as unused</source>
            <translation>Marcar TAN como no usado</translation>
        </message>
        <message id="TfrmNewModPasswd.acImportTANs">
            <source>Import TANs</source>
            <translation>Importar TAN</translation>
        </message>
        <message id="TfrmNewModPasswd.acExportTANs">
            <source>Export TANs</source>
            <translation>Exportar TAN</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_17">
            <source>Are you sure you want to delete the selected TAN(s)</source>
            <translation>¿Seguro que desea eliminar los TAN seleccionados</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_40">
            <source>List too long</source>
            <translation>Lista demasiado larga</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_41">
            <source>Line too long</source>
            <translation>Línea demasiado larga</translation>
        </message>
        <message id="TfrmNewModPasswd.FilterCSV">
            <source>CSV files (*.csv)</source>
            <translation>Archivos CSV (*.csv)</translation>
        </message>
        <message id="TfrmNewModPasswd.FilterTXT">
            <source>TAN lists (*.txt)</source>
            <translation>Listas de TAN (*.txt)</translation>
        </message>
        <message id="TfrmNewModPasswd.FilterXML">
            <source>XML files (*.xml)</source>
            <translation>Archivos XML (*.xml)</translation>
        </message>
        <message id="TfrmNewModPasswd.FilterAll">
            <source>All files (*)</source>
            <translation>Todos los archivos (*)</translation>
        </message>
        <message id="TfrmNewModPasswd.colPath">
            <source>Path on Disk</source>
            <translation>Ruta en el disco</translation>
        </message>
        <message id="TfrmNewModPasswd.colModified">
            <source>Last modified</source>
            <translation>Última modificación</translation>
        </message>
        <message id="TfrmNewModPasswd.colSize">
            <source>Size</source>
            <translation>Tamaño</translation>
        </message>
        <message id="TfrmNewModPasswd.acAddEntry">
            <source>Add attachment</source>
            <translation>Añadir adjunto</translation>
        </message>
        <message id="TfrmNewModPasswd.acDeleteEntry">
            <source>Delete attachment</source>
            <translation>Eliminar adjunto</translation>
        </message>
        <message id="TfrmNewModPasswd.acEraseFile">
            <source>Delete from Disk</source>
            <translation>Eliminar del disco</translation>
        </message>
        <message id="TfrmNewModPasswd.acSaveToFile">
            <source>Extract to Disk</source>
            <translation>Extraer al disco</translation>
        </message>
        <message id="TfrmNewModPasswd.acOpenEntry">
            <source>Open with default program</source>
            <translation>Abrir con el programa predeterminado</translation>
        </message>
        <message id="TfrmNewModPasswd.acOpenInternal">
            <source>Open with Internal Viewer</source>
            <translation>Abrir con el visor interno</translation>
        </message>
        <message id="TfrmNewModPasswd.acEncFileAdd">
            <source>Add file</source>
            <translation>Añadir archivo</translation>
        </message>
        <message id="TfrmNewModPasswd.acEncFileDelete">
            <source>Delete file</source>
            <translation>Quitar archivo</translation>
        </message>
        <message id="TfrmNewModPasswd.acEncFileDecrypt">
            <source>Decrypt file</source>
            <translation>Descifrar archivo</translation>
        </message>
        <message id="TfrmNewModPasswd.FilterEncrypted">
            <source>Encrypted Files (*.pwde *.pwdz)</source>
            <translation>Archivos cifrados (*.pwde *.pwdz)</translation>
        </message>
        <message id="TfrmNewModPasswd.FilterSelfDecrypting">
            <source>Self-Decrypting Files (*.exe)</source>
            <translation>Archivos autodescifrables (*.exe)</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_9">
            <source>Attachments not supported on the Server anymore!Please replace them with the new entry type &quot;Document&quot;.</source>
            <translation>¡Los adjuntos ya no se admiten en el servidor! Sustitúyalos por el nuevo tipo de entrada &quot;Documento&quot;.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_23">
            <source>Attachments are deprecated and cannot exceed 250 KB in size. Please use instead of attachments the new entry type &quot;Document&quot;.</source>
            <translation>Los adjuntos están obsoletos y no pueden superar 250 KB. Utilice en su lugar el nuevo tipo de entrada &quot;Documento&quot;.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_16">
            <source>Error loading attachment.</source>
            <translation>Error al cargar el adjunto.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_18">
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_19">
            <source>Do not delete</source>
            <translation>No eliminar</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_21">
            <source>Are you sure you want to delete the selected entry?</source>
            <translation>¿Seguro que desea eliminar el elemento seleccionado?</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_24">
            <source>Attachment &quot;%s&quot; will be deleted.</source>
            <translation>Se eliminará el adjunto &quot;%s&quot;.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_25">
            <source>Are you sure you want to delete the selected entries?</source>
            <translation>¿Seguro que desea eliminar los elementos seleccionados?</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_26">
            <source>%d attachments will be deleted.</source>
            <translation>Se eliminarán %d adjuntos.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_29">
            <source>Are you sure you want to delete the selected file(s) from disk?</source>
            <translation>¿Seguro que desea eliminar del disco los archivos seleccionados?</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_30">
            <source>File &quot;%s&quot; will be deleted.</source>
            <translation>Se eliminará el archivo &quot;%s&quot;.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_31">
            <source>%d files will be deleted.</source>
            <translation>Se eliminarán %d archivos.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_32">
            <source>Erase from disk securely</source>
            <translation>Borrar del disco de forma segura</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_33">
            <source>Error deleting file from disk.</source>
            <translation>Error al eliminar el archivo del disco.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_34">
            <source>%d files have been deleted from disk.</source>
            <translation>Se han eliminado %d archivos del disco.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_80">
            <source>Note: This attachment is too big.Please use the new type &quot;Document&quot; to store this file.</source>
            <translation>Nota: este adjunto es demasiado grande. Utilice el nuevo tipo &quot;Documento&quot; para guardar este archivo.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_SelectFolder">
            <source>Select folder to save attachments to:</source>
            <translation>Seleccione la carpeta donde guardar los adjuntos:</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_35">
            <source>Do you want to replace the existing file &quot;%s&quot;?</source>
            <translation>¿Desea sustituir el archivo existente &quot;%s&quot;?</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_36">
            <source>Error saving attachment.</source>
            <translation>Error al guardar el adjunto.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_37">
            <source>%d attachments have been saved on disk.</source>
            <translation>Se han guardado %d adjuntos en el disco.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_48a">
            <source>Note that the extracted file(s) will remain on the disk in unprotected form!</source>
            <translation>¡Tenga en cuenta que los archivos extraídos permanecerán en el disco sin protección!</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_38">
            <source>Open containing folder</source>
            <translation>Abrir la carpeta contenedora</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_54">
            <source>Error opening the attached file.</source>
            <translation>Error al abrir el archivo adjunto.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_58">
            <source>Replace</source>
            <translation>Reemplazar</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_59">
            <source>Temporary</source>
            <translation>Temporal</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_61">
            <source>File &quot;%s&quot; exists in the original location.</source>
            <translation>El archivo &quot;%s&quot; existe en la ubicación original.</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_61A">
            <source>Do you want to replace the existing file or open the attachment in a temporary folder?</source>
            <translation>¿Desea reemplazar el archivo existente o abrir el adjunto en una carpeta temporal?</translation>
        </message>
        <message id="TfrmNewModPasswd.IDS_10a">
            <source>Could not find an icon to download.</source>
            <translation>No se encontró ningún icono para descargar.</translation>
        </message>
        <message id="TfrmNewModPasswd.colVersion">
            <source>Version</source>
            <translation>Versión</translation>
        </message>
        <message id="TfrmNewModPasswd.colChanges">
            <source>Changes</source>
            <translation>Cambios</translation>
        </message>
        <message id="TfrmNewModPasswd.colAuthor">
            <source>Author</source>
            <translation>Autor</translation>
        </message>
        <message id="TfrmNewModPasswd.lblKeepHistory">
            <source>History:</source>
            <translation>Historial:</translation>
        </message>
        <message id="TfrmNewModPasswd.KeepHistory0">
            <source>Do not keep history</source>
            <translation>No guardar historial</translation>
        </message>
        <message id="TfrmNewModPasswd.KeepHistory1">
            <source>Keep changes history</source>
            <translation>Guardar historial de cambios</translation>
        </message>
        <message id="TfrmNewModPasswd.KeepHistory2">
            <source>Use global settings</source>
            <translation>Usar la configuración global</translation>
        </message>
        <message id="TfrmNewModPasswd.acDeleteVersion">
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message id="TfrmNewModPasswd.acRestoreVersion">
            <source>Restore</source>
            <translation>Restaurar</translation>
        </message>
        <message id="TfrmNewModPasswd.acCompare">
            <source>View Differences</source>
            <translation>Ver diferencias</translation>
        </message>
        <message id="TfrmNewModPasswd.txtWanttoDelete">
            <source>Do you want to delete the selected item(s)?</source>
            <translation>¿Desea eliminar los elementos seleccionados?</translation>
        </message>
        <message id="TfrmNewModPasswd.acSelectIcon">
            <source>Select Icon...</source>
            <translation>Seleccionar icono...</translation>
        </message>
        <message id="TfrmNewModPasswd.acLoadIconURL">
            <source>Load from URL</source>
            <translation>Cargar desde URL</translation>
        </message>
        <message id="TfrmNewModPasswd.acResetIcon">
            <source>Reset Icon</source>
            <translation>Restablecer icono</translation>
        </message>
        <message id="TfrmNewModPasswd.chkShowWarning">
            <source>Show the warning message on access</source>
            <translation>Mostrar el mensaje de advertencia al acceder</translation>
        </message>
        <message id="TfrmNewModPasswd.lblWarningLevel">
            <source>Warning level:</source>
            <translation>Nivel de advertencia:</translation>
        </message>
        <message id="TfrmNewModPasswd.rbWarningLevel1">
            <source>Informational (popup notification )</source>
            <translation>Informativo (notificación emergente )</translation>
        </message>
        <message id="TfrmNewModPasswd.rbWarningLevel3">
            <source>Major (modal message box)</source>
            <translation>Importante (cuadro de mensaje modal)</translation>
        </message>
        <message id="TfrmNewModPasswd.rbWarningLevel4">
            <source>Critical (modal dialog box with the verification text):</source>
            <translation>Crítico (cuadro de diálogo modal con el texto de verificación):</translation>
        </message>
        <message id="TfrmNewModPasswd.chkServerRqrd">
            <source>Allow access only while connected to the server</source>
            <translation>Permitir el acceso solo con conexión al servidor</translation>
        </message>
    </context>
    <context>
        <name>TfrmOldPasswords</name>
        <message id="TfrmOldPasswords.Caption">
            <source>Clean-Up Passwords</source>
            <translation>Limpiar contraseñas</translation>
        </message>
        <message id="TfrmOldPasswords.lblInfo">
            <source>Set the desired filter options to find required entries. Then select the corresponding entries and select the desired actions.</source>
            <translation>Configure las opciones de filtro para encontrar las entradas deseadas. Después marque las entradas correspondientes y elija las acciones deseadas.</translation>
        </message>
        <message id="TfrmOldPasswords.chkShowExpired">
            <source>Show entries expired before:</source>
            <translation>Mostrar entradas caducadas antes de:</translation>
        </message>
        <message id="TfrmOldPasswords.chkShowNeverUsed">
            <source>Never used entries</source>
            <translation>Entradas nunca usadas</translation>
        </message>
        <message id="TfrmOldPasswords.chkAttachments">
            <source>With attachments, bigger than (KB):</source>
            <translation>Con adjuntos, mayores de (KB):</translation>
        </message>
        <message id="TfrmOldPasswords.chkWithHistory">
            <source>With History</source>
            <translation>Con historial</translation>
        </message>
        <message id="TfrmOldPasswords.chkShowNotUsed">
            <source>Entries not used after:</source>
            <translation>Entradas no usadas después de:</translation>
        </message>
        <message id="TfrmOldPasswords.chkWithIcon">
            <source>With custom icon</source>
            <translation>Con icono personalizado</translation>
        </message>
        <message id="TfrmOldPasswords.rbAND">
            <source>AND</source>
            <translation>Y</translation>
        </message>
        <message id="TfrmOldPasswords.rbOR">
            <source>OR</source>
            <translation>O</translation>
        </message>
        <message id="TfrmOldPasswords.chkAll">
            <source>All</source>
            <translation>Todos</translation>
        </message>
        <message id="TfrmOldPasswords.acModify">
            <source>Edit</source>
            <translation>Editar</translation>
        </message>
        <message id="TfrmOldPasswords.acModify.Hint">
            <source>Modifies the selected password</source>
            <translation>Modifica la contraseña seleccionada</translation>
        </message>
        <message id="TfrmOldPasswords.acDelete">
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message id="TfrmOldPasswords.acDelete.Hint">
            <source>Deletes selected item(s) from the list</source>
            <translation>Elimina los elementos seleccionados de la lista</translation>
        </message>
        <message id="TfrmOldPasswords.acDeleteAttach">
            <source>Delete Attachments</source>
            <translation>Eliminar adjuntos</translation>
        </message>
        <message id="TfrmOldPasswords.acDeleteAttach.Hint">
            <source>Deletes file attachments from the selected entry</source>
            <translation>Elimina los archivos adjuntos de la entrada seleccionada</translation>
        </message>
        <message id="TfrmOldPasswords.acDeleteHistory">
            <source>Delete History</source>
            <translation>Eliminar historial</translation>
        </message>
        <message id="TfrmOldPasswords.acDeleteHistory.Hint">
            <source>Clear history of the selected entries</source>
            <translation>Borrar el historial de las entradas seleccionadas</translation>
        </message>
        <message id="TfrmOldPasswords.acResetIcon">
            <source>Reset Icon</source>
            <translation>Restablecer icono</translation>
        </message>
        <message id="TfrmOldPasswords.acResetIcon.Hint">
            <source>Resets icon to default for the selected entries</source>
            <translation>Restablece el icono predeterminado de las entradas seleccionadas</translation>
        </message>
        <message id="TfrmOldPasswords.acOpenURL">
            <source>Open URL</source>
            <translation>Abrir URL</translation>
        </message>
        <message id="TfrmOldPasswords.acOpenURL.Hint">
            <source>Opens associated URL or file</source>
            <translation>Abre la URL o el archivo asociado</translation>
        </message>
        <message id="TfrmOldPasswords.acExport">
            <source>Export</source>
            <translation>Exportar</translation>
        </message>
        <message id="TfrmOldPasswords.acClose">
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_COL0">
            <source>!</source>
            <translation>!</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_COL1">
            <source>Description</source>
            <translation>Descripción</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_COL2">
            <source>Modified</source>
            <translation>Modificado</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_COL3">
            <source>Expires on</source>
            <translation>Caduca el</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_COL4">
            <source>User name</source>
            <translation>Nombre de usuario</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_COL5">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_COL6">
            <source>Path</source>
            <translation>Ruta</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_COL7">
            <source>Last accessed</source>
            <translation>Último acceso</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_COL8">
            <source>Frequency of use</source>
            <translation>Frecuencia de uso</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_COL9">
            <source>Attachments</source>
            <translation>Adjuntos</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_1a">
            <source>Error locking the item.</source>
            <translation>Error al bloquear el elemento.</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_2">
            <source>Are you sure you want to delete all file attachments from the selected entries?</source>
            <translation>¿Seguro que desea eliminar todos los archivos adjuntos de las entradas seleccionadas?</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_3">
            <source>Are you sure you want to delete changes history for the selected entries?</source>
            <translation>¿Seguro que desea eliminar el historial de cambios de las entradas seleccionadas?</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_3a">
            <source>Error updating item on server.</source>
            <translation>Error al actualizar el elemento en el servidor.</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_4">
            <source>Are you sure you want to reset icon for the selected entries?</source>
            <translation>¿Seguro que desea restablecer el icono de las entradas seleccionadas?</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_7">
            <source>Matching entries: %d of total %d</source>
            <translation>Entradas coincidentes: %d de un total de %d</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_8">
            <source>No matching entries found</source>
            <translation>No se encontraron entradas coincidentes</translation>
        </message>
        <message id="TfrmOldPasswords.txtWanttoDelete">
            <source>Do you want to delete the selected item(s)?</source>
            <translation>¿Desea eliminar los elementos seleccionados?</translation>
        </message>
        <message id="TfrmOldPasswords.IDS_CouldNotDeleteObjects">
            <source>Could not delete one or more objects. Error:</source>
            <translation>No se pudieron eliminar uno o más objetos. Error:</translation>
        </message>
    </context>
    <context>
        <name>TfrmOpenPasswordFile</name>
        <message id="TfrmOpenPasswordFile.IDS_46">
            <source>Norvane has been successfully authorized!</source>
            <translation>¡Norvane se ha autorizado correctamente!</translation>
        </message>
        <message id="TfrmOpenPasswordFile.IDS_49">
            <source>You can close this browser window and return to %s.</source>
            <translation>Puede cerrar esta ventana del navegador y volver a %s.</translation>
        </message>
        <message id="TfrmOpenPasswordFile.IDS_52">
            <source>Failed to get access to the cloud storage.</source>
            <translation>No se pudo acceder al almacenamiento en la nube.</translation>
        </message>
        <message id="TfrmOpenPasswordFile.IDS_23">
            <source>Please check your credentials and try again.</source>
            <translation>Compruebe sus credenciales e inténtelo de nuevo.</translation>
        </message>
        <message id="TfrmOpenPasswordFile.IDS_109">
            <source>Please use your default browser in order to authorize access of Norvane to the cloud storage.</source>
            <translation>Utilice su navegador predeterminado para autorizar el acceso de Norvane al almacenamiento en la nube.</translation>
        </message>
        <message id="TfrmOpenPasswordFile.txtCloudDownload">
            <source>Downloading file. Please wait...</source>
            <translation>Descargando el archivo. Espere...</translation>
        </message>
        <message id="TfrmOpenPasswordFile.txtCloudUpload">
            <source>Uploading file. Please wait...</source>
            <translation>Subiendo el archivo. Espere...</translation>
        </message>
        <message id="TfrmOpenPasswordFile.txtNoApplication">
            <source>No application registration is set for this cloud storage.</source>
            <translation>No hay ningún registro de aplicación configurado para este almacenamiento en la nube.</translation>
        </message>
        <message id="TfrmOpenPasswordFile.IDS_58">
            <source>Database Manager</source>
            <translation>Administrador de bases de datos</translation>
        </message>
        <message id="TfrmOpenPasswordFile.tsLocal">
            <source>Local System</source>
            <translation>Sistema local</translation>
        </message>
        <message id="TfrmOpenPasswordFile.tsUSB">
            <source>USB Storage Device</source>
            <translation>Dispositivo de almacenamiento USB</translation>
        </message>
        <message id="TfrmOpenPasswordFile.tsInternet">
            <source>Internet server</source>
            <translation>Servidor de Internet</translation>
        </message>
        <message id="TfrmOpenPasswordFile.tsPWDServer">
            <source>Enterprise Server</source>
            <translation>Servidor empresarial</translation>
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
            <translation>Archivos recientes</translation>
        </message>
        <message id="TfrmOpenPasswordFile.tsBackups">
            <source>Backups</source>
            <translation>Copias de seguridad</translation>
        </message>
        <message id="TfrmOpenPasswordFile.btnLocal">
            <source>Local System</source>
            <translation>Sistema local</translation>
        </message>
        <message id="TfrmOpenPasswordFile.btnUSB">
            <source>USB Storage Device</source>
            <translation>Dispositivo USB</translation>
        </message>
        <message id="TfrmOpenPasswordFile.btnInternet">
            <source>Internet Server</source>
            <translation>Servidor de Internet</translation>
        </message>
        <message id="TfrmOpenPasswordFile.btnServer">
            <source>Enterprise Server</source>
            <translation>Servidor empresarial</translation>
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
            <translation>Archivos recientes</translation>
        </message>
        <message id="TfrmOpenPasswordFile.SpeedButton10">
            <source>Backups</source>
            <translation>Copias de seguridad</translation>
        </message>
        <message id="TfrmOpenPasswordFile.colName">
            <source>Name</source>
            <translation>Nombre</translation>
        </message>
        <message id="TfrmOpenPasswordFile.colModified">
            <source>Last modified</source>
            <translation>Última modificación</translation>
        </message>
        <message id="TfrmOpenPasswordFile.colSize">
            <source>Size</source>
            <translation>Tamaño</translation>
        </message>
        <message id="TfrmOpenPasswordFile.colRights">
            <source>Rights</source>
            <translation>Derechos</translation>
        </message>
        <message id="TfrmOpenPasswordFile.colComments">
            <source>Comments</source>
            <translation>Comentarios</translation>
        </message>
        <message id="TfrmOpenPasswordFile.colLocation">
            <source>Location</source>
            <translation>Ubicación</translation>
        </message>
        <message id="TfrmOpenPasswordFile.lblFile">
            <source>File Name:</source>
            <translation>Nombre de archivo:</translation>
        </message>
        <message id="TfrmOpenPasswordFile.btnBrowseLocal">
            <source>Browse...</source>
            <translation>Examinar...</translation>
        </message>
        <message id="TfrmOpenPasswordFile.btnOK">
            <source>Open</source>
            <translation>Abrir</translation>
        </message>
        <message id="TfrmOpenPasswordFile.btnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message id="TfrmOpenPasswordFile.Filter0">
            <source>Norvane Databases (*.pswe)</source>
            <translation>Bases de datos de Norvane (*.pswe)</translation>
        </message>
        <message id="TfrmOpenPasswordFile.Filter1">
            <source>All Norvane Databases (*.pswe, *.pswd)</source>
            <translation>Todas las bases de datos de Norvane (*.pswe, *.pswd)</translation>
        </message>
        <message id="TfrmOpenPasswordFile.Filter2">
            <source>Old Norvane Files (*.pswx, *.psw8, *.psw7, *.psw6, *.psw)</source>
            <translation>Archivos antiguos de Norvane (*.pswx, *.psw8, *.psw7, *.psw6, *.psw)</translation>
        </message>
        <message id="TfrmOpenPasswordFile.Filter3">
            <source>Backups (*.bckd, *.bck, *.bckx)</source>
            <translation>Copias de seguridad (*.bckd, *.bck, *.bckx)</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acFileNew">
            <source>New</source>
            <translation>Nuevo</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acFileNew.Hint">
            <source>New database</source>
            <translation>Nueva base de datos</translation>
        </message>
        <message id="TfrmOpenPasswordFile.txtNewNeedsServer">
            <source>Choose an internet server (or add one) to create a new database on it.</source>
            <translation>Elija un servidor de Internet (o añada uno) para crear en él una nueva base de datos.</translation>
        </message>
        <message id="TfrmOpenPasswordFile.txtNewReadOnlyServer">
            <source>New databases cannot be created on this server: it can only be read.</source>
            <translation>No se pueden crear bases de datos nuevas en este servidor: solo se puede leer.</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acFileDelete">
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acFileRefresh">
            <source>Refresh</source>
            <translation>Actualizar</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acManageServers">
            <source>Manage servers</source>
            <translation>Administrar servidores</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acServerLogin">
            <source>Sign in</source>
            <translation>Iniciar sesión</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acServerLogoff">
            <source>Sign out</source>
            <translation>Cerrar sesión</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acServerModify">
            <source>Change password</source>
            <translation>Cambiar contraseña</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acRemove">
            <source>Remove</source>
            <translation>Quitar</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acRemove.Hint">
            <source>Removes the entry from MRU list</source>
            <translation>Quita la entrada de la lista de archivos recientes</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acRemoveInvalid">
            <source>Remove invalid</source>
            <translation>Quitar no válidos</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acRemoveInvalid.Hint">
            <source>Removes invalid file names from MRU list</source>
            <translation>Quita los nombres de archivo no válidos de la lista de archivos recientes</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acBack.Hint">
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acForward.Hint">
            <source>Forward</source>
            <translation>Adelante</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acUp.Hint">
            <source>Level up</source>
            <translation>Subir un nivel</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acBackUSB.Hint">
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acForwardUSB.Hint">
            <source>Forward</source>
            <translation>Adelante</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acUpUSB.Hint">
            <source>Level up</source>
            <translation>Subir un nivel</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acServerCertificate.Hint">
            <source>View Certificate</source>
            <translation>Ver certificado</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acSignInSSO">
            <source>Integrated Windows Authentication</source>
            <translation>Autenticación integrada de Windows</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acSignInCredentials">
            <source>Sign in with username and password</source>
            <translation>Iniciar sesión con nombre de usuario y contraseña</translation>
        </message>
        <message id="TfrmOpenPasswordFile.acSignInAzure">
            <source>Azure AD Authentication</source>
            <translation>Autenticación de Azure AD</translation>
        </message>
        <message id="TfrmOpenPasswordFile.chkOffline">
            <source>Offline Mode:</source>
            <translation>Modo sin conexión:</translation>
        </message>
        <message id="TfrmOpenPasswordFile.txtOffline">
            <source>[Offline]</source>
            <translation>[Sin conexión]</translation>
        </message>
        <message id="TfrmOpenPasswordFile.txtNotAvailable">
            <source>N/A</source>
            <translation>N/D</translation>
        </message>
        <message id="TfrmOpenPasswordFile.ID_NOUSB">
            <source>No removable storage device found!</source>
            <translation>No se encontró ningún dispositivo de almacenamiento extraíble.</translation>
        </message>
        <message id="TfrmOpenPasswordFile.STR_7">
            <source>Delete the selected database?</source>
            <translation>¿Eliminar la base de datos seleccionada?</translation>
        </message>
        <message id="TfrmOpenPasswordFile.IDS_CannotDelete">
            <source>The database is currently opened in Norvane. Close the file and try again.</source>
            <translation>La base de datos está abierta en Norvane. Cierre el archivo e inténtelo de nuevo.</translation>
        </message>
        <message id="TfrmOpenPasswordFile.IDS_5">
            <source>Unable to receive the database from server. Error: %s</source>
            <translation>No se pudo recibir la base de datos del servidor. Error: %s</translation>
        </message>
        <message id="TfrmOpenPasswordFile.IDS_13">
            <source>No assigned databases found.</source>
            <translation>No se encontraron bases de datos asignadas.</translation>
        </message>
        <message id="TfrmOpenPasswordFile.IDS_14">
            <source>Please contact your Norvane Server administrator.</source>
            <translation>Póngase en contacto con el administrador de Norvane Server.</translation>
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
            <translation>Opciones</translation>
        </message>
        <message id="TfrmOptions.btnGeneral">
            <source>General</source>
            <translation>General</translation>
        </message>
        <message id="TfrmOptions.btnActions">
            <source>Actions</source>
            <translation>Acciones</translation>
        </message>
        <message id="TfrmOptions.btnHotkeys">
            <source>Hotkeys</source>
            <translation>Teclas rápidas</translation>
        </message>
        <message id="TfrmOptions.btnTopBar">
            <source>Top Bar</source>
            <translation>Barra superior</translation>
        </message>
        <message id="TfrmOptions.btnPasswords">
            <source>Passwords</source>
            <translation>Contraseñas</translation>
        </message>
        <message id="TfrmOptions.btnSave">
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message id="TfrmOptions.btnClipboard">
            <source>Clipboard</source>
            <translation>Portapapeles</translation>
        </message>
        <message id="TfrmOptions.btnLayout">
            <source>Layout</source>
            <translation>Diseño</translation>
        </message>
        <message id="TfrmOptions.btnNetwork">
            <source>Network</source>
            <translation>Red</translation>
        </message>
        <message id="TfrmOptions.btnBrowsers">
            <source>Browsers</source>
            <translation>Navegadores</translation>
        </message>
        <message id="TfrmOptions.btnWarnings">
            <source>Warnings</source>
            <translation>Advertencias</translation>
        </message>
        <message id="TfrmOptions.btnRestoreDefault">
            <source>Restore default settings</source>
            <translation>Restaurar la configuración predeterminada</translation>
        </message>
        <message id="TfrmOptions.OkBitBtn">
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message id="TfrmOptions.CancelBitBtn">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message id="TfrmOptions.acHelp">
            <source>Help</source>
            <translation>Ayuda</translation>
        </message>
        <message id="TfrmOptions.IDS_0">
            <source> - Beginner Mode</source>
            <translation> - Modo principiante</translation>
        </message>
        <message id="TfrmOptions.gbPosition">
            <source>Position:</source>
            <translation>Posición:</translation>
        </message>
        <message id="TfrmOptions.gbAppearance">
            <source>Appearance:</source>
            <translation>Apariencia:</translation>
        </message>
        <message id="TfrmOptions.rbFloating">
            <source>Floating</source>
            <translation>Flotante</translation>
        </message>
        <message id="TfrmOptions.rbTopEdge">
            <source>Top screen edge</source>
            <translation>Borde superior de la pantalla</translation>
        </message>
        <message id="TfrmOptions.rbBottomEdge">
            <source>Bottom screen edge</source>
            <translation>Borde inferior de la pantalla</translation>
        </message>
        <message id="TfrmOptions.chkAlwaysTopLeft">
            <source>Always top left</source>
            <translation>Siempre arriba a la izquierda</translation>
        </message>
        <message id="TfrmOptions.chkAlwaysOnTop">
            <source>Always on top</source>
            <translation>Siempre visible</translation>
        </message>
        <message id="TfrmOptions.chkAutoHide">
            <source>Auto hide</source>
            <translation>Ocultar automáticamente</translation>
        </message>
        <message id="TfrmOptions.labTopBarMonitor">
            <source>Monitor:</source>
            <translation>Monitor:</translation>
        </message>
        <message id="TfrmOptions.STR_8">
            <source>Monitor #%d</source>
            <translation>Monitor n.º %d</translation>
        </message>
        <message id="TfrmOptions.chkShowBarCaptions">
            <source>Show bar captions</source>
            <translation>Mostrar los títulos de la barra</translation>
        </message>
        <message id="TfrmOptions.rbDefaultColor">
            <source>Use theme colors</source>
            <translation>Usar los colores del tema</translation>
        </message>
        <message id="TfrmOptions.rbCustomColor">
            <source>Custom colors:</source>
            <translation>Colores personalizados:</translation>
        </message>
        <message id="TfrmOptions.lblColorBox1">
            <source>Background color:</source>
            <translation>Color de fondo:</translation>
        </message>
        <message id="TfrmOptions.lblColorBox2">
            <source>Font color:</source>
            <translation>Color del texto:</translation>
        </message>
        <message id="TfrmOptions.chkShowFileSelector">
            <source>Show server database selector</source>
            <translation>Mostrar el selector de bases del servidor</translation>
        </message>
        <message id="TfrmOptions.chkLargeTopbarButtons">
            <source>Large icons</source>
            <translation>Iconos grandes</translation>
        </message>
        <message id="TfrmOptions.chkSmallTopbarButtons">
            <source>Small icons</source>
            <translation>Iconos pequeños</translation>
        </message>
        <message id="TfrmOptions.lblDropDownHeight">
            <source>Length of drop-down lists: </source>
            <translation>Longitud de las listas desplegables: </translation>
        </message>
        <message id="TfrmOptions.lblTransparency">
            <source>Transparency of bar:</source>
            <translation>Transparencia de la barra:</translation>
        </message>
        <message id="TfrmOptions.lblTransparencyMax">
            <source>max</source>
            <translation>máx.</translation>
        </message>
        <message id="TfrmOptions.lblFolderWidth">
            <source>Width of Folder field:</source>
            <translation>Ancho del campo Carpeta:</translation>
        </message>
        <message id="TfrmOptions.lblPasswordWidth">
            <source>Width of Password field:</source>
            <translation>Ancho del campo Contraseña:</translation>
        </message>
        <message id="TfrmOptions.lblSearchWidth">
            <source>Width of Search field:</source>
            <translation>Ancho del campo Buscar:</translation>
        </message>
        <message id="TfrmOptions.chkShowSearchBox">
            <source>Show search box</source>
            <translation>Mostrar el cuadro de búsqueda</translation>
        </message>
        <message id="TfrmOptions.btnCustomize">
            <source>Customize Top Bar</source>
            <translation>Personalizar la barra superior</translation>
        </message>
        <message id="TfrmOptions.gbDisplay">
            <source>Display:</source>
            <translation>Mostrar:</translation>
        </message>
        <message id="TfrmOptions.gbExpired">
            <source>Expired entries: </source>
            <translation>Entradas caducadas: </translation>
        </message>
        <message id="TfrmOptions.gbFont">
            <source>Entries font:</source>
            <translation>Fuente de las entradas:</translation>
        </message>
        <message id="TfrmOptions.chkHideExpiredList">
            <source>Hide expired entries from the lists</source>
            <translation>Ocultar las entradas caducadas en las listas</translation>
        </message>
        <message id="TfrmOptions.chkHideExpiredSearch">
            <source>Hide expired entries from the search results</source>
            <translation>Ocultar las entradas caducadas en los resultados</translation>
        </message>
        <message id="TfrmOptions.lblGlobalFontName">
            <source>Font name:</source>
            <translation>Fuente:</translation>
        </message>
        <message id="TfrmOptions.STR_7">
            <source>Others can see your passwords when you open the main window!</source>
            <translation>¡Otros pueden ver sus contraseñas cuando abre la ventana principal!</translation>
        </message>
        <message id="TfrmOptions.gbServer">
            <source>Enterprise Server:</source>
            <translation>Servidor Enterprise:</translation>
        </message>
        <message id="TfrmOptions.gbSSL">
            <source>SSL/TLS Settings</source>
            <translation>Configuración SSL/TLS</translation>
        </message>
        <message id="TfrmOptions.chkReconnectAuto">
            <source>Automatically reconnect on network errors</source>
            <translation>Reconectar automáticamente tras errores de red</translation>
        </message>
        <message id="TfrmOptions.lblReconnectIntreval">
            <source>Reconnect interval (sec):</source>
            <translation>Intervalo de reconexión (s):</translation>
        </message>
        <message id="TfrmOptions.lblReconnectAttempts">
            <source>Reconnect attempts:</source>
            <translation>Intentos de reconexión:</translation>
        </message>
        <message id="TfrmOptions.lblServerIPV">
            <source>Internet Protocol version:</source>
            <translation>Versión del protocolo de Internet:</translation>
        </message>
        <message id="TfrmOptions.IDS_IPV0">
            <source>Auto</source>
            <translation>Automático</translation>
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
            <translation>Modo de autenticación predeterminado:</translation>
        </message>
        <message id="TfrmOptions.IDS_SignIn0">
            <source>Integrated Windows Authentication (SSO)</source>
            <translation>Autenticación integrada de Windows (SSO)</translation>
        </message>
        <message id="TfrmOptions.IDS_SignIn1">
            <source>Sign in with user name and password</source>
            <translation>Iniciar sesión con usuario y contraseña</translation>
        </message>
        <message id="TfrmOptions.IDS_SignIn2">
            <source>Azure AD Authentication</source>
            <translation>Autenticación de Azure AD</translation>
        </message>
        <message id="TfrmOptions.chkUseSSL">
            <source>Use SSL/TLS connection to Norvane Enterprise Server</source>
            <translation>Usar conexión SSL/TLS con Norvane Enterprise Server</translation>
        </message>
        <message id="TfrmOptions.chkSSLVerifyPeer">
            <source>Verify Server Certificate</source>
            <translation>Verificar el certificado del servidor</translation>
        </message>
        <message id="TfrmOptions.gbBrowsers">
            <source>Internet browsers:</source>
            <translation>Navegadores de Internet:</translation>
        </message>
        <message id="TfrmOptions.gbAddOns">
            <source>Browser add-ons:</source>
            <translation>Complementos del navegador:</translation>
        </message>
        <message id="TfrmOptions.gbAddOnsOnline">
            <source>Add-ons online:</source>
            <translation>Complementos en línea:</translation>
        </message>
        <message id="TfrmOptions.lblBrowser1">
            <source>Default browser (F5):</source>
            <translation>Navegador predeterminado (F5):</translation>
        </message>
        <message id="TfrmOptions.btnSelectPrimaryBrowser">
            <source>Custom browsers...</source>
            <translation>Navegadores personalizados...</translation>
        </message>
        <message id="TfrmOptions.chkAddonFill">
            <source>Auto-fill web forms using add-ons</source>
            <translation>Rellenar formularios web con los complementos</translation>
        </message>
        <message id="TfrmOptions.chkAddonSuggest">
            <source>Add new passwords from web browsers</source>
            <translation>Añadir contraseñas nuevas desde los navegadores</translation>
        </message>
        <message id="TfrmOptions.chkAddonSelectTopbar">
            <source>Automatically select passwords in top bar</source>
            <translation>Seleccionar contraseñas en la barra superior</translation>
        </message>
        <message id="TfrmOptions.chkWarnSimilarPasswords">
            <source>Warn about identical entries for different URLs</source>
            <translation>Avisar de entradas idénticas para URL distintas</translation>
        </message>
        <message id="TfrmOptions.lblWebSocketPort">
            <source>WebSockets port:</source>
            <translation>Puerto de WebSockets:</translation>
        </message>
        <message id="TfrmOptions.chkUseAddOnPassword">
            <source>Protect access with a password</source>
            <translation>Proteger el acceso con una contraseña</translation>
        </message>
        <message id="TfrmOptions.btnChnageAddOnPassword">
            <source>Change password</source>
            <translation>Cambiar la contraseña</translation>
        </message>
        <message id="TfrmOptions.btnResetAddOnPassword">
            <source>Reset password</source>
            <translation>Restablecer la contraseña</translation>
        </message>
        <message id="TfrmOptions.IDS_717">
            <source>Are you sure you want to reset the password for incoming connections?</source>
            <translation>¿Seguro que desea restablecer la contraseña de las conexiones entrantes?</translation>
        </message>
        <message id="TfrmOptions.lblFirefox">
            <source>Mozilla Firefox - Norvane Extension</source>
            <translation>Mozilla Firefox - Extensión de Norvane</translation>
        </message>
        <message id="TfrmOptions.lblChrome">
            <source>Google Chrome - Norvane Extension</source>
            <translation>Google Chrome - Extensión de Norvane</translation>
        </message>
        <message id="TfrmOptions.lblEdge">
            <source>Microsoft Edge - Norvane Extension</source>
            <translation>Microsoft Edge - Extensión de Norvane</translation>
        </message>
        <message id="TfrmOptions.gbWarnings">
            <source>Select warnings to be displayed:</source>
            <translation>Seleccione las advertencias que se mostrarán:</translation>
        </message>
        <message id="TfrmOptions.btnCheckAll">
            <source>Check All</source>
            <translation>Marcar todo</translation>
        </message>
        <message id="TfrmOptions.btnUncheckAll">
            <source>Uncheck All</source>
            <translation>Desmarcar todo</translation>
        </message>
        <message id="TfrmOptions.gbProgramStart">
            <source>Program Start:</source>
            <translation>Inicio del programa:</translation>
        </message>
        <message id="TfrmOptions.gbUserInterface">
            <source>User interface:</source>
            <translation>Interfaz de usuario:</translation>
        </message>
        <message id="TfrmOptions.gbUpdate">
            <source> Update settings: </source>
            <translation> Configuración de actualizaciones: </translation>
        </message>
        <message id="TfrmOptions.lblStartState">
            <source>Start mode:</source>
            <translation>Modo de inicio:</translation>
        </message>
        <message id="TfrmOptions.ckbStartLocked">
            <source>Start in locked mode</source>
            <translation>Iniciar en modo bloqueado</translation>
        </message>
        <message id="TfrmOptions.ckbLaunchStartup">
            <source>Launch application at session start</source>
            <translation>Iniciar el programa al iniciar la sesión</translation>
        </message>
        <message id="TfrmOptions.chkStartDelay">
            <source>Delay start for:</source>
            <translation>Retrasar el inicio:</translation>
        </message>
        <message id="TfrmOptions.lblStartDelayFormat">
            <source>%d seconds</source>
            <translation>%d segundos</translation>
        </message>
        <message id="TfrmOptions.chkUseLastFileAtStart">
            <source>Open last used database at program start</source>
            <translation>Abrir la última base de datos al iniciar el programa</translation>
        </message>
        <message id="TfrmOptions.chkStoreMRU">
            <source>Store lists of used databases and key files</source>
            <translation>Guardar las listas de bases de datos y archivos de clave usados</translation>
        </message>
        <message id="TfrmOptions.lblLanguage">
            <source>Language:</source>
            <translation>Idioma:</translation>
        </message>
        <message id="TfrmOptions.lblTheme">
            <source>Theme:</source>
            <translation>Tema:</translation>
        </message>
        <message id="TfrmOptions.lblColorIcons">
            <source>Icons:</source>
            <translation>Iconos:</translation>
        </message>
        <message id="TfrmOptions.lblUpdateMode">
            <source>Automatic updates:</source>
            <translation>Actualizaciones automáticas:</translation>
        </message>
        <message id="TfrmOptions.lblUpdateInterval">
            <source>Interval (days):</source>
            <translation>Intervalo (días):</translation>
        </message>
        <message id="TfrmOptions.IDS_StartState0">
            <source>Normal window</source>
            <translation>Ventana normal</translation>
        </message>
        <message id="TfrmOptions.IDS_StartState1">
            <source>Minimized</source>
            <translation>Minimizada</translation>
        </message>
        <message id="TfrmOptions.IDS_StartState2">
            <source>Top bar</source>
            <translation>Barra superior</translation>
        </message>
        <message id="TfrmOptions.IDS_StartState3">
            <source>Remember last state</source>
            <translation>Recordar el último estado</translation>
        </message>
        <message id="TfrmOptions.IDS_Icons0">
            <source>Monochrome</source>
            <translation>Monocromos</translation>
        </message>
        <message id="TfrmOptions.IDS_Icons1">
            <source>Colored</source>
            <translation>En color</translation>
        </message>
        <message id="TfrmOptions.IDS_Update0">
            <source>Download updates and prompt to install</source>
            <translation>Descargar actualizaciones y ofrecer la instalación</translation>
        </message>
        <message id="TfrmOptions.IDS_Update1">
            <source>Notify when updates are available</source>
            <translation>Avisar cuando haya actualizaciones</translation>
        </message>
        <message id="TfrmOptions.IDS_Update2">
            <source>Do not check for updates automatically</source>
            <translation>No buscar actualizaciones automáticamente</translation>
        </message>
        <message id="TfrmOptions.gbAutoComplete">
            <source>Auto-complete:</source>
            <translation>Autocompletar:</translation>
        </message>
        <message id="TfrmOptions.gbDblClick">
            <source>Double-click actions:</source>
            <translation>Acciones de doble clic:</translation>
        </message>
        <message id="TfrmOptions.gbMinimize">
            <source>Minimize program:</source>
            <translation>Minimizar el programa:</translation>
        </message>
        <message id="TfrmOptions.gbLock">
            <source>Close database and lock program: </source>
            <translation>Cerrar la base de datos y bloquear el programa: </translation>
        </message>
        <message id="TfrmOptions.gbIncrementalSearch">
            <source>Incremental search:</source>
            <translation>Búsqueda incremental:</translation>
        </message>
        <message id="TfrmOptions.ckbOpenWeb">
            <source>Open the password's URL first</source>
            <translation>Abrir primero la URL de la contraseña</translation>
        </message>
        <message id="TfrmOptions.lblAutoCompletePos">
            <source>Window position:</source>
            <translation>Posición de la ventana:</translation>
        </message>
        <message id="TfrmOptions.IDS_Pos0">
            <source>Bottom left</source>
            <translation>Abajo a la izquierda</translation>
        </message>
        <message id="TfrmOptions.IDS_Pos1">
            <source>Bottom right</source>
            <translation>Abajo a la derecha</translation>
        </message>
        <message id="TfrmOptions.IDS_Pos2">
            <source>Top right</source>
            <translation>Arriba a la derecha</translation>
        </message>
        <message id="TfrmOptions.IDS_Pos3">
            <source>Top left</source>
            <translation>Arriba a la izquierda</translation>
        </message>
        <message id="TfrmOptions.ID_DELAY">
            <source>Auto-complete delay: %d msec</source>
            <translation>Retraso de autocompletar: %d ms</translation>
        </message>
        <message id="TfrmOptions.lblDblClickAction1">
            <source>Action #1:</source>
            <translation>Acción n.º 1:</translation>
        </message>
        <message id="TfrmOptions.lblDblClickAction2">
            <source>Action #2:</source>
            <translation>Acción n.º 2:</translation>
        </message>
        <message id="TfrmOptions.IDS_Action0">
            <source>&lt;No Action&gt;</source>
            <translation>&lt;Ninguna acción&gt;</translation>
        </message>
        <message id="TfrmOptions.IDS_Action1">
            <source>Modify password</source>
            <translation>Modificar la contraseña</translation>
        </message>
        <message id="TfrmOptions.IDS_Action2">
            <source>Start auto-complete</source>
            <translation>Iniciar autocompletar</translation>
        </message>
        <message id="TfrmOptions.IDS_Action3">
            <source>Open associated URL/file</source>
            <translation>Abrir la URL/el archivo asociado</translation>
        </message>
        <message id="TfrmOptions.IDS_Action4">
            <source>Switch to top bar</source>
            <translation>Cambiar a la barra superior</translation>
        </message>
        <message id="TfrmOptions.IDS_Action5">
            <source>Copy user name</source>
            <translation>Copiar el nombre de usuario</translation>
        </message>
        <message id="TfrmOptions.IDS_Action6">
            <source>Copy password</source>
            <translation>Copiar la contraseña</translation>
        </message>
        <message id="TfrmOptions.IDS_Action7">
            <source>Copy URL</source>
            <translation>Copiar la URL</translation>
        </message>
        <message id="TfrmOptions.CheckBoxAutoMinimize">
            <source>Automatically minimize when the program is inactive for:</source>
            <translation>Minimizar automáticamente si el programa está inactivo durante:</translation>
        </message>
        <message id="TfrmOptions.ckbCloseAsMinimize">
            <source>Minimize when the Close button is clicked</source>
            <translation>Minimizar al pulsar el botón Cerrar</translation>
        </message>
        <message id="TfrmOptions.chkMinimizeToTray">
            <source>Minimize to System Tray</source>
            <translation>Minimizar a la bandeja del sistema</translation>
        </message>
        <message id="TfrmOptions.CheckBoxIdleMinimize">
            <source>When the computer is idle for:</source>
            <translation>Cuando el equipo está inactivo durante:</translation>
        </message>
        <message id="TfrmOptions.chkSessionChangeMinimize">
            <source>When the current user (session) changes</source>
            <translation>Cuando cambia el usuario actual (sesión)</translation>
        </message>
        <message id="TfrmOptions.chkSuspendMinimize">
            <source>When the computer enters standby/hibernate mode</source>
            <translation>Cuando el equipo entra en suspensión/hibernación</translation>
        </message>
        <message id="TfrmOptions.CheckBoxAMLock">
            <source>When the program is auto-minimized</source>
            <translation>Cuando el programa se minimiza automáticamente</translation>
        </message>
        <message id="TfrmOptions.ckbAutoLockOnMinimize">
            <source>Always when the program is minimized</source>
            <translation>Siempre que el programa se minimice</translation>
        </message>
        <message id="TfrmOptions.chkDepthLimitedSearch">
            <source>Use depth-limited search in folder view (levels):</source>
            <translation>Búsqueda limitada en profundidad en las carpetas (niveles):</translation>
        </message>
        <message id="TfrmOptions.gbHotkeys">
            <source>System-wide hotkeys:</source>
            <translation>Teclas rápidas globales:</translation>
        </message>
        <message id="TfrmOptions.lblGlobalHotKey">
            <source>Restore/Minimize:</source>
            <translation>Restaurar/Minimizar:</translation>
        </message>
        <message id="TfrmOptions.lblGlobalTopbar">
            <source>Top bar/Minimize:</source>
            <translation>Barra superior/Minimizar:</translation>
        </message>
        <message id="TfrmOptions.lblGlobalUser">
            <source>Insert user name:</source>
            <translation>Insertar el nombre de usuario:</translation>
        </message>
        <message id="TfrmOptions.lblGlobalPass">
            <source>Insert password:</source>
            <translation>Insertar la contraseña:</translation>
        </message>
        <message id="TfrmOptions.lblGlobalAuto">
            <source>Auto completion:</source>
            <translation>Autocompletar:</translation>
        </message>
        <message id="TfrmOptions.IDS_HotKeyHint">
            <source>To change the hot key, press a combination of keystrokes</source>
            <translation>Pulse una combinación de teclas para cambiar la tecla rápida</translation>
        </message>
        <message id="TfrmOptions.IDS_Clear">
            <source>Clear</source>
            <translation>Borrar</translation>
        </message>
        <message id="TfrmOptions.gbEditing">
            <source>Editing:</source>
            <translation>Edición:</translation>
        </message>
        <message id="TfrmOptions.gbAnalyzer">
            <source>Password Analyzer:</source>
            <translation>Análisis de contraseñas:</translation>
        </message>
        <message id="TfrmOptions.chkCheckExpired">
            <source>Show warning for expired entries</source>
            <translation>Avisar de las entradas caducadas</translation>
        </message>
        <message id="TfrmOptions.lblDaysToWarn">
            <source>Days to warn before expiration:</source>
            <translation>Días de aviso antes de caducar:</translation>
        </message>
        <message id="TfrmOptions.lblExpiration">
            <source>Default expiration period for entries:</source>
            <translation>Periodo de caducidad predeterminado:</translation>
        </message>
        <message id="TfrmOptions.IDS_Expiry0">
            <source>&lt;Never&gt;</source>
            <translation>&lt;Nunca&gt;</translation>
        </message>
        <message id="TfrmOptions.IDS_Expiry1">
            <source>1 Day</source>
            <translation>1 día</translation>
        </message>
        <message id="TfrmOptions.IDS_Expiry2">
            <source>5 Days</source>
            <translation>5 días</translation>
        </message>
        <message id="TfrmOptions.IDS_Expiry3">
            <source>1 Week</source>
            <translation>1 semana</translation>
        </message>
        <message id="TfrmOptions.IDS_Expiry4">
            <source>2 Weeks</source>
            <translation>2 semanas</translation>
        </message>
        <message id="TfrmOptions.IDS_Expiry5">
            <source>1 Month</source>
            <translation>1 mes</translation>
        </message>
        <message id="TfrmOptions.IDS_Expiry6">
            <source>3 Months</source>
            <translation>3 meses</translation>
        </message>
        <message id="TfrmOptions.IDS_Expiry7">
            <source>6 Months</source>
            <translation>6 meses</translation>
        </message>
        <message id="TfrmOptions.IDS_Expiry8">
            <source>1 Year</source>
            <translation>1 año</translation>
        </message>
        <message id="TfrmOptions.lblAutoComplete">
            <source>Default auto-complete method:</source>
            <translation>Método de autocompletar predeterminado:</translation>
        </message>
        <message id="TfrmOptions.IDS_ACM0">
            <source>Clipboard I - Paste with Shift+Ins</source>
            <translation>Portapapeles I - Pegar con Mayús+Insert</translation>
        </message>
        <message id="TfrmOptions.IDS_ACM1">
            <source>Clipboard II - Paste with Ctrl+V</source>
            <translation>Portapapeles II - Pegar con Ctrl+V</translation>
        </message>
        <message id="TfrmOptions.IDS_ACM2">
            <source>Keyboard input simulation</source>
            <translation>Simulación de pulsaciones de teclado</translation>
        </message>
        <message id="TfrmOptions.IDS_ACM3">
            <source>Multi-Channel Obfuscation</source>
            <translation>Ofuscación multicanal</translation>
        </message>
        <message id="TfrmOptions.IDS_ACM4">
            <source>Windows Messaging I</source>
            <translation>Mensajes de ventana I</translation>
        </message>
        <message id="TfrmOptions.lblDefaultSequence">
            <source>Default auto-complete sequence:</source>
            <translation>Secuencia de autocompletar predeterminada:</translation>
        </message>
        <message id="TfrmOptions.btnCompose">
            <source>...</source>
            <translation>...</translation>
        </message>
        <message id="TfrmOptions.rbDefaultSpeed">
            <source>Default </source>
            <translation>Predeterminado </translation>
        </message>
        <message id="TfrmOptions.rbCustomSpeed">
            <source>Custom</source>
            <translation>Personalizado</translation>
        </message>
        <message id="TfrmOptions.lblNumberOfCPU">
            <source>Number of workstations:</source>
            <translation>Número de estaciones de trabajo:</translation>
        </message>
        <message id="TfrmOptions.lblCalcPerSec">
            <source>Calculations per Second:</source>
            <translation>Cálculos por segundo:</translation>
        </message>
        <message id="TfrmOptions.lblPC_Speed">
            <source>Estimated calculations per seconds:</source>
            <translation>Cálculos por segundo estimados:</translation>
        </message>
        <message id="TfrmOptions.gbDirectories">
            <source>Working directories:</source>
            <translation>Carpetas de trabajo:</translation>
        </message>
        <message id="TfrmOptions.gbRemote">
            <source>Remote databases / Databases from Enterprise Server:</source>
            <translation>Bases de datos remotas / del servidor Enterprise:</translation>
        </message>
        <message id="TfrmOptions.gbSaveBackup">
            <source>Save and backup</source>
            <translation>Guardado y copia de seguridad</translation>
        </message>
        <message id="TfrmOptions.lblPasswordsDir">
            <source>Databases:</source>
            <translation>Bases de datos:</translation>
        </message>
        <message id="TfrmOptions.lblBackupDir">
            <source>Backups:</source>
            <translation>Copias de seguridad:</translation>
        </message>
        <message id="TfrmOptions.chkAutoDeleteISFile">
            <source>Remote database: Automatically delete local copy when closing</source>
            <translation>Base remota: eliminar la copia local al cerrar</translation>
        </message>
        <message id="TfrmOptions.chkStoreServerFile">
            <source>Database from Enterprise Server: Save local copy</source>
            <translation>Base del servidor Enterprise: guardar una copia local</translation>
        </message>
        <message id="TfrmOptions.chkAutoSyncServerFiles">
            <source>Auto synchronize all offline server files on connect</source>
            <translation>Sincronizar los archivos del servidor sin conexión al conectar</translation>
        </message>
        <message id="TfrmOptions.chkAutoSave">
            <source>Auto save database on every change</source>
            <translation>Guardar la base de datos con cada cambio</translation>
        </message>
        <message id="TfrmOptions.chkBackupOpen">
            <source>Create a backup copy on database opening</source>
            <translation>Crear una copia de seguridad al abrir la base</translation>
        </message>
        <message id="TfrmOptions.chkBackupOnSave">
            <source>Create a backup copy on database saving</source>
            <translation>Crear una copia de seguridad al guardar la base</translation>
        </message>
        <message id="TfrmOptions.lblNumberOfBackups">
            <source>Number of stored backup copies:</source>
            <translation>Número de copias de seguridad guardadas:</translation>
        </message>
        <message id="TfrmOptions.gbClipboard">
            <source>Clipboard:</source>
            <translation>Portapapeles:</translation>
        </message>
        <message id="TfrmOptions.chkDelFromClip">
            <source>Delete password from clipboard after:</source>
            <translation>Borrar la contraseña del portapapeles tras:</translation>
        </message>
        <message id="TfrmOptions.chkActivateCMA">
            <source>Hide clipboard changes from external viewers</source>
            <translation>Ocultar los cambios del portapapeles a visores externos</translation>
        </message>
    </context>
    <context>
        <name>TfrmPartialPassword</name>
        <message id="TfrmPartialPassword.Caption">
            <source>Partial Password Builder</source>
            <translation>Generador de contraseña parcial</translation>
        </message>
        <message id="TfrmPartialPassword.lblMainInstruction">
            <source>Select the required characters and then click Copy to Clipboard or drag the Partial Password to the target.</source>
            <translation>Seleccione los caracteres solicitados y haga clic en Copiar al portapapeles o arrastre la contraseña parcial al destino.</translation>
        </message>
        <message id="TfrmPartialPassword.lblPosition">
            <source>Position:</source>
            <translation>Posición:</translation>
        </message>
        <message id="TfrmPartialPassword.lblSelect">
            <source>Select:</source>
            <translation>Elegir:</translation>
        </message>
        <message id="TfrmPartialPassword.lblPassword">
            <source>Password:</source>
            <translation>Contraseña:</translation>
        </message>
        <message id="TfrmPartialPassword.Label4">
            <source>Partial Password:</source>
            <translation>Contraseña parcial:</translation>
        </message>
        <message id="TfrmPartialPassword.chkHide">
            <source>Hide Password</source>
            <translation>Ocultar contraseña</translation>
        </message>
        <message id="TfrmPartialPassword.chkTopMost">
            <source>Always on Top</source>
            <translation>Siempre visible</translation>
        </message>
        <message id="TfrmPartialPassword.btnOK">
            <source>Copy to Clipboard</source>
            <translation>Copiar al portapapeles</translation>
        </message>
        <message id="TfrmPartialPassword.btnClose">
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
    </context>
    <context>
        <name>TfrmPassMain</name>
        <message id="TfrmPassMain.IDS_181">
            <source>User name</source>
            <translation>Nombre de usuario</translation>
        </message>
        <message id="TfrmPassMain.IDS_43">
            <source>WebSocket server on port %d could not start. Error:</source>
            <translation>No se pudo iniciar el servidor WebSocket en el puerto %d. Error:</translation>
        </message>
        <message id="TfrmPassMain.IDS_277">
            <source>An incoming connection from %s was blocked.</source>
            <translation>Se ha bloqueado una conexión entrante de %s.</translation>
        </message>
        <message id="TfrmPassMain.IDS_733">
            <source>Error creating item on server.</source>
            <translation>Error al crear el elemento en el servidor.</translation>
        </message>
        <message id="TfrmPassMain.IDS_166">
            <source>Error locking item on server.</source>
            <translation>Error al bloquear el elemento en el servidor.</translation>
        </message>
        <message id="TfrmPassMain.IDS_167">
            <source>Error updating item on server.</source>
            <translation>Error al actualizar el elemento en el servidor.</translation>
        </message>
        <message id="TfrmPassMain.IDS_49">
            <source>Do not show this warning again.</source>
            <translation>No volver a mostrar esta advertencia.</translation>
        </message>
        <message id="TfrmPassMain.IDS_749">
            <source>Shortcut to %s</source>
            <translation>Acceso directo a %s</translation>
        </message>
        <message id="TfrmPassMain.IDS_751">
            <source>Open &quot;%s&quot; with %s.</source>
            <translation>Abrir &quot;%s&quot; con %s.</translation>
        </message>
        <message id="TfrmPassMain.txtDesktopFiles">
            <source>Desktop entries (*.desktop)</source>
            <translation>Entradas de escritorio (*.desktop)</translation>
        </message>
        <message id="TfrmPassMain.IDS_886">
            <source>Edit Categories</source>
            <translation>Editar categorías</translation>
        </message>
        <message id="TfrmPassMain.txtCategoriesRefused">
            <source>The server refused these category changes:</source>
            <translation>El servidor ha rechazado estos cambios de categorías:</translation>
        </message>
        <message id="TfrmPassMain.IDS_923">
            <source>Recycle Bin</source>
            <translation>Papelera</translation>
        </message>
        <message id="TfrmPassMain.IDS_742">
            <source>Favorites</source>
            <translation>Favoritos</translation>
        </message>
        <message id="TfrmPassMain.IDS_SearchResults">
            <source>Search Results</source>
            <translation>Resultados de búsqueda</translation>
        </message>
        <message id="TfrmPassMain.IDS_39">
            <source>Types</source>
            <translation>Tipos</translation>
        </message>
        <message id="TfrmPassMain.IDS_887">
            <source>Categories</source>
            <translation>Categorías</translation>
        </message>
        <message id="TfrmPassMain.IDS_ABOUT">
            <source>About %s</source>
            <translation>Acerca de %s</translation>
        </message>
        <message id="TfrmPassMain.IDS_HILFE">
            <source>help.chm</source>
            <translation>ayuda.chm</translation>
        </message>
        <message id="TfrmPassMain.tbMain1">
            <source>New</source>
            <translation>Nuevo</translation>
        </message>
        <message id="TfrmPassMain.strSAttachment">
            <source>Attachment</source>
            <translation>Archivo adjunto</translation>
        </message>
        <message id="TfrmPassMain.strSAttachments">
            <source>Attachments</source>
            <translation>Archivos adjuntos</translation>
        </message>
        <message id="TfrmPassMain.strSErrorOpening">
            <source>Error opening &quot;%s&quot;:%s</source>
            <translation>Error al abrir &quot;%s&quot;:%s</translation>
        </message>
        <message id="TfrmPassMain.strSHigh">
            <source>High</source>
            <translation>Alta</translation>
        </message>
        <message id="TfrmPassMain.strSMedium">
            <source>Medium</source>
            <translation>Media</translation>
        </message>
        <message id="TfrmPassMain.strSLow">
            <source>Low</source>
            <translation>Baja</translation>
        </message>
        <message id="TfrmPassMain.strSExpired">
            <source>Expired</source>
            <translation>Caducado</translation>
        </message>
        <message id="TfrmPassMain.strSDescription">
            <source>Description:</source>
            <translation>Descripción:</translation>
        </message>
        <message id="TfrmPassMain.strSMyPasswords">
            <source>My Passwords</source>
            <translation>Mis contraseñas</translation>
        </message>
        <message id="TfrmPassMain.IDS_CouldNotDeleteObjects">
            <source>Could not delete one or more objects. Error:</source>
            <translation>No se pudieron eliminar uno o varios objetos. Error:</translation>
        </message>
        <message id="TfrmPassMain.IDS_93">
            <source>This generates new passwords for the selected entries. Are you sure you want to continue?</source>
            <translation>Se generarán nuevas contraseñas para las entradas seleccionadas. ¿Seguro que desea continuar?</translation>
        </message>
        <message id="TfrmPassMain.IDS_1a">
            <source>Error locking the item.</source>
            <translation>Error al bloquear el elemento.</translation>
        </message>
        <message id="TfrmPassMain.IDS_72">
            <source>The &quot;Document&quot; entry type requires the PSWE format (version 10.5 or higher).</source>
            <translation>El tipo de entrada &quot;Documento&quot; requiere el formato PSWE (versión 10.5 o superior).</translation>
        </message>
        <message id="TfrmPassMain.IDS_72b">
            <source>Do you want to convert your file to PSWE database?</source>
            <translation>¿Desea convertir su archivo en una base de datos PSWE?</translation>
        </message>
        <message id="TfrmPassMain.IDS_72A">
            <source>The database &quot;%s&quot; has been successfully converted.</source>
            <translation>La base de datos &quot;%s&quot; se ha convertido correctamente.</translation>
        </message>
        <message id="TfrmPassMain.IDS_91">
            <source>Revoke access rights</source>
            <translation>Revocar derechos de acceso</translation>
        </message>
        <message id="TfrmPassMain.IDS_92">
            <source>Are you sure you want to stop access of other Norvane Server users to the selected entries?</source>
            <translation>¿Seguro que desea retirar a los demás usuarios de Norvane Server el acceso a las entradas seleccionadas?</translation>
        </message>
        <message id="TfrmPassMain.txtAccessRevoked">
            <source>The access rights of the selected entries were revoked.</source>
            <translation>Se han revocado los derechos de acceso de las entradas seleccionadas.</translation>
        </message>
        <message id="TfrmPassMain.IDS_GP">
            <source>Total: %d Folders; %d Entries</source>
            <translation>Total: %d carpetas; %d entradas</translation>
        </message>
        <message id="TfrmPassMain.txtSelected">
            <source>%d item(s) selected</source>
            <translation>%d elemento(s) seleccionado(s)</translation>
        </message>
        <message id="TfrmPassMain.IDS_NewGroup">
            <source>New Folder</source>
            <translation>Nueva carpeta</translation>
        </message>
        <message id="TfrmPassMain.txtDoYouDelete">
            <source>Do you want to delete the selected folder?</source>
            <translation>¿Desea eliminar la carpeta seleccionada?</translation>
        </message>
        <message id="TfrmPassMain.txtDoYouDelete2">
            <source>The folder &quot;%s&quot; is not empty and contains %d subitems. Are you sure you want to delete it?</source>
            <translation>La carpeta &quot;%s&quot; no está vacía y contiene %d elementos. ¿Seguro que desea eliminarla?</translation>
        </message>
        <message id="TfrmPassMain.IDS_926">
            <source>Are you sure you want to delete permanently these %d items?</source>
            <translation>¿Seguro que desea eliminar definitivamente estos %d elementos?</translation>
        </message>
        <message id="TfrmPassMain.txtDoYouMove">
            <source>The folder &quot;%s&quot; is not empty and contains %d subitems. Are you sure you want to move it?</source>
            <translation>La carpeta &quot;%s&quot; no está vacía y contiene %d elementos. ¿Seguro que desea moverla?</translation>
        </message>
        <message id="TfrmPassMain.txtDoYouMove2">
            <source>The folders are not empty and contain %d subitems. Are you sure you want to move them?</source>
            <translation>Las carpetas no están vacías y contienen %d elementos. ¿Seguro que desea moverlas?</translation>
        </message>
        <message id="TfrmPassMain.IDS_NoX11">
            <source>Typing into other windows and the global hotkeys need an X11 session. They are not available in this session.</source>
            <translation>Escribir en otras ventanas y los atajos de teclado globales requieren una sesión X11. No están disponibles en esta sesión.</translation>
        </message>
        <message id="TfrmPassMain.IDS_OpenWith">
            <source>Open URL with %s</source>
            <translation>Abrir URL con %s</translation>
        </message>
        <message id="TfrmPassMain.AddOns1">
            <source>Add-Ons</source>
            <translation>Complementos</translation>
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
            <translation> - Desconectado</translation>
        </message>
        <message id="TfrmPassMain.ID_BeginnerMode">
            <source>Beginner Mode</source>
            <translation>Modo principiante</translation>
        </message>
        <message id="TfrmPassMain.IDS_773">
            <source>Preparing for first start. Please wait...</source>
            <translation>Preparando el primer inicio. Espere, por favor...</translation>
        </message>
        <message id="TfrmPassMain.txtAutomationTaken">
            <source>Another program uses the automation name of Norvane 16. Add-ons and other programs cannot reach this instance.</source>
            <translation>Otro programa usa el nombre de automatización de Norvane 16. Los complementos y otros programas no pueden llegar a esta instancia.</translation>
        </message>
        <message id="TfrmPassMain.IDS_286">
            <source>You are still running the program in the Beginner Mode. Would you like to switch to the Expert Mode and get access to additional features?</source>
            <translation>Todavía está usando el programa en el modo principiante. ¿Desea cambiar al modo experto y acceder a funciones adicionales?</translation>
        </message>
        <message id="TfrmPassMain.IDS_56">
            <source>We need your help:</source>
            <translation>Necesitamos su ayuda:</translation>
        </message>
        <message id="TfrmPassMain.IDS_57">
            <source>Please take 5 minutes to complete our survey.</source>
            <translation>Dedique 5 minutos a completar nuestra encuesta.</translation>
        </message>
        <message id="TfrmPassMain.IDS_58">
            <source>Take survey</source>
            <translation>Hacer la encuesta</translation>
        </message>
        <message id="TfrmPassMain.IDS_59">
            <source>Remind me later</source>
            <translation>Recordármelo más tarde</translation>
        </message>
        <message id="TfrmPassMain.IDS_60">
            <source>Do not ask again</source>
            <translation>No volver a preguntar</translation>
        </message>
        <message id="TfrmPassMain.ID_DirError">
            <source>Directory %s does not exist!</source>
            <translation>¡El directorio %s no existe!</translation>
        </message>
        <message id="TfrmPassMain.ID_NoBackup">
            <source>Could not create backup file!</source>
            <translation>¡No se pudo crear el archivo de copia de seguridad!</translation>
        </message>
        <message id="TfrmPassMain.txtBackup">
            <source>Backup file created.</source>
            <translation>Archivo de copia de seguridad creado.</translation>
        </message>
        <message id="TfrmPassMain.ID_PassInDic">
            <source>The entered password contains a substring &quot;%s&quot; which could be used in a dictionary attack. It is recommended not to use common words and their combinations in passwords.</source>
            <translation>La contraseña introducida contiene la subcadena &quot;%s&quot;, que podría usarse en un ataque de diccionario. Se recomienda no usar palabras comunes ni sus combinaciones en las contraseñas.</translation>
        </message>
        <message id="TfrmPassMain.POL_NotComply">
            <source>The password does not comply with the Password Policy. </source>
            <translation>La contraseña no cumple la política de contraseñas. </translation>
        </message>
        <message id="TfrmPassMain.POL_TooShort">
            <source>The password entered is too short. Please use at least %d characters.</source>
            <translation>La contraseña introducida es demasiado corta. Use al menos %d caracteres.</translation>
        </message>
        <message id="TfrmPassMain.POL_DoesNotComply">
            <source>Please make sure it includes at least %d of the following %d groups of characters:</source>
            <translation>Asegúrese de que incluya al menos %d de los siguientes %d grupos de caracteres:</translation>
        </message>
        <message id="TfrmPassMain.POL_FewCaps">
            <source> - UPPERCASE letters (A, B, C, ...)</source>
            <translation> - Letras MAYÚSCULAS (A, B, C, ...)</translation>
        </message>
        <message id="TfrmPassMain.POL_FewSmalls">
            <source> - Lowercase letters (a, b, c, ...)</source>
            <translation> - Letras minúsculas (a, b, c, ...)</translation>
        </message>
        <message id="TfrmPassMain.POL_FewDigits">
            <source> - Numerals (1, 2, 3, ...)</source>
            <translation> - Números (1, 2, 3, ...)</translation>
        </message>
        <message id="TfrmPassMain.POL_FewSymbols">
            <source> - Special symbols (&amp;, !, #, ...)</source>
            <translation> - Símbolos especiales (&amp;, !, #, ...)</translation>
        </message>
        <message id="TfrmPassMain.POL_Continue">
            <source>Are you sure you want to continue?</source>
            <translation>¿Seguro que desea continuar?</translation>
        </message>
        <message id="TfrmPassMain.acAdd">
            <source>Add</source>
            <translation>Añadir</translation>
        </message>
        <message id="TfrmPassMain.acAddGroup">
            <source>New</source>
            <translation>Nuevo</translation>
        </message>
        <message id="TfrmPassMain.acModify">
            <source>Properties</source>
            <translation>Propiedades</translation>
        </message>
        <message id="TfrmPassMain.acDelete">
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message id="TfrmPassMain.acRenameGroup">
            <source>Rename</source>
            <translation>Cambiar nombre</translation>
        </message>
        <message id="TfrmPassMain.acDeleteGroup">
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message id="TfrmPassMain.acGroupProps">
            <source>Properties</source>
            <translation>Propiedades</translation>
        </message>
        <message id="TfrmPassMain.acPrintPassword">
            <source>Print</source>
            <translation>Imprimir</translation>
        </message>
        <message id="TfrmPassMain.acChangeType">
            <source>Change type</source>
            <translation>Cambiar tipo</translation>
        </message>
        <message id="TfrmPassMain.acImportList">
            <source>Import</source>
            <translation>Importar</translation>
        </message>
        <message id="TfrmPassMain.acExportList">
            <source>Export</source>
            <translation>Exportar</translation>
        </message>
        <message id="TfrmPassMain.acPrintList">
            <source>Print</source>
            <translation>Imprimir</translation>
        </message>
        <message id="TfrmPassMain.acPaste">
            <source>Paste</source>
            <translation>Pegar</translation>
        </message>
        <message id="TfrmPassMain.acCopy">
            <source>Copy</source>
            <translation>Copiar</translation>
        </message>
        <message id="TfrmPassMain.acCut">
            <source>Cut</source>
            <translation>Cortar</translation>
        </message>
        <message id="TfrmPassMain.acDuplicate">
            <source>Duplicate</source>
            <translation>Duplicar</translation>
        </message>
        <message id="TfrmPassMain.acSelectAll">
            <source>Select all</source>
            <translation>Seleccionar todo</translation>
        </message>
        <message id="TfrmPassMain.acRegeneratePassword">
            <source>Regenerate password</source>
            <translation>Regenerar contraseña</translation>
        </message>
        <message id="TfrmPassMain.acCopyUserToClip">
            <source>User name</source>
            <translation>Nombre de usuario</translation>
        </message>
        <message id="TfrmPassMain.acCopyPassToClip">
            <source>Password</source>
            <translation>Contraseña</translation>
        </message>
        <message id="TfrmPassMain.acCopyURLToClip">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmPassMain.acOpenURL">
            <source>Open URL</source>
            <translation>Abrir URL</translation>
        </message>
        <message id="TfrmPassMain.acCreateShellLink">
            <source>Create Shell link</source>
            <translation>Crear acceso directo</translation>
        </message>
        <message id="TfrmPassMain.acAutoCompletion">
            <source>Auto completion</source>
            <translation>Autocompletar</translation>
        </message>
        <message id="TfrmPassMain.acPartialPassword">
            <source>Partial password</source>
            <translation>Contraseña parcial</translation>
        </message>
        <message id="TfrmPassMain.acProtectedLogin">
            <source>Protected Sign-On</source>
            <translation>Inicio de sesión protegido</translation>
        </message>
        <message id="TfrmPassMain.acCopyTAN">
            <source>Copy TAN to Clipboard</source>
            <translation>Copiar TAN al portapapeles</translation>
        </message>
        <message id="TfrmPassMain.acEditTAN">
            <source>Edit active TAN</source>
            <translation>Editar TAN activo</translation>
        </message>
        <message id="TfrmPassMain.acMarkTANasUsed">
            <source>Mark active TAN as used</source>
            <translation>Marcar TAN activo como usado</translation>
        </message>
        <message id="TfrmPassMain.acGrantAccess">
            <source>Grant access</source>
            <translation>Conceder acceso</translation>
        </message>
        <message id="TfrmPassMain.acAnalyzePasswords">
            <source>Analyze</source>
            <translation>Analizar</translation>
        </message>
        <message id="TfrmPassMain.acChangeListAccessKey">
            <source>Change authentication</source>
            <translation>Cambiar autenticación</translation>
        </message>
        <message id="TfrmPassMain.acSynchronize">
            <source>Synchronize databases</source>
            <translation>Sincronizar bases de datos</translation>
        </message>
        <message id="TfrmPassMain.acRestoreFromBin">
            <source>Restore</source>
            <translation>Restaurar</translation>
        </message>
        <message id="TfrmPassMain.acRestoreAll">
            <source>Restore all</source>
            <translation>Restaurar todo</translation>
        </message>
        <message id="TfrmPassMain.acEmptyRecyleBin">
            <source>Empty recycle bin</source>
            <translation>Vaciar papelera</translation>
        </message>
        <message id="TfrmPassMain.acAddToFavorites">
            <source>Add to Favorites</source>
            <translation>Añadir a favoritos</translation>
        </message>
        <message id="TfrmPassMain.acRemoveFromFavorites">
            <source>Remove from Favorites</source>
            <translation>Quitar de favoritos</translation>
        </message>
        <message id="TfrmPassMain.acFavoritesMoveUp">
            <source>Move up</source>
            <translation>Subir</translation>
        </message>
        <message id="TfrmPassMain.acFavoritesMoveDown">
            <source>Move down</source>
            <translation>Bajar</translation>
        </message>
        <message id="TfrmPassMain.acSortFavAscending">
            <source>Ascending</source>
            <translation>Ascendente</translation>
        </message>
        <message id="TfrmPassMain.acSortFavDescending">
            <source>Descending</source>
            <translation>Descendente</translation>
        </message>
        <message id="TfrmPassMain.acMoveUp">
            <source>Move up</source>
            <translation>Subir</translation>
        </message>
        <message id="TfrmPassMain.acMoveDown">
            <source>Move down</source>
            <translation>Bajar</translation>
        </message>
        <message id="TfrmPassMain.acTopBar">
            <source>Top Bar</source>
            <translation>Barra superior</translation>
        </message>
        <message id="TfrmPassMain.acSharedEntries">
            <source>Shared entries</source>
            <translation>Entradas compartidas</translation>
        </message>
        <message id="TfrmPassMain.miCustomFields">
            <source>Custom fields</source>
            <translation>Campos personalizados</translation>
        </message>
        <message id="TfrmPassMain.miActiveTAN">
            <source>Active TAN (%s)</source>
            <translation>TAN activo (%s)</translation>
        </message>
        <message id="TfrmPassMain.txtNoTAN">
            <source>N/A</source>
            <translation>N/D</translation>
        </message>
        <message id="TfrmPassMain.acBackup">
            <source>Backup</source>
            <translation>Copia de seguridad</translation>
        </message>
        <message id="TfrmPassMain.acRemoteBackup">
            <source>Remote backup</source>
            <translation>Copia de seguridad remota</translation>
        </message>
        <message id="TfrmPassMain.acDeleteComplete">
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message id="TfrmPassMain.acRevokeAccess">
            <source>Revoke access</source>
            <translation>Revocar acceso</translation>
        </message>
        <message id="TfrmPassMain.acExpertMode">
            <source>Expert mode</source>
            <translation>Modo experto</translation>
        </message>
        <message id="TfrmPassMain.acBeginnerMode">
            <source>Beginner mode</source>
            <translation>Modo principiante</translation>
        </message>
        <message id="TfrmPassMain.acCustomMode">
            <source>Custom mode</source>
            <translation>Modo personalizado</translation>
        </message>
        <message id="TfrmPassMain.acEditCustomMode">
            <source>Edit custom mode...</source>
            <translation>Editar modo personalizado...</translation>
        </message>
        <message id="TfrmPassMain.btnMode">
            <source>Mode</source>
            <translation>Modo</translation>
        </message>
        <message id="TfrmPassMain.miPassword">
            <source>Password</source>
            <translation>Contraseña</translation>
        </message>
        <message id="TfrmPassMain.miFolder">
            <source>Folder</source>
            <translation>Carpeta</translation>
        </message>
        <message id="TfrmPassMain.miSort">
            <source>Sort</source>
            <translation>Ordenar</translation>
        </message>
        <message id="TfrmPassMain.miTools">
            <source>Tools</source>
            <translation>Herramientas</translation>
        </message>
        <message id="TfrmPassMain.acLock">
            <source>Lock</source>
            <translation>Bloquear</translation>
        </message>
        <message id="TfrmPassMain.acUnlock">
            <source>Unlock</source>
            <translation>Desbloquear</translation>
        </message>
        <message id="TfrmPassMain.acRestore">
            <source>Restore</source>
            <translation>Restaurar</translation>
        </message>
        <message id="TfrmPassMain.acMinimize">
            <source>Minimize</source>
            <translation>Minimizar</translation>
        </message>
        <message id="TfrmPassMain.acExit">
            <source>Exit</source>
            <translation>Salir</translation>
        </message>
        <message id="TfrmPassMain.txtLocked">
            <source> - Locked</source>
            <translation> - Bloqueado</translation>
        </message>
        <message id="TfrmPassMain.acOptions">
            <source>Options</source>
            <translation>Opciones</translation>
        </message>
        <message id="TfrmPassMain.acHelpContents">
            <source>Contents</source>
            <translation>Contenido</translation>
        </message>
        <message id="TfrmPassMain.acUpdateManager">
            <source>Search for updates</source>
            <translation>Buscar actualizaciones</translation>
        </message>
        <message id="TfrmPassMain.acOpenServerFile">
            <source>Open file</source>
            <translation>Abrir archivo</translation>
        </message>
        <message id="TfrmPassMain.acOpenServerFile.Hint">
            <source>Open Database</source>
            <translation>Abrir base de datos</translation>
        </message>
        <message id="TfrmPassMain.txtOpenServerFileHint">
            <source>Opens the selected database on Server</source>
            <translation>Abre la base de datos seleccionada en el servidor</translation>
        </message>
        <message id="TfrmPassMain.acServerRefresh">
            <source>Refresh</source>
            <translation>Actualizar</translation>
        </message>
        <message id="TfrmPassMain.acPrintFolder">
            <source>Print</source>
            <translation>Imprimir</translation>
        </message>
        <message id="TfrmPassMain.acGlobalFields">
            <source>Global custom fields</source>
            <translation>Campos personalizados globales</translation>
        </message>
        <message id="TfrmPassMain.acFileProperties">
            <source>Database Properties</source>
            <translation>Propiedades de la base de datos</translation>
        </message>
        <message id="TfrmPassMain.acRecycleBinSettings">
            <source>Settings</source>
            <translation>Configuración</translation>
        </message>
        <message id="TfrmPassMain.acCheckOldPasswords">
            <source>Clean-up</source>
            <translation>Limpieza</translation>
        </message>
        <message id="TfrmPassMain.acSearchDuplicates">
            <source>Search for duplicates</source>
            <translation>Buscar duplicados</translation>
        </message>
        <message id="TfrmPassMain.acSearchAndReplace">
            <source>Search and Replace</source>
            <translation>Buscar y reemplazar</translation>
        </message>
        <message id="TfrmPassMain.acGeneratePassword">
            <source>Generate password</source>
            <translation>Generar contraseña</translation>
        </message>
        <message id="TfrmPassMain.acAutoSequences">
            <source>Auto-complete sequences</source>
            <translation>Secuencias de autocompletar</translation>
        </message>
        <message id="TfrmPassMain.acInternetServers">
            <source>Internet servers</source>
            <translation>Servidores de Internet</translation>
        </message>
        <message id="TfrmPassMain.acConfigDirectory">
            <source>Settings directory</source>
            <translation>Carpeta de configuración</translation>
        </message>
        <message id="TfrmPassMain.acFeedback">
            <source>Feedback</source>
            <translation>Comentarios</translation>
        </message>
        <message id="TfrmPassMain.acTutorial">
            <source>Tutorial</source>
            <translation>Tutorial</translation>
        </message>
        <message id="TfrmPassMain.acInstallUSB">
            <source>USB Installation</source>
            <translation>Instalación USB</translation>
        </message>
        <message id="TfrmPassMain.acEncryptExternal">
            <source>Encrypt external files</source>
            <translation>Cifrar archivos externos</translation>
        </message>
        <message id="TfrmPassMain.acDecryptExternal">
            <source>Decrypt external files</source>
            <translation>Descifrar archivos externos</translation>
        </message>
        <message id="TfrmPassMain.acEraseExternal">
            <source>Erase external files</source>
            <translation>Borrar archivos externos</translation>
        </message>
        <message id="TfrmPassMain.IDS_359">
            <source>Unable to download remote file!</source>
            <translation>¡No se puede descargar el archivo remoto!</translation>
        </message>
        <message id="TfrmPassMain.txtServerError">
            <source>Server response:</source>
            <translation>Respuesta del servidor:</translation>
        </message>
        <message id="TfrmPassMain.IDS_133">
            <source>Offline databases cannot be synchronized in this way.</source>
            <translation>Las bases de datos sin conexión no se pueden sincronizar de esta forma.</translation>
        </message>
        <message id="TfrmPassMain.IDS_608">
            <source>Cannot synchronize the same files.</source>
            <translation>No se pueden sincronizar los mismos archivos.</translation>
        </message>
        <message id="TfrmPassMain.txtAllFiles">
            <source>All Files (*)</source>
            <translation>Todos los archivos (*)</translation>
        </message>
        <message id="TfrmPassMain.txtEncryptedFiles">
            <source>Norvane encrypted files (*.pwde *.pwdz)</source>
            <translation>Archivos cifrados de Norvane (*.pwde *.pwdz)</translation>
        </message>
        <message id="TfrmPassMain.acSaveList">
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message id="TfrmPassMain.acSaveListAs">
            <source>Save as...</source>
            <translation>Guardar como...</translation>
        </message>
        <message id="TfrmPassMain.SaveDialog.Title">
            <source>Save Database as</source>
            <translation>Guardar base de datos como</translation>
        </message>
        <message id="TfrmPassMain.ID_FILTER_PSWE">
            <source>PSWE Database|*.pswe</source>
            <translation>Base de datos PSWE|*.pswe</translation>
        </message>
        <message id="TfrmPassMain.ID_FILTER_PSWD">
            <source>PSWD Database|*.pswd</source>
            <translation>Base de datos PSWD|*.pswd</translation>
        </message>
        <message id="TfrmPassMain.ID_FILTER_PSWX">
            <source>Portable databases [deprecated]|*.pswx</source>
            <translation>Bases de datos portátiles [obsoleto]|*.pswx</translation>
        </message>
        <message id="TfrmPassMain.ID_FILTER_ALL">
            <source>All Files (*.*)|*.*</source>
            <translation>Todos los archivos (*.*)|*.*</translation>
        </message>
        <message id="TfrmPassMain.IDS_CannotSave">
            <source>Cannot save file &quot;%s&quot;.</source>
            <translation>No se puede guardar el archivo &quot;%s&quot;.</translation>
        </message>
        <message id="TfrmPassMain.ID_ExpiredPWD">
            <source>%d of your entries have expired or will expire soon. Click here to review them.</source>
            <translation>%d de sus entradas han caducado o caducarán pronto. Haga clic aquí para revisarlas.</translation>
        </message>
        <message id="TfrmPassMain.txtUploadUnavailable">
            <source>Uploading to this kind of location is not available in this version.</source>
            <translation>La subida a este tipo de ubicación no está disponible en esta versión.</translation>
        </message>
        <message id="TfrmPassMain.acSupport">
            <source>Online support</source>
            <translation>Soporte en línea</translation>
        </message>
        <message id="TfrmPassMain.acNVOnline">
            <source>Home page</source>
            <translation>Página de inicio</translation>
        </message>
        <message id="TfrmPassMain.txtReadOnly">
            <source>[Read Only]</source>
            <translation>[Solo lectura]</translation>
        </message>
        <message id="TfrmPassMain.ID_CustomMode">
            <source>Custom Mode</source>
            <translation>Modo personalizado</translation>
        </message>
        <message id="TfrmPassMain.ID_ExpertMode">
            <source>Expert Mode</source>
            <translation>Modo experto</translation>
        </message>
        <message id="TfrmPassMain.acUpGroup">
            <source>Up one level</source>
            <translation>Subir un nivel</translation>
        </message>
        <message id="TfrmPassMain.acBackGroup">
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
        <message id="TfrmPassMain.acForwardGroup">
            <source>Forward</source>
            <translation>Adelante</translation>
        </message>
        <message id="TfrmPassMain.acExpandAll">
            <source>Expand</source>
            <translation>Expandir</translation>
        </message>
        <message id="TfrmPassMain.acCollapseAll">
            <source>Collapse</source>
            <translation>Contraer</translation>
        </message>
        <message id="TfrmPassMain.miSortGroup">
            <source>Sort by</source>
            <translation>Ordenar por</translation>
        </message>
        <message id="TfrmPassMain.acSortGroupNone">
            <source>Custom order</source>
            <translation>Orden personalizado</translation>
        </message>
        <message id="TfrmPassMain.acSortGroupName">
            <source>Name</source>
            <translation>Nombre</translation>
        </message>
        <message id="TfrmPassMain.acSortGroupCategory">
            <source>Category</source>
            <translation>Categoría</translation>
        </message>
        <message id="TfrmPassMain.acSortGroupAsc">
            <source>Ascending</source>
            <translation>Ascendente</translation>
        </message>
        <message id="TfrmPassMain.acSortGroupDesc">
            <source>Descending</source>
            <translation>Descendente</translation>
        </message>
        <message id="TfrmPassMain.acFavorites">
            <source>Favorites</source>
            <translation>Favoritos</translation>
        </message>
        <message id="TfrmPassMain.acEditCategories">
            <source>Edit Categories...</source>
            <translation>Editar categorías...</translation>
        </message>
        <message id="TfrmPassMain.acOpenPath">
            <source>Open containing folder</source>
            <translation>Abrir carpeta contenedora</translation>
        </message>
        <message id="TfrmPassMain.acByImportance">
            <source>Importance</source>
            <translation>Importancia</translation>
        </message>
        <message id="TfrmPassMain.acByDescription">
            <source>Description</source>
            <translation>Descripción</translation>
        </message>
        <message id="TfrmPassMain.acByNumber">
            <source>Custom sort</source>
            <translation>Orden personalizado</translation>
        </message>
        <message id="TfrmPassMain.acByURL">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmPassMain.acByUsername">
            <source>Username</source>
            <translation>Usuario</translation>
        </message>
        <message id="TfrmPassMain.acByPassword">
            <source>Password</source>
            <translation>Contraseña</translation>
        </message>
        <message id="TfrmPassMain.acByType">
            <source>Type</source>
            <translation>Tipo</translation>
        </message>
        <message id="TfrmPassMain.acByModified">
            <source>Modified</source>
            <translation>Modificado</translation>
        </message>
        <message id="TfrmPassMain.acByExpiring">
            <source>Expiry date</source>
            <translation>Fecha de caducidad</translation>
        </message>
        <message id="TfrmPassMain.acByCategory">
            <source>Category</source>
            <translation>Categoría</translation>
        </message>
        <message id="TfrmPassMain.acByComment">
            <source>Comments</source>
            <translation>Comentarios</translation>
        </message>
        <message id="TfrmPassMain.acByAccessed">
            <source>Last accessed</source>
            <translation>Último acceso</translation>
        </message>
        <message id="TfrmPassMain.acSortAsc">
            <source>Ascending</source>
            <translation>Ascendente</translation>
        </message>
        <message id="TfrmPassMain.acSortDesc">
            <source>Descending</source>
            <translation>Descendente</translation>
        </message>
        <message id="TfrmPassMain.acGroupNone">
            <source>No grouping</source>
            <translation>Sin agrupar</translation>
        </message>
        <message id="TfrmPassMain.acGroupType">
            <source>Group by type</source>
            <translation>Agrupar por tipo</translation>
        </message>
        <message id="TfrmPassMain.acGroupCategory">
            <source>Group by category</source>
            <translation>Agrupar por categoría</translation>
        </message>
        <message id="TfrmPassMain.btnRestoreMainWindow">
            <source>Main Window</source>
            <translation>Ventana principal</translation>
        </message>
        <message id="TfrmPassMain.pmiClose">
            <source>Exit</source>
            <translation>Salir</translation>
        </message>
        <message id="TfrmPassMain.btnCloseNotify.Hint">
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message id="TfrmPassMain.edtSearch.TextHint">
            <source>Search entry</source>
            <translation>Buscar entrada</translation>
        </message>
        <message id="TfrmPassMain.acSearch">
            <source>Search</source>
            <translation>Buscar</translation>
        </message>
        <message id="TfrmPassMain.acExitSearch">
            <source>Exit Search</source>
            <translation>Salir de la búsqueda</translation>
        </message>
        <message id="TfrmPassMain.acFolderSearch">
            <source>Search</source>
            <translation>Buscar</translation>
        </message>
        <message id="TfrmPassMain.acSearchAdvanced">
            <source>Advanced Search</source>
            <translation>Búsqueda avanzada</translation>
        </message>
        <message id="TfrmPassMain.acStartSearch">
            <source>Start Search</source>
            <translation>Iniciar búsqueda</translation>
        </message>
        <message id="TfrmPassMain.miAddEntry2">
            <source>New</source>
            <translation>Nuevo</translation>
        </message>
        <message id="TfrmPassMain.miTANs2">
            <source>TAN</source>
            <translation>TAN</translation>
        </message>
        <message id="TfrmPassMain.miCustomfields2">
            <source>Custom fields</source>
            <translation>Campos personalizados</translation>
        </message>
        <message id="TfrmPassMain.miOpenURL2">
            <source>Open URL with</source>
            <translation>Abrir URL con</translation>
        </message>
        <message id="TfrmPassMain.miSort2">
            <source>Sort by</source>
            <translation>Ordenar por</translation>
        </message>
        <message id="TfrmPassMain.miGrouping2">
            <source>Group by</source>
            <translation>Agrupar por</translation>
        </message>
        <message id="TfrmPassMain.IDS_78">
            <source>Active TAN (%s)</source>
            <translation>TAN activo (%s)</translation>
        </message>
        <message id="TfrmPassMain.IDS_79">
            <source>Copy TAN %s to clipboard</source>
            <translation>Copiar TAN %s al portapapeles</translation>
        </message>
        <message id="TfrmPassMain.IDS_80">
            <source>Edit TAN %s</source>
            <translation>Editar TAN %s</translation>
        </message>
        <message id="TfrmPassMain.IDS_81">
            <source>Mark TAN %s as used</source>
            <translation>Marcar TAN %s como usado</translation>
        </message>
        <message id="TfrmPassMain.txtTANItem">
            <source>TAN #%s</source>
            <translation>TAN n.º %s</translation>
        </message>
        <message id="TfrmPassMain.miFile">
            <source>&amp;File</source>
            <translation>&amp;Archivo</translation>
        </message>
        <message id="TfrmPassMain.acNewList">
            <source>&amp;New...</source>
            <translation>&amp;Nuevo...</translation>
        </message>
        <message id="TfrmPassMain.acOpenList">
            <source>&amp;Open...</source>
            <translation>&amp;Abrir...</translation>
        </message>
        <message id="TfrmPassMain.acClose">
            <source>&amp;Close</source>
            <translation>&amp;Cerrar</translation>
        </message>
        <message id="TfrmPassMain.acRefresh">
            <source>&amp;Refresh</source>
            <translation>&amp;Actualizar</translation>
        </message>
        <message id="TfrmPassMain.miReopen">
            <source>Open &amp;recent</source>
            <translation>Abrir &amp;reciente</translation>
        </message>
        <message id="TfrmPassMain.txtNolistExists">
            <source>This database does not exist! Would you like to create a database with this name?</source>
            <translation>¡Esta base de datos no existe! ¿Desea crear una base de datos con este nombre?</translation>
        </message>
        <message id="TfrmPassMain.txtSaveCurrentList">
            <source>Do you want to save the changes?</source>
            <translation>¿Desea guardar los cambios?</translation>
        </message>
        <message id="TfrmPassMain.IDS_SAVE">
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message id="TfrmPassMain.IDS_NOTSAVE">
            <source>Do not save</source>
            <translation>No guardar</translation>
        </message>
        <message id="TfrmPassMain.IDS_755">
            <source>File not found.</source>
            <translation>Archivo no encontrado.</translation>
        </message>
        <message id="TfrmPassMain.IDS_756">
            <source>The file &quot;%s&quot; was removed or currently unavailable. Do you want to select another file or delete the link?</source>
            <translation>El archivo &quot;%s&quot; se ha eliminado o no está disponible en este momento. ¿Desea seleccionar otro archivo o eliminar el vínculo?</translation>
        </message>
        <message id="TfrmPassMain.IDS_753">
            <source>Select</source>
            <translation>Seleccionar</translation>
        </message>
        <message id="TfrmPassMain.IDS_75">
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message id="TfrmPassMain.IDS_USB">
            <source>USB storage device</source>
            <translation>Dispositivo de almacenamiento USB</translation>
        </message>
        <message id="TfrmPassMain.IDS_Internet">
            <source>Internet Server</source>
            <translation>Servidor de Internet</translation>
        </message>
        <message id="TfrmPassMain.IDS_PWDServer">
            <source>Enterprise Server</source>
            <translation>Enterprise Server</translation>
        </message>
        <message id="TfrmPassMain.IDS_Local">
            <source>Local system</source>
            <translation>Sistema local</translation>
        </message>
        <message id="TfrmPassMain.txtNoDatabase">
            <source>&lt;No Database&gt;</source>
            <translation>&lt;Ninguna base de datos&gt;</translation>
        </message>
        <message id="TfrmPassMain.txtEntryCount">
            <source>%d entries</source>
            <translation>%d entradas</translation>
        </message>
        <message id="TfrmPassMain.txtNotAvailable">
            <source>Databases at this location (%s) cannot be opened in this version. Nothing has been changed.</source>
            <translation>Las bases de datos de esta ubicación (%s) no se pueden abrir en esta versión. No se ha modificado nada.</translation>
        </message>
        <message id="TfrmPassMain.txtInvalidFileFormat2">
            <source>Error reading the database. The file was saved with a higher version of software or an error occurred during saving the file. Please run the Update Manager to make sure you are using the most current version of software.</source>
            <translation>Error al leer la base de datos. El archivo se guardó con una versión más reciente del software o se produjo un error al guardarlo. Ejecute el Administrador de actualizaciones para asegurarse de que utiliza la versión más reciente del software.</translation>
        </message>
        <message id="TfrmPassMain.txtDamagedReadOnly">
            <source>The database &quot;%s&quot; is damaged: the file ends before its last element closes, so entries may be missing. It has been opened read-only and will not be saved over. Use Save as to keep what could be read in a new file.</source>
            <translation>La base de datos &quot;%s&quot; está dañada: el archivo termina antes de que se cierre su último elemento, por lo que pueden faltar entradas. Se ha abierto en modo de solo lectura y no se sobrescribirá. Use Guardar como para conservar lo que se pudo leer en un archivo nuevo.</translation>
        </message>
        <message id="TfrmPassMain.miView">
            <source>View</source>
            <translation>Ver</translation>
        </message>
        <message id="TfrmPassMain.acShowGroups">
            <source>Navigation Area</source>
            <translation>Área de navegación</translation>
        </message>
        <message id="TfrmPassMain.acShowDetails">
            <source>Details</source>
            <translation>Detalles</translation>
        </message>
        <message id="TfrmPassMain.acShowServerFiles">
            <source>Databases on Server</source>
            <translation>Bases de datos en el servidor</translation>
        </message>
        <message id="TfrmPassMain.acShowStatusbar">
            <source>Statusbar</source>
            <translation>Barra de estado</translation>
        </message>
        <message id="TfrmPassMain.acShowToolbar">
            <source>Toolbar</source>
            <translation>Barra de herramientas</translation>
        </message>
        <message id="TfrmPassMain.acShowMainToolbar">
            <source>Main Toolbar</source>
            <translation>Barra de herramientas principal</translation>
        </message>
        <message id="TfrmPassMain.acShowCaptions">
            <source>Show captions</source>
            <translation>Mostrar etiquetas</translation>
        </message>
        <message id="TfrmPassMain.acSmallIcons">
            <source>Small icons</source>
            <translation>Iconos pequeños</translation>
        </message>
        <message id="TfrmPassMain.acMediumIcons">
            <source>Medium icons</source>
            <translation>Iconos medianos</translation>
        </message>
        <message id="TfrmPassMain.acLargeIcons">
            <source>Large icons</source>
            <translation>Iconos grandes</translation>
        </message>
        <message id="TfrmPassMain.acSmallMinibarIcons">
            <source>Small icons</source>
            <translation>Iconos pequeños</translation>
        </message>
        <message id="TfrmPassMain.acMediumMinibarIcons">
            <source>Medium icons</source>
            <translation>Iconos medianos</translation>
        </message>
        <message id="TfrmPassMain.acLargeMinibarIcons">
            <source>Large icons</source>
            <translation>Iconos grandes</translation>
        </message>
        <message id="TfrmPassMain.btnMaximize.Hint">
            <source>Maximize</source>
            <translation>Maximizar</translation>
        </message>
        <message id="TfrmPassMain.btnClose.Hint">
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message id="TfrmPassMain.strSUsername">
            <source>User name</source>
            <translation>Nombre de usuario</translation>
        </message>
        <message id="TfrmPassMain.strSPassword">
            <source>Password</source>
            <translation>Contraseña</translation>
        </message>
        <message id="TfrmPassMain.strSURL">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmPassMain.strSCategory">
            <source>Category:</source>
            <translation>Categoría:</translation>
        </message>
        <message id="TfrmPassMain.strSComments">
            <source>Comments:</source>
            <translation>Comentarios:</translation>
        </message>
        <message id="TfrmPassMain.strSImportance">
            <source>Importance:</source>
            <translation>Importancia:</translation>
        </message>
        <message id="TfrmPassMain.strSExpiryDate">
            <source>Expiry date:</source>
            <translation>Fecha de caducidad:</translation>
        </message>
        <message id="TfrmPassMain.strSLastModified">
            <source>Last modified:</source>
            <translation>Última modificación:</translation>
        </message>
        <message id="TfrmPassMain.strSTags">
            <source>Tags:</source>
            <translation>Etiquetas:</translation>
        </message>
        <message id="TfrmPassMain.strSAuthor">
            <source>Author:</source>
            <translation>Autor:</translation>
        </message>
        <message id="TfrmPassMain.strSGroup">
            <source>Folder</source>
            <translation>Carpeta</translation>
        </message>
        <message id="TfrmPassMain.txtPasswords">
            <source>Passwords</source>
            <translation>Contraseñas</translation>
        </message>
        <message id="TfrmPassMain.IDS_17">
            <source>Folders</source>
            <translation>Carpetas</translation>
        </message>
        <message id="TfrmPassMain.IDS_174">
            <source>Multiple elements selected</source>
            <translation>Varios elementos seleccionados</translation>
        </message>
        <message id="TfrmPassMain.txtItems">
            <source>%d items</source>
            <translation>%d elementos</translation>
        </message>
        <message id="TfrmPassMain.txtHiddenItems">
            <source>(%d hidden)</source>
            <translation>(%d ocultos)</translation>
        </message>
        <message id="TfrmPassMain.IDS_213">
            <source>Size</source>
            <translation>Tamaño</translation>
        </message>
        <message id="TfrmPassMain.IDS_172">
            <source>Copy to Clipboard</source>
            <translation>Copiar al portapapeles</translation>
        </message>
        <message id="TfrmPassMain.IDS_173">
            <source>Reveal</source>
            <translation>Mostrar</translation>
        </message>
        <message id="TfrmPassMain.acWordwrapComments">
            <source>Word wrap</source>
            <translation>Ajuste de línea</translation>
        </message>
        <message id="TfrmPassMain.strsClipPassword">
            <source>Password</source>
            <translation>Contraseña</translation>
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
            <translation>Texto</translation>
        </message>
        <message id="TfrmPassMain.vtEntries.Column1">
            <source>!</source>
            <translation>!</translation>
        </message>
        <message id="TfrmPassMain.vtEntries.Column2">
            <source>Description</source>
            <translation>Descripción</translation>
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
            <translation>Usuario</translation>
        </message>
        <message id="TfrmPassMain.vtEntries.Column6">
            <source>Password</source>
            <translation>Contraseña</translation>
        </message>
        <message id="TfrmPassMain.vtEntries.Column7">
            <source>Type</source>
            <translation>Tipo</translation>
        </message>
        <message id="TfrmPassMain.vtEntries.Column8">
            <source>Modified</source>
            <translation>Modificado</translation>
        </message>
        <message id="TfrmPassMain.vtEntries.Column9">
            <source>Expiry date</source>
            <translation>Fecha de caducidad</translation>
        </message>
        <message id="TfrmPassMain.vtEntries.Column10">
            <source>Category</source>
            <translation>Categoría</translation>
        </message>
        <message id="TfrmPassMain.vtEntries.Column11">
            <source>Comments</source>
            <translation>Comentarios</translation>
        </message>
        <message id="TfrmPassMain.vtEntries.Column12">
            <source>Last accessed</source>
            <translation>Último acceso</translation>
        </message>
        <message id="TfrmPassMain.IDS_18">
            <source>Location</source>
            <translation>Ubicación</translation>
        </message>
        <message id="TfrmPassMain.IDS_97">
            <source>Original location</source>
            <translation>Ubicación original</translation>
        </message>
        <message id="TfrmPassMain.IDS_770">
            <source>(No Category)</source>
            <translation>(Sin categoría)</translation>
        </message>
    </context>
    <context>
        <name>TfrmPassMainServer</name>
        <message id="TfrmPassMainServer.IDS_40">
            <source>The Norvane Enterprise Server administrator has deleted the database %s from server. Please close the database and reconnect to server in order to open another database.</source>
            <translation>El administrador de Norvane Enterprise Server ha eliminado la base de datos %s del servidor. Cierre la base de datos y vuelva a conectarse al servidor para abrir otra base de datos.</translation>
        </message>
    </context>
    <context>
        <name>TfrmPasswordFilePrompt</name>
        <message id="TfrmPasswordFilePrompt.lblServer">
            <source>Server address:</source>
            <translation>Dirección del servidor:</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.lblPort">
            <source>Port:</source>
            <translation>Puerto:</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.lblLogin">
            <source>User name:</source>
            <translation>Nombre de usuario:</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.lblOffline">
            <source>OFFLINE</source>
            <translation>SIN CONEXIÓN</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.lblAuthentication">
            <source>Authentication:</source>
            <translation>Autenticación:</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.atPasswordOnly">
            <source>Master password</source>
            <translation>Contraseña maestra</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.atPasswordAndExtKey">
            <source>Master password and key file</source>
            <translation>Contraseña maestra y archivo de clave</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.atExtKeyOnly">
            <source>Key file</source>
            <translation>Archivo de clave</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.atIntegrated">
            <source>Integrated Windows Authentication</source>
            <translation>Autenticación integrada de Windows</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.atAzure">
            <source>Azure AD Authentication</source>
            <translation>Autenticación de Azure AD</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.lblPassword">
            <source>Master password:</source>
            <translation>Contraseña maestra:</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.sbVirtualKbd.Hint">
            <source>Show/Hide the virtual keyboard</source>
            <translation>Mostrar/ocultar el teclado virtual</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.lblExtKeyFile">
            <source>Key file:</source>
            <translation>Archivo de clave:</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.OpenKeyDialog.Filter">
            <source>Key files (*.nvk)|*.nvk|All files (*.*)|*.*</source>
            <translation>Archivos de clave (*.nvk)|*.nvk|Todos los archivos (*.*)|*.*</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.lblDatabase">
            <source>Database:</source>
            <translation>Base de datos:</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.btnDBManager.Hint">
            <source>DB Manager</source>
            <translation>Administrador de BD</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.lblMemComments">
            <source>Comments:</source>
            <translation>Comentarios:</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.lblHint">
            <source>Forgot password? Click here to get a hint.</source>
            <translation>¿Olvidó la contraseña? Haga clic aquí para ver una pista.</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.txtBlock">
            <source>To prevent Brute-Force attacks the dialog box is disabled for %d sec.</source>
            <translation>Para evitar ataques de fuerza bruta, el cuadro de diálogo está desactivado durante %d s.</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.IDS_11">
            <source>Hide details</source>
            <translation>Ocultar detalles</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.IDS_12">
            <source>Show details</source>
            <translation>Mostrar detalles</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.btnOK">
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.btnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.txtInvalidFileFormat">
            <source>The file you are trying to open is not a valid database.</source>
            <translation>El archivo que intenta abrir no es una base de datos válida.</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.txtUnknownFormat">
            <source>Unknown format</source>
            <translation>Formato desconocido</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.ID_WrongPassOrExtFile">
            <source>The master password and/or key file are incorrect. Please check the authentication mode, password and selected key file.

Passwords are case-sensitive. Make sure CAPS LOCK is not on.</source>
            <translation>La contraseña maestra o el archivo de clave no son correctos. Compruebe el modo de autenticación, la contraseña y el archivo de clave seleccionado.

Las contraseñas distinguen mayúsculas y minúsculas. Asegúrese de que BLOQ MAYÚS no esté activado.</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.ID_NOHINT">
            <source>No hint available</source>
            <translation>No hay ninguna pista</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.IDS_25">
            <source>Password hint</source>
            <translation>Pista de la contraseña</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.txtNoWindowsSignIn">
            <source>This database is protected by the Windows account of its owner, and the account signed in here does not open it. Open it where its owner signs in. The database has not been changed.</source>
            <translation>Esta base de datos está protegida por la cuenta de Windows de su propietario, y la cuenta con la que se ha iniciado sesión aquí no la abre. Ábrala donde inicia sesión su propietario. La base de datos no se ha modificado.</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.txtNoAzureSignIn">
            <source>This database is protected by the Azure AD account of its owner. This program cannot sign in to Azure AD here, so the database cannot be opened. The database has not been changed.</source>
            <translation>Esta base de datos está protegida por la cuenta de Azure AD de su propietario. Este programa no puede iniciar sesión en Azure AD aquí, por lo que la base de datos no se puede abrir. La base de datos no se ha modificado.</translation>
        </message>
        <message id="TfrmPasswordFilePrompt.txtNoAzureAccount">
            <source>This database is protected by the Azure AD account of its owner, and the Azure AD account signed in here does not open it, or the sign-in did not succeed. The database has not been changed.</source>
            <translation>Esta base de datos está protegida por la cuenta de Azure AD de su propietario, y la cuenta de Azure AD con la que se ha iniciado sesión aquí no la abre, o no se pudo iniciar sesión. La base de datos no se ha modificado.</translation>
        </message>
    </context>
    <context>
        <name>TfrmPermission</name>
        <message id="TfrmPermission.Label1">
            <source>%s needs your permission to continue.</source>
            <translation>%s necesita su permiso para continuar.</translation>
        </message>
        <message id="TfrmPermission.IDS_0">
            <source>An attempt was made within a very short time to access multiple entries.</source>
            <translation>Se ha intentado acceder a varias entradas en muy poco tiempo.</translation>
        </message>
        <message id="TfrmPermission.IDS_1">
            <source>If it was you who accessed the entries, click</source>
            <translation>Si fue usted quien accedió a las entradas, haga clic en</translation>
        </message>
        <message id="TfrmPermission.IDS_2">
            <source>If you did not access the entries, please scan your computer for malware immediately!</source>
            <translation>Si no accedió a las entradas, ¡analice su equipo en busca de malware inmediatamente!</translation>
        </message>
        <message id="TfrmPermission.IDS_3">
            <source>The program %s (process %d) asks for the password of the entry &quot;%s&quot;.</source>
            <translation>El programa %s (proceso %d) solicita la contraseña de la entrada &quot;%s&quot;.</translation>
        </message>
        <message id="TfrmPermission.IDS_4">
            <source>An unknown program (process %d) asks for the password of the entry &quot;%s&quot;.</source>
            <translation>Un programa desconocido (proceso %d) solicita la contraseña de la entrada &quot;%s&quot;.</translation>
        </message>
        <message id="TfrmPermission.IDS_5">
            <source>If you started it and trust it, click</source>
            <translation>Si lo inició usted y confía en él, haga clic en</translation>
        </message>
        <message id="TfrmPermission.IDS_6">
            <source>If you did not, click Cancel and scan your computer for malware immediately!</source>
            <translation>Si no, haga clic en Cancelar y ¡analice su equipo en busca de malware inmediatamente!</translation>
        </message>
        <message id="TfrmPermission.IDS_7">
            <source>The entry &quot;%s&quot; is for pages that use https, but this page does not:
%s

Fill in its login anyway?</source>
            <translation>La entrada &quot;%s&quot; es para páginas que usan https, pero esta página no lo usa:
%s

¿Rellenar sus datos de acceso de todos modos?</translation>
        </message>
        <message id="TfrmPermission.lblPassword">
            <source>Extension password:</source>
            <translation>Contraseña de la extensión:</translation>
        </message>
        <message id="TfrmPermission.btnContinue">
            <source>Allow</source>
            <translation>Permitir</translation>
        </message>
        <message id="TfrmPermission.btnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>TfrmProgress</name>
        <message id="TfrmProgress.btnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message id="TfrmProgress.Label2">
            <source>Please wait...</source>
            <translation>Espere, por favor...</translation>
        </message>
    </context>
    <context>
        <name>TfrmProtectedLogin</name>
        <message id="TfrmProtectedLogin.Caption">
            <source>Protected Sign-On</source>
            <translation>Inicio de sesión protegido</translation>
        </message>
        <message id="TfrmProtectedLogin.lblMainInstruction">
            <source>Protected Sign-On</source>
            <translation>Inicio de sesión protegido</translation>
        </message>
        <message id="TfrmProtectedLogin.lblMessage">
            <source>Please wait...</source>
            <translation>Espere, por favor...</translation>
        </message>
        <message id="TfrmProtectedLogin.lblStatus">
            <source>Status</source>
            <translation>Estado</translation>
        </message>
        <message id="TfrmProtectedLogin.bbnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message id="TfrmProtectedLogin.IDS_57">
            <source>Could not open URL: &quot;%s&quot;. Error: %s</source>
            <translation>No se pudo abrir la URL: &quot;%s&quot;. Error: %s</translation>
        </message>
        <message id="TfrmProtectedLogin.txtOtherSite">
            <source>The page ended on another site (%s); the login was not filled in.</source>
            <translation>La página terminó en otro sitio (%s); no se rellenaron los datos de acceso.</translation>
        </message>
        <message id="TfrmProtectedLogin.txtCertificate">
            <source>The site's certificate is not trusted (%s).</source>
            <translation>El certificado del sitio no es de confianza (%s).</translation>
        </message>
        <message id="TfrmProtectedLogin.txtLoadFailed">
            <source>The page could not be loaded.</source>
            <translation>No se pudo cargar la página.</translation>
        </message>
        <message id="TfrmProtectedLogin.txtNoBrowser">
            <source>The embedded browser could not be started (%s).</source>
            <translation>No se pudo iniciar el navegador integrado (%s).</translation>
        </message>
    </context>
    <context>
        <name>TfrmPwdQualityDlg</name>
        <message id="TfrmPwdQualityDlg.Caption">
            <source>Password Analyzer</source>
            <translation>Analizador de contraseñas</translation>
        </message>
        <message id="TfrmPwdQualityDlg.lblHeading">
            <source>Analysis results</source>
            <translation>Resultados del análisis</translation>
        </message>
        <message id="TfrmPwdQualityDlg.lblAnalyzed">
            <source>%s has analyzed the current database and estimates the passwords as follows:</source>
            <translation>%s ha analizado la base de datos actual y valora las contraseñas así:</translation>
        </message>
        <message id="TfrmPwdQualityDlg.lblWait">
            <source>Please wait...</source>
            <translation>Espere...</translation>
        </message>
        <message id="TfrmPwdQualityDlg.btnEdit">
            <source>Edit</source>
            <translation>Editar</translation>
        </message>
        <message id="TfrmPwdQualityDlg.btnExport">
            <source>Export</source>
            <translation>Exportar</translation>
        </message>
        <message id="TfrmPwdQualityDlg.btnClose">
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message id="TfrmPwdQualityDlg.IDS_COL0">
            <source>!</source>
            <translation>!</translation>
        </message>
        <message id="TfrmPwdQualityDlg.IDS_COL1">
            <source>Description</source>
            <translation>Descripción</translation>
        </message>
        <message id="TfrmPwdQualityDlg.IDS_COL2">
            <source>Entropy</source>
            <translation>Entropía</translation>
        </message>
        <message id="TfrmPwdQualityDlg.IDS_COL3">
            <source>Dictionary similarity</source>
            <translation>Similitud con diccionario</translation>
        </message>
        <message id="TfrmPwdQualityDlg.IDS_COL4">
            <source>Quality</source>
            <translation>Calidad</translation>
        </message>
        <message id="TfrmPwdQualityDlg.IDS_COL5">
            <source>Time to crack</source>
            <translation>Tiempo para descifrar</translation>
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
            <translation>Generador de contraseñas</translation>
        </message>
        <message id="TfrmRandPass.tsStandard">
            <source>Standard</source>
            <translation>Estándar</translation>
        </message>
        <message id="TfrmRandPass.tsAdvanced">
            <source>Advanced</source>
            <translation>Avanzado</translation>
        </message>
        <message id="TfrmRandPass.chkLowercase">
            <source>Lowercase</source>
            <translation>Minúsculas</translation>
        </message>
        <message id="TfrmRandPass.chkUpperCase">
            <source>Uppercase</source>
            <translation>Mayúsculas</translation>
        </message>
        <message id="TfrmRandPass.chkBoxNumbers">
            <source>Numbers</source>
            <translation>Números</translation>
        </message>
        <message id="TfrmRandPass.chkSpecialChr">
            <source>Special</source>
            <translation>Especiales</translation>
        </message>
        <message id="TfrmRandPass.chkExcludeBad">
            <source>Exclude characters:</source>
            <translation>Excluir caracteres:</translation>
        </message>
        <message id="TfrmRandPass.lblLength">
            <source>Length:</source>
            <translation>Longitud:</translation>
        </message>
        <message id="TfrmRandPass.chkSP">
            <source>Password policy</source>
            <translation>Directiva de contraseñas</translation>
        </message>
        <message id="TfrmRandPass.lblGenerator">
            <source>Move the mouse over this area to generate random data:</source>
            <translation>Mueva el ratón sobre esta zona para generar datos aleatorios:</translation>
        </message>
        <message id="TfrmRandPass.edtPassword.Hint">
            <source>Password</source>
            <translation>Contraseña</translation>
        </message>
        <message id="TfrmRandPass.btnCopyToClipboard">
            <source>Copy</source>
            <translation>Copiar</translation>
        </message>
        <message id="TfrmRandPass.btnClear">
            <source>Clear</source>
            <translation>Borrar</translation>
        </message>
        <message id="TfrmRandPass.rbUseWeight">
            <source>Use following character types with relative frequencies:</source>
            <translation>Usar los siguientes tipos de caracteres con frecuencias relativas:</translation>
        </message>
        <message id="TfrmRandPass.rbUseOnly">
            <source>Use only following characters:</source>
            <translation>Usar solo los siguientes caracteres:</translation>
        </message>
        <message id="TfrmRandPass.chkLower">
            <source>Lowercase</source>
            <translation>Minúsculas</translation>
        </message>
        <message id="TfrmRandPass.chkUpper">
            <source>Uppercase</source>
            <translation>Mayúsculas</translation>
        </message>
        <message id="TfrmRandPass.chkNumbers">
            <source>Numbers</source>
            <translation>Números</translation>
        </message>
        <message id="TfrmRandPass.chkSpecial">
            <source>Special</source>
            <translation>Especiales</translation>
        </message>
        <message id="TfrmRandPass.chkAdditional">
            <source>Custom</source>
            <translation>Personalizados</translation>
        </message>
        <message id="TfrmRandPass.chkForceAll">
            <source>Use at least one character of each type selected above</source>
            <translation>Usar al menos un carácter de cada tipo elegido arriba</translation>
        </message>
        <message id="TfrmRandPass.chkNoConsequtive">
            <source>Exclude consecutive identical characters</source>
            <translation>Excluir caracteres idénticos consecutivos</translation>
        </message>
        <message id="TfrmRandPass.chkCheckDictionary">
            <source>Exclude strings from dictionaries</source>
            <translation>Excluir cadenas de los diccionarios</translation>
        </message>
        <message id="TfrmRandPass.lblLength2">
            <source>Password length:</source>
            <translation>Longitud de la contraseña:</translation>
        </message>
        <message id="TfrmRandPass.chkExclude2">
            <source>Exclude characters:</source>
            <translation>Excluir caracteres:</translation>
        </message>
        <message id="TfrmRandPass.lblTemplate">
            <source>Template:</source>
            <translation>Plantilla:</translation>
        </message>
        <message id="TfrmRandPass.btnDeleteTemplate">
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message id="TfrmRandPass.btnDeleteTemplate.Hint">
            <source>Delete selected template</source>
            <translation>Eliminar la plantilla elegida</translation>
        </message>
        <message id="TfrmRandPass.btnSaveTemplate">
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message id="TfrmRandPass.btnSaveTemplate.Hint">
            <source>Save current settings as template</source>
            <translation>Guardar la configuración actual como plantilla</translation>
        </message>
        <message id="TfrmRandPass.btnCopyToClipboard2">
            <source>Copy</source>
            <translation>Copiar</translation>
        </message>
        <message id="TfrmRandPass.btnGenerate">
            <source>Generate</source>
            <translation>Generar</translation>
        </message>
        <message id="TfrmRandPass.mnuRounds1">
            <source>1 round</source>
            <translation>1 ronda</translation>
        </message>
        <message id="TfrmRandPass.mnuRounds5">
            <source>5 rounds</source>
            <translation>5 rondas</translation>
        </message>
        <message id="TfrmRandPass.mnuRounds10">
            <source>10 rounds</source>
            <translation>10 rondas</translation>
        </message>
        <message id="TfrmRandPass.mnuRounds20">
            <source>20 rounds</source>
            <translation>20 rondas</translation>
        </message>
        <message id="TfrmRandPass.mnuRounds50">
            <source>50 rounds</source>
            <translation>50 rondas</translation>
        </message>
        <message id="TfrmRandPass.mnuRounds100">
            <source>100 rounds</source>
            <translation>100 rondas</translation>
        </message>
        <message id="TfrmRandPass.btnOk">
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message id="TfrmRandPass.btnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message id="TfrmRandPass.IDS_1">
            <source>No characters defined.</source>
            <translation>No se han definido caracteres.</translation>
        </message>
        <message id="TfrmRandPass.IDS_2">
            <source>Please define at least two different characters.</source>
            <translation>Defina al menos dos caracteres distintos.</translation>
        </message>
        <message id="TfrmRandPass.IDS_3">
            <source>Please define more characters.</source>
            <translation>Defina más caracteres.</translation>
        </message>
        <message id="TfrmRandPass.IDS_4">
            <source>Please select at least one character group.</source>
            <translation>Elija al menos un grupo de caracteres.</translation>
        </message>
        <message id="TfrmRandPass.IDS_5">
            <source>Are you sure you want to delete the selected template?</source>
            <translation>¿Seguro que desea eliminar la plantilla elegida?</translation>
        </message>
        <message id="TfrmRandPass.IDS_6">
            <source>Please change the password options.</source>
            <translation>Cambie las opciones de la contraseña.</translation>
        </message>
        <message id="TfrmRandPass.IDS_9">
            <source>Show</source>
            <translation>Mostrar</translation>
        </message>
        <message id="TfrmRandPass.IDS_10">
            <source>Hide</source>
            <translation>Ocultar</translation>
        </message>
        <message id="TfrmRandPass.IDS_12">
            <source>Could not generate password under the current conditions.</source>
            <translation>No se pudo generar una contraseña en las condiciones actuales.</translation>
        </message>
        <message id="TfrmRandPass.IDS_18">
            <source>Custom password settings</source>
            <translation>Configuración de contraseña personalizada</translation>
        </message>
        <message id="TfrmRandPass.IDS_19">
            <source>Default settings for new passwords</source>
            <translation>Configuración predeterminada para contraseñas nuevas</translation>
        </message>
        <message id="TfrmRandPass.IDS_20">
            <source>Deduce settings from the current password</source>
            <translation>Deducir la configuración de la contraseña actual</translation>
        </message>
        <message id="TfrmRandPass.IDS_COPY">
            <source>Copy to Clipboard</source>
            <translation>Copiar al portapapeles</translation>
        </message>
    </context>
    <context>
        <name>TfrmRatingPrompt</name>
        <message id="TfrmRatingPrompt.Label1">
            <source>Please help us to make Norvane better.</source>
            <translation>Ayúdenos a mejorar Norvane.</translation>
        </message>
        <message id="TfrmRatingPrompt.lblPrevent">
            <source>How likely are you to recommend Norvane to your friends and acquaintances?</source>
            <translation>¿Qué probabilidad hay de que recomiende Norvane a sus amigos y conocidos?</translation>
        </message>
        <message id="TfrmRatingPrompt.Label8">
            <source>Not likely</source>
            <translation>Poco probable</translation>
        </message>
        <message id="TfrmRatingPrompt.Label9">
            <source>Very likely</source>
            <translation>Muy probable</translation>
        </message>
        <message id="TfrmRatingPrompt.Label5">
            <source>Would you like to give us a review on these web sites?</source>
            <translation>¿Quiere valorarnos en alguno de estos sitios web?</translation>
        </message>
        <message id="TfrmRatingPrompt.Label7">
            <source>Would you be willing to tell us about possible improvements for Norvane?</source>
            <translation>¿Nos contaría qué podríamos mejorar en Norvane?</translation>
        </message>
        <message id="TfrmRatingPrompt.btnCapterra">
            <source>Review at Capterra</source>
            <translation>Reseña en Capterra</translation>
        </message>
        <message id="TfrmRatingPrompt.btnFirefox">
            <source>Firefox Add-Ons - Norvane Add-On</source>
            <translation>Complementos de Firefox - complemento Norvane</translation>
        </message>
        <message id="TfrmRatingPrompt.btnChrome">
            <source>Chrome Web Store - Norvane Extension</source>
            <translation>Chrome Web Store - extensión Norvane</translation>
        </message>
        <message id="TfrmRatingPrompt.btnEdge">
            <source>Microsoft Edge Add-Ons - Norvane Extension</source>
            <translation>Complementos de Microsoft Edge - extensión Norvane</translation>
        </message>
        <message id="TfrmRatingPrompt.btnTrustpilot">
            <source>Trustpilot Reviews</source>
            <translation>Reseñas en Trustpilot</translation>
        </message>
        <message id="TfrmRatingPrompt.btnSupport">
            <source>Orlimet Support Center: Norvane</source>
            <translation>Centro de soporte de Orlimet: Norvane</translation>
        </message>
        <message id="TfrmRatingPrompt.btnBack">
            <source>&lt; &amp;Back</source>
            <translation>&lt; &amp;Atrás</translation>
        </message>
        <message id="TfrmRatingPrompt.btnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message id="TfrmRatingPrompt.IDS_7">
            <source>&amp;Next &gt;</source>
            <translation>&amp;Siguiente &gt;</translation>
        </message>
        <message id="TfrmRatingPrompt.IDS_5">
            <source>&amp;Finish</source>
            <translation>&amp;Finalizar</translation>
        </message>
    </context>
    <context>
        <name>TfrmSaveTemplate</name>
        <message id="TfrmSaveTemplate.Caption">
            <source>Save Template</source>
            <translation>Guardar plantilla</translation>
        </message>
        <message id="TfrmSaveTemplate.Label1">
            <source>Save current settings as template:</source>
            <translation>Guardar la configuración actual como plantilla:</translation>
        </message>
        <message id="TfrmSaveTemplate.btnOK">
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message id="TfrmSaveTemplate.btnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>TfrmSealQuery</name>
        <message id="TfrmSealQuery.Caption">
            <source>Sealed access</source>
            <translation>Acceso sellado</translation>
        </message>
        <message id="TfrmSealQuery.lblSealed1">
            <source>Access to the entry is sealed.</source>
            <translation>El acceso a la entrada está sellado.</translation>
        </message>
        <message id="TfrmSealQuery.lblSealed2">
            <source>Access to the entry is sealed.</source>
            <translation>El acceso a la entrada está sellado.</translation>
        </message>
        <message id="TfrmSealQuery.lblSealed3">
            <source>Access to the entry is sealed.</source>
            <translation>El acceso a la entrada está sellado.</translation>
        </message>
        <message id="TfrmSealQuery.lblProvideReason">
            <source>To use this entry, please provide a reason for access and click &quot;Request approval&quot;.</source>
            <translation>Para usar esta entrada, indique un motivo de acceso y haga clic en &quot;Solicitar aprobación&quot;.</translation>
        </message>
        <message id="TfrmSealQuery.lblAfterApproval">
            <source>After an authorized person approves the request, you can break the seal and use the entry.</source>
            <translation>Cuando una persona autorizada apruebe la solicitud, podrá romper el sello y usar la entrada.</translation>
        </message>
        <message id="TfrmSealQuery.lblReasonForAccess">
            <source>Reason for access:</source>
            <translation>Motivo del acceso:</translation>
        </message>
        <message id="TfrmSealQuery.lblWaiting">
            <source>The current status of the sealed permission is &quot;Waiting for Approval&quot;.</source>
            <translation>El estado actual del permiso sellado es &quot;Esperando aprobación&quot;.</translation>
        </message>
        <message id="TfrmSealQuery.lblApproved">
            <source>The current status of the sealed permission is &quot;Access approved&quot;.</source>
            <translation>El estado actual del permiso sellado es &quot;Acceso aprobado&quot;.</translation>
        </message>
        <message id="TfrmSealQuery.lblBreakQuestion">
            <source>Are you sure you want to break the seal and access the entry?</source>
            <translation>¿Seguro que desea romper el sello y acceder a la entrada?</translation>
        </message>
        <message id="TfrmSealQuery.bbnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message id="TfrmSealQuery.IDS_0">
            <source>Request approval</source>
            <translation>Solicitar aprobación</translation>
        </message>
        <message id="TfrmSealQuery.IDS_1">
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message id="TfrmSealQuery.IDS_2">
            <source>Break seal</source>
            <translation>Romper el sello</translation>
        </message>
    </context>
    <context>
        <name>TfrmSearchAndReplace</name>
        <message id="TfrmSearchAndReplace.Caption">
            <source>Search and Replace</source>
            <translation>Buscar y reemplazar</translation>
        </message>
        <message id="TfrmSearchAndReplace.lblGroup">
            <source>Folder:</source>
            <translation>Carpeta:</translation>
        </message>
        <message id="TfrmSearchAndReplace.lblSearchFor">
            <source>Search for:</source>
            <translation>Buscar:</translation>
        </message>
        <message id="TfrmSearchAndReplace.lblReplaceWith">
            <source>Replace with:</source>
            <translation>Reemplazar por:</translation>
        </message>
        <message id="TfrmSearchAndReplace.lblOptions">
            <source>Search in:</source>
            <translation>Buscar en:</translation>
        </message>
        <message id="TfrmSearchAndReplace.gbFindOptions">
            <source>Find options:</source>
            <translation>Opciones de búsqueda:</translation>
        </message>
        <message id="TfrmSearchAndReplace.chkSubGroups">
            <source>Include sub-folders</source>
            <translation>Incluir subcarpetas</translation>
        </message>
        <message id="TfrmSearchAndReplace.chkMatchCase">
            <source>Match case</source>
            <translation>Coincidir mayúsculas y minúsculas</translation>
        </message>
        <message id="TfrmSearchAndReplace.btnSearch">
            <source>Find</source>
            <translation>Buscar</translation>
        </message>
        <message id="TfrmSearchAndReplace.btnClear">
            <source>New search</source>
            <translation>Nueva búsqueda</translation>
        </message>
        <message id="TfrmSearchAndReplace.btnClose">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message id="TfrmSearchAndReplace.btnReplace">
            <source>Replace</source>
            <translation>Reemplazar</translation>
        </message>
        <message id="TfrmSearchAndReplace.acFind">
            <source>Find</source>
            <translation>Buscar</translation>
        </message>
        <message id="TfrmSearchAndReplace.acReplace">
            <source>Replace</source>
            <translation>Reemplazar</translation>
        </message>
        <message id="TfrmSearchAndReplace.acCheckAll">
            <source>Check All</source>
            <translation>Marcar todo</translation>
        </message>
        <message id="TfrmSearchAndReplace.acUncheckAll">
            <source>Uncheck All</source>
            <translation>Desmarcar todo</translation>
        </message>
        <message id="TfrmSearchAndReplace.acInvertChecks">
            <source>Invert Checks</source>
            <translation>Invertir marcas</translation>
        </message>
        <message id="TfrmSearchAndReplace.acProperties">
            <source>Properties</source>
            <translation>Propiedades</translation>
        </message>
        <message id="TfrmSearchAndReplace.acOpenURL">
            <source>Open URL</source>
            <translation>Abrir URL</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_1">
            <source>Find and replace text.</source>
            <translation>Buscar y reemplazar texto.</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_2">
            <source>This will replace all the found &quot;%s&quot; occurrences in %d password entries.</source>
            <translation>Se reemplazarán todas las apariciones encontradas de &quot;%s&quot; en %d entradas.</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_3">
            <source>Do you really want to replace them with &quot;%s&quot;?</source>
            <translation>¿Desea realmente reemplazarlas por &quot;%s&quot;?</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_4">
            <source>Description</source>
            <translation>Descripción</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_5">
            <source>User name</source>
            <translation>Nombre de usuario</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_6">
            <source>Password</source>
            <translation>Contraseña</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_7">
            <source>Custom Fields</source>
            <translation>Campos personalizados</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_8">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_9">
            <source>Comments</source>
            <translation>Comentarios</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_10">
            <source>Webform Data</source>
            <translation>Datos de formulario web</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_11">
            <source>Checked items: %d</source>
            <translation>Elementos marcados: %d</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_12">
            <source>The replacement stopped at &quot;%s&quot;: %s</source>
            <translation>El reemplazo se detuvo en &quot;%s&quot;: %s</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_13">
            <source>Entries already changed: %s</source>
            <translation>Entradas ya modificadas: %s</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_14">
            <source>The server refused to lock the entry.</source>
            <translation>El servidor rechazó bloquear la entrada.</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_1a">
            <source>Error locking the item.</source>
            <translation>Error al bloquear el elemento.</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_3a">
            <source>Error updating item on server.</source>
            <translation>Error al actualizar el elemento en el servidor.</translation>
        </message>
        <message id="TfrmSearchAndReplace.ID1">
            <source>No entries matching your search criteria could be found.</source>
            <translation>No se encontraron entradas que coincidan con sus criterios de búsqueda.</translation>
        </message>
        <message id="TfrmSearchAndReplace.ID2">
            <source>%d passwords found.</source>
            <translation>%d contraseñas encontradas.</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_COL0">
            <source>!</source>
            <translation>!</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_COL1">
            <source>Description</source>
            <translation>Descripción</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_COL2">
            <source>Modified</source>
            <translation>Modificado</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_COL3">
            <source>Expiry date</source>
            <translation>Fecha de caducidad</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_COL4">
            <source>User name</source>
            <translation>Nombre de usuario</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_COL5">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_COL6">
            <source>Path</source>
            <translation>Ruta</translation>
        </message>
        <message id="TfrmSearchAndReplace.IDS_COL7">
            <source>Comments</source>
            <translation>Comentarios</translation>
        </message>
    </context>
    <context>
        <name>TfrmSearchPass</name>
        <message id="TfrmSearchPass.Caption">
            <source>Search Entries</source>
            <translation>Buscar entradas</translation>
        </message>
        <message id="TfrmSearchPass.lblGroup">
            <source>Search in:</source>
            <translation>Buscar en:</translation>
        </message>
        <message id="TfrmSearchPass.chkSubGroups">
            <source>Include Sub-Folders</source>
            <translation>Incluir subcarpetas</translation>
        </message>
        <message id="TfrmSearchPass.ckbExpired">
            <source>All expired passwords</source>
            <translation>Todas las contraseñas caducadas</translation>
        </message>
        <message id="TfrmSearchPass.chkHistory">
            <source>With history</source>
            <translation>Con historial</translation>
        </message>
        <message id="TfrmSearchPass.lblTip">
            <source>Tip: To get more precise search results, use wildcards in the text fields. Wildcards are asterisks (*) or question marks (?). An asterisk matches any number of characters. A question mark matches a single arbitrary character.</source>
            <translation>Consejo: para obtener resultados más precisos, use comodines en los campos de texto: asteriscos (*) o signos de interrogación (?). Un asterisco equivale a cualquier número de caracteres y un signo de interrogación a un solo carácter.</translation>
        </message>
        <message id="TfrmSearchPass.lblDescription">
            <source>Description:</source>
            <translation>Descripción:</translation>
        </message>
        <message id="TfrmSearchPass.lblUserName">
            <source>User name:</source>
            <translation>Nombre de usuario:</translation>
        </message>
        <message id="TfrmSearchPass.lblURL">
            <source>URL:</source>
            <translation>URL:</translation>
        </message>
        <message id="TfrmSearchPass.lblComments">
            <source>Comments:</source>
            <translation>Comentarios:</translation>
        </message>
        <message id="TfrmSearchPass.lblTags">
            <source>Tags:</source>
            <translation>Etiquetas:</translation>
        </message>
        <message id="TfrmSearchPass.chkCDatePicker">
            <source>Modified after:</source>
            <translation>Modificado después de:</translation>
        </message>
        <message id="TfrmSearchPass.chkCDatePicker2">
            <source>Modified before:</source>
            <translation>Modificado antes de:</translation>
        </message>
        <message id="TfrmSearchPass.chkEDatePicker">
            <source>Expired after:</source>
            <translation>Caducado después de:</translation>
        </message>
        <message id="TfrmSearchPass.chkEDatePicker2">
            <source>Expired before:</source>
            <translation>Caducado antes de:</translation>
        </message>
        <message id="TfrmSearchPass.chkAttachments">
            <source>With attachments larger than (KB):</source>
            <translation>Con adjuntos mayores de (KB):</translation>
        </message>
        <message id="TfrmSearchPass.lblImportance">
            <source>Importance:</source>
            <translation>Importancia:</translation>
        </message>
        <message id="TfrmSearchPass.lblCategory">
            <source>Category:</source>
            <translation>Categoría:</translation>
        </message>
        <message id="TfrmSearchPass.bbnSearch">
            <source>Start search</source>
            <translation>Iniciar búsqueda</translation>
        </message>
        <message id="TfrmSearchPass.bbnClear">
            <source>New search</source>
            <translation>Nueva búsqueda</translation>
        </message>
        <message id="TfrmSearchPass.bbnClose">
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message id="TfrmSearchPass.pmiOpen">
            <source>Open containing folder</source>
            <translation>Abrir la carpeta contenedora</translation>
        </message>
        <message id="TfrmSearchPass.pmiModify">
            <source>Properties</source>
            <translation>Propiedades</translation>
        </message>
        <message id="TfrmSearchPass.pmiCopyPass">
            <source>Copy password</source>
            <translation>Copiar contraseña</translation>
        </message>
        <message id="TfrmSearchPass.pmiCopyUser">
            <source>Copy user name</source>
            <translation>Copiar nombre de usuario</translation>
        </message>
        <message id="TfrmSearchPass.pmiCopyURL">
            <source>Copy URL</source>
            <translation>Copiar URL</translation>
        </message>
        <message id="TfrmSearchPass.pmiOpenURL">
            <source>Open URL</source>
            <translation>Abrir URL</translation>
        </message>
        <message id="TfrmSearchPass.IDS_Any">
            <source>Any</source>
            <translation>Cualquiera</translation>
        </message>
        <message id="TfrmSearchPass.IDS_High">
            <source>High</source>
            <translation>Alta</translation>
        </message>
        <message id="TfrmSearchPass.IDS_Medium">
            <source>Medium</source>
            <translation>Media</translation>
        </message>
        <message id="TfrmSearchPass.IDS_Low">
            <source>Low</source>
            <translation>Baja</translation>
        </message>
        <message id="TfrmSearchPass.IDS_COL0">
            <source>!</source>
            <translation>!</translation>
        </message>
        <message id="TfrmSearchPass.IDS_COL1">
            <source>Description</source>
            <translation>Descripción</translation>
        </message>
        <message id="TfrmSearchPass.IDS_COL2">
            <source>Modified</source>
            <translation>Modificado</translation>
        </message>
        <message id="TfrmSearchPass.IDS_COL3">
            <source>Expiry date</source>
            <translation>Fecha de caducidad</translation>
        </message>
        <message id="TfrmSearchPass.IDS_COL4">
            <source>User name</source>
            <translation>Nombre de usuario</translation>
        </message>
        <message id="TfrmSearchPass.IDS_COL5">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmSearchPass.IDS_COL6">
            <source>Path</source>
            <translation>Ruta</translation>
        </message>
        <message id="TfrmSearchPass.IDS_COL7">
            <source>Comments</source>
            <translation>Comentarios</translation>
        </message>
        <message id="TfrmSearchPass.IDS_COL8">
            <source>Tags</source>
            <translation>Etiquetas</translation>
        </message>
        <message id="TfrmSearchPass.ID1">
            <source>No entries matching your search criteria could be found!</source>
            <translation>¡No se encontraron entradas que coincidan con sus criterios de búsqueda!</translation>
        </message>
        <message id="TfrmSearchPass.ID2">
            <source>%d passwords found.</source>
            <translation>%d contraseñas encontradas.</translation>
        </message>
    </context>
    <context>
        <name>TfrmSearhDuplicates</name>
        <message id="TfrmSearhDuplicates.Caption">
            <source>Search Duplicate Entries</source>
            <translation>Buscar entradas duplicadas</translation>
        </message>
        <message id="TfrmSearhDuplicates.lblInfo">
            <source>Select one or more search criteria and click Find Duplicates.</source>
            <translation>Seleccione uno o más criterios de búsqueda y haga clic en Buscar duplicados.</translation>
        </message>
        <message id="TfrmSearhDuplicates.chkUserName">
            <source>User name</source>
            <translation>Nombre de usuario</translation>
        </message>
        <message id="TfrmSearhDuplicates.chkPassword">
            <source>Password</source>
            <translation>Contraseña</translation>
        </message>
        <message id="TfrmSearhDuplicates.chkURL">
            <source>Default URL</source>
            <translation>URL predeterminada</translation>
        </message>
        <message id="TfrmSearhDuplicates.rbOR">
            <source>OR</source>
            <translation>O</translation>
        </message>
        <message id="TfrmSearhDuplicates.rbAND">
            <source>AND</source>
            <translation>Y</translation>
        </message>
        <message id="TfrmSearhDuplicates.acFind">
            <source>Find Duplicates</source>
            <translation>Buscar duplicados</translation>
        </message>
        <message id="TfrmSearhDuplicates.acModify">
            <source>Edit</source>
            <translation>Editar</translation>
        </message>
        <message id="TfrmSearhDuplicates.acModify.Hint">
            <source>Modifies the selected password</source>
            <translation>Modifica la contraseña seleccionada</translation>
        </message>
        <message id="TfrmSearhDuplicates.acDelete">
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message id="TfrmSearhDuplicates.acDelete.Hint">
            <source>Deletes selected item(s) from the list</source>
            <translation>Elimina los elementos seleccionados de la lista</translation>
        </message>
        <message id="TfrmSearhDuplicates.acOpenURL">
            <source>Open URL</source>
            <translation>Abrir URL</translation>
        </message>
        <message id="TfrmSearhDuplicates.acOpenURL.Hint">
            <source>Opens associated URL or file</source>
            <translation>Abre la URL o el archivo asociado</translation>
        </message>
        <message id="TfrmSearhDuplicates.acSelectAll">
            <source>Select all</source>
            <translation>Seleccionar todo</translation>
        </message>
        <message id="TfrmSearhDuplicates.acSelectAll.Hint">
            <source>Selects all items in the current view</source>
            <translation>Selecciona todos los elementos de la vista actual</translation>
        </message>
        <message id="TfrmSearhDuplicates.acExport">
            <source>Export</source>
            <translation>Exportar</translation>
        </message>
        <message id="TfrmSearhDuplicates.btnFind">
            <source>Find Duplicates</source>
            <translation>Buscar duplicados</translation>
        </message>
        <message id="TfrmSearhDuplicates.btnExport">
            <source>Export</source>
            <translation>Exportar</translation>
        </message>
        <message id="TfrmSearhDuplicates.btnClose">
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_00">
            <source>Please wait...</source>
            <translation>Espere, por favor...</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_9">
            <source>Username:</source>
            <translation>Usuario:</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_10">
            <source>Password #</source>
            <translation>Contraseña n.º </translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_11">
            <source>URL:</source>
            <translation>URL:</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_COL0">
            <source>Description</source>
            <translation>Descripción</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_COL1">
            <source>Type</source>
            <translation>Tipo</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_COL2">
            <source>User name</source>
            <translation>Nombre de usuario</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_COL3">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_COL4">
            <source>Modified</source>
            <translation>Modificado</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_COL5">
            <source>Expires</source>
            <translation>Caduca</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_COL6">
            <source>Last Accessed</source>
            <translation>Último acceso</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_COL7">
            <source>Frequency of Use</source>
            <translation>Frecuencia de uso</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_COL8">
            <source>Attachments</source>
            <translation>Adjuntos</translation>
        </message>
        <message id="TfrmSearhDuplicates.txtWanttoDelete">
            <source>Do you want to delete the selected item(s)?</source>
            <translation>¿Desea eliminar los elementos seleccionados?</translation>
        </message>
        <message id="TfrmSearhDuplicates.IDS_CouldNotDeleteObjects">
            <source>Could not delete one or more objects. Error:</source>
            <translation>No se pudieron eliminar uno o más objetos. Error:</translation>
        </message>
    </context>
    <context>
        <name>TfrmSecondPassword</name>
        <message id="TfrmSecondPassword.lblHeading">
            <source>Change Second Password</source>
            <translation>Cambiar la segunda contraseña</translation>
        </message>
        <message id="TfrmSecondPassword.lblNote">
            <source>A second password is used to ensure controlled access to important database records. If you set a second password, you will be prompted to enter it before each use of the database entry.</source>
            <translation>Una segunda contraseña garantiza un acceso controlado a los registros importantes de la base de datos. Si establece una segunda contraseña, se le pedirá antes de cada uso de la entrada.</translation>
        </message>
        <message id="TfrmSecondPassword.lblObfuscation">
            <source>The second password controls access inside the program. In the database file it protects the entry no better than the master password does.</source>
            <translation>La segunda contraseña controla el acceso dentro del programa. En el archivo de la base de datos no protege la entrada mejor que la contraseña maestra.</translation>
        </message>
        <message id="TfrmSecondPassword.lblOldPassword">
            <source>Current password:</source>
            <translation>Contraseña actual:</translation>
        </message>
        <message id="TfrmSecondPassword.lblNewPassword">
            <source>New password:</source>
            <translation>Nueva contraseña:</translation>
        </message>
        <message id="TfrmSecondPassword.lblRetypeNew">
            <source>Confirm password:</source>
            <translation>Confirmar contraseña:</translation>
        </message>
        <message id="TfrmSecondPassword.lblRemember">
            <source>Please make sure you remember the Second Password you have set. If you forget the Second Password, you will be unable to access any of the information protected by it.</source>
            <translation>Asegúrese de recordar la segunda contraseña establecida. Si la olvida, no podrá acceder a ninguna de las informaciones que protege.</translation>
        </message>
        <message id="TfrmSecondPassword.btnOK">
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message id="TfrmSecondPassword.btnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message id="TfrmSecondPassword.IDS_0">
            <source>Please enter the current password.</source>
            <translation>Introduzca la contraseña actual.</translation>
        </message>
        <message id="TfrmSecondPassword.IDS_1">
            <source>Invalid password.</source>
            <translation>Contraseña no válida.</translation>
        </message>
        <message id="TfrmSecondPassword.IDS_2">
            <source>Please enter a non-empty new password.</source>
            <translation>Introduzca una nueva contraseña que no esté vacía.</translation>
        </message>
        <message id="TfrmSecondPassword.IDS_3">
            <source>The entered new passwords do not coincide.</source>
            <translation>Las nuevas contraseñas introducidas no coinciden.</translation>
        </message>
        <message id="TfrmSecondPassword.IDS_5A">
            <source>Hide virtual keyboard</source>
            <translation>Ocultar el teclado virtual</translation>
        </message>
        <message id="TfrmSecondPassword.IDS_6A">
            <source>Show virtual keyboard</source>
            <translation>Mostrar el teclado virtual</translation>
        </message>
    </context>
    <context>
        <name>TfrmSelectPassword</name>
        <message id="TfrmSelectPassword.lblMainInstruction">
            <source>Which entry would you like to use?</source>
            <translation>¿Qué entrada desea usar?</translation>
        </message>
        <message id="TfrmSelectPassword.IDS_1">
            <source>Close this dialog box automatically in %d seconds</source>
            <translation>Cerrar este cuadro de diálogo automáticamente en %d segundos</translation>
        </message>
        <message id="TfrmSelectPassword.btnNotNow">
            <source>Ignore this URL</source>
            <translation>Ignorar esta URL</translation>
        </message>
        <message id="TfrmSelectPassword.btnOK">
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message id="TfrmSelectPassword.bbnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message id="TfrmSelectPassword.colDescription">
            <source>Description</source>
            <translation>Descripción</translation>
        </message>
        <message id="TfrmSelectPassword.colUserName">
            <source>User name</source>
            <translation>Nombre de usuario</translation>
        </message>
        <message id="TfrmSelectPassword.colModified">
            <source>Modified</source>
            <translation>Modificado</translation>
        </message>
        <message id="TfrmSelectPassword.colURL">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmSelectPassword.colComments">
            <source>Comments</source>
            <translation>Comentarios</translation>
        </message>
    </context>
    <context>
        <name>TfrmServerLogin</name>
        <message id="TfrmServerLogin.Caption">
            <source>Norvane Enterprise Server Login</source>
            <translation>Inicio de sesión en Norvane Enterprise Server</translation>
        </message>
        <message id="TfrmServerLogin.edServer.TextHint">
            <source>Address</source>
            <translation>Dirección</translation>
        </message>
        <message id="TfrmServerLogin.lblColon">
            <source>:</source>
            <translation>:</translation>
        </message>
        <message id="TfrmServerLogin.edPort.TextHint">
            <source>Port</source>
            <translation>Puerto</translation>
        </message>
        <message id="TfrmServerLogin.IDS_Windows">
            <source>Integrated Windows Authentication</source>
            <translation>Autenticación integrada de Windows</translation>
        </message>
        <message id="TfrmServerLogin.IDS_Standard">
            <source>Standard Authentication</source>
            <translation>Autenticación estándar</translation>
        </message>
        <message id="TfrmServerLogin.IDS_Azure">
            <source>Azure AD Authentication</source>
            <translation>Autenticación de Azure AD</translation>
        </message>
        <message id="TfrmServerLogin.edLogin.TextHint">
            <source>Username</source>
            <translation>Nombre de usuario</translation>
        </message>
        <message id="TfrmServerLogin.btnClearUserName.Hint">
            <source>Clear user</source>
            <translation>Borrar usuario</translation>
        </message>
        <message id="TfrmServerLogin.edPassword.TextHint">
            <source>Password</source>
            <translation>Contraseña</translation>
        </message>
        <message id="TfrmServerLogin.btnOK">
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message id="TfrmServerLogin.btnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>TfrmServerSync</name>
        <message id="TfrmServerSync.Caption">
            <source>Synchronize Offline Database with Norvane Enterprise Server</source>
            <translation>Sincronizar la base de datos sin conexión con Norvane Enterprise Server</translation>
        </message>
        <message id="TfrmServerSync.lblTitle">
            <source>Post offline modifications to Norvane Enterprise Server</source>
            <translation>Enviar las modificaciones sin conexión a Norvane Enterprise Server</translation>
        </message>
        <message id="TfrmServerSync.lblDescription">
            <source>In offline mode, you have changed the local copy of the database. If you want to save the changes to the server, carefully review the suggested actions, and then click &quot;Post&quot;.</source>
            <translation>En el modo sin conexión, ha cambiado la copia local de la base de datos. Si desea guardar los cambios en el servidor, revise con atención las acciones propuestas y haga clic en &quot;Enviar&quot;.</translation>
        </message>
        <message id="TfrmServerSync.btnPost">
            <source>Post</source>
            <translation>Enviar</translation>
        </message>
        <message id="TfrmServerSync.btnClose">
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message id="TfrmServerSync.btnRefresh">
            <source>Refresh</source>
            <translation>Actualizar</translation>
        </message>
        <message id="TfrmServerSync.colDescription">
            <source>Description</source>
            <translation>Descripción</translation>
        </message>
        <message id="TfrmServerSync.colLocalTime">
            <source>Local Time</source>
            <translation>Hora local</translation>
        </message>
        <message id="TfrmServerSync.colAction">
            <source>Action</source>
            <translation>Acción</translation>
        </message>
        <message id="TfrmServerSync.colServerTime">
            <source>Server Time</source>
            <translation>Hora del servidor</translation>
        </message>
        <message id="TfrmServerSync.colType">
            <source>Type</source>
            <translation>Tipo</translation>
        </message>
        <message id="TfrmServerSync.colUserName">
            <source>User name</source>
            <translation>Nombre de usuario</translation>
        </message>
        <message id="TfrmServerSync.colURL">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmServerSync.colStatus">
            <source>Status</source>
            <translation>Estado</translation>
        </message>
        <message id="TfrmServerSync.IDS_1">
            <source>Add</source>
            <translation>Añadir</translation>
        </message>
        <message id="TfrmServerSync.IDS_2">
            <source>Update</source>
            <translation>Actualizar</translation>
        </message>
        <message id="TfrmServerSync.IDS_3">
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message id="TfrmServerSync.IDS_4">
            <source>Folder</source>
            <translation>Carpeta</translation>
        </message>
        <message id="TfrmServerSync.IDS_5">
            <source>Posted</source>
            <translation>Enviado</translation>
        </message>
        <message id="TfrmServerSync.IDS_6">
            <source>Failed</source>
            <translation>Error</translation>
        </message>
        <message id="TfrmServerSync.IDS_7">
            <source>Pending</source>
            <translation>Pendiente</translation>
        </message>
        <message id="TfrmServerSync.IDS_8">
            <source>Synchronization with offline database</source>
            <translation>Sincronización con la base de datos sin conexión</translation>
        </message>
    </context>
    <context>
        <name>TfrmServersManager</name>
        <message id="TfrmServersManager.Caption">
            <source>Manage Internet Servers</source>
            <translation>Administrar servidores de Internet</translation>
        </message>
        <message id="TfrmServersManager.colService">
            <source>Service</source>
            <translation>Servicio</translation>
        </message>
        <message id="TfrmServersManager.colProtocol">
            <source>Protocol</source>
            <translation>Protocolo</translation>
        </message>
        <message id="TfrmServersManager.colAddress">
            <source>Address</source>
            <translation>Dirección</translation>
        </message>
        <message id="TfrmServersManager.colUserName">
            <source>Username</source>
            <translation>Nombre de usuario</translation>
        </message>
        <message id="TfrmServersManager.colPath">
            <source>Path</source>
            <translation>Ruta</translation>
        </message>
        <message id="TfrmServersManager.acNewServer">
            <source>New</source>
            <translation>Nuevo</translation>
        </message>
        <message id="TfrmServersManager.acAddServer">
            <source>New server</source>
            <translation>Nuevo servidor</translation>
        </message>
        <message id="TfrmServersManager.acEditServer">
            <source>Edit</source>
            <translation>Editar</translation>
        </message>
        <message id="TfrmServersManager.acDelete">
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message id="TfrmServersManager.IDS_17">
            <source>Are you sure you want to delete the selected items?</source>
            <translation>¿Está seguro de que desea eliminar los elementos seleccionados?</translation>
        </message>
        <message id="TfrmServersManager.btnOK">
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message id="TfrmServersManager.btnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>TfrmShares</name>
        <message id="TfrmShares.Caption">
            <source>Shared entries</source>
            <translation>Entradas compartidas</translation>
        </message>
        <message id="TfrmShares.lblHeading">
            <source>Entries and folders shared with other users of Norvane Enterprise Server.</source>
            <translation>Entradas y carpetas compartidas con otros usuarios de Norvane Enterprise Server.</translation>
        </message>
        <message id="TfrmShares.colDescription">
            <source>Description</source>
            <translation>Descripción</translation>
        </message>
        <message id="TfrmShares.colPath">
            <source>Path</source>
            <translation>Ruta</translation>
        </message>
        <message id="TfrmShares.colSharedWith">
            <source>Shared with</source>
            <translation>Compartido con</translation>
        </message>
        <message id="TfrmShares.colValidFrom">
            <source>Valid from</source>
            <translation>Válido desde</translation>
        </message>
        <message id="TfrmShares.colValidTo">
            <source>Valid to</source>
            <translation>Válido hasta</translation>
        </message>
        <message id="TfrmShares.colRights">
            <source>Rights</source>
            <translation>Derechos</translation>
        </message>
        <message id="TfrmShares.acRevoke">
            <source>Revoke permissions</source>
            <translation>Revocar permisos</translation>
        </message>
        <message id="TfrmShares.acClose">
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message id="TfrmShares.IDS_0">
            <source>Revoke permissions</source>
            <translation>Revocar permisos</translation>
        </message>
        <message id="TfrmShares.IDS_1">
            <source>Are you sure you want to stop access of other Norvane Server users to the selected entries?</source>
            <translation>¿Seguro que desea terminar el acceso de otros usuarios de Norvane Server a las entradas seleccionadas?</translation>
        </message>
        <message id="TfrmShares.IDS_2">
            <source>Database</source>
            <translation>Base de datos</translation>
        </message>
        <message id="TfrmShares.IDS_3">
            <source>&lt;Entry not found&gt;</source>
            <translation>&lt;Entrada no encontrada&gt;</translation>
        </message>
        <message id="TfrmShares.IDS_5">
            <source>&lt;User not found&gt;</source>
            <translation>&lt;Usuario no encontrado&gt;</translation>
        </message>
    </context>
    <context>
        <name>TfrmStartScreen</name>
        <message id="TfrmStartScreen.Button1.Note">
            <source>Opens an existing or creates a new database</source>
            <translation>Abre una base de datos existente o crea una nueva</translation>
        </message>
        <message id="TfrmStartScreen.Button2.Note">
            <source>Exits the program</source>
            <translation>Cierra el programa</translation>
        </message>
    </context>
    <context>
        <name>TfrmStorePassword</name>
        <message id="TfrmStorePassword.lblMainInstruction">
            <source>Would you like to add a new password entry?</source>
            <translation>¿Desea añadir una nueva entrada de contraseña?</translation>
        </message>
        <message id="TfrmStorePassword.lblDescription">
            <source>Description:</source>
            <translation>Descripción:</translation>
        </message>
        <message id="TfrmStorePassword.lblPassword">
            <source>Password:</source>
            <translation>Contraseña:</translation>
        </message>
        <message id="TfrmStorePassword.lblFiles">
            <source>Files:</source>
            <translation>Archivos:</translation>
        </message>
        <message id="TfrmStorePassword.lblFolder">
            <source>Folder:</source>
            <translation>Carpeta:</translation>
        </message>
        <message id="TfrmStorePassword.btnAdvanced">
            <source>&amp;Advanced...</source>
            <translation>&amp;Avanzado...</translation>
        </message>
        <message id="TfrmStorePassword.bbnOk">
            <source>Add</source>
            <translation>Añadir</translation>
        </message>
        <message id="TfrmStorePassword.bbnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>TfrmSuggestPasswords</name>
        <message id="TfrmSuggestPasswords.Caption">
            <source>Norvane - Suggest Password</source>
            <translation>Norvane - Sugerir contraseña</translation>
        </message>
        <message id="TfrmSuggestPasswords.IDS_COL0">
            <source>Description</source>
            <translation>Descripción</translation>
        </message>
        <message id="TfrmSuggestPasswords.IDS_COL1">
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message id="TfrmSuggestPasswords.btnOK">
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message id="TfrmSuggestPasswords.btnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>TfrmSyncFiles</name>
        <message id="TfrmSyncFiles.Caption">
            <source>Synchronize entries</source>
            <translation>Sincronizar entradas</translation>
        </message>
        <message id="TfrmSyncFiles.Label9">
            <source>Synchronize databases</source>
            <translation>Sincronizar bases de datos</translation>
        </message>
        <message id="TfrmSyncFiles.Label10">
            <source>Norvane has detected the following differences in the two databases. Please review the suggested changes carefully before applying them.</source>
            <translation>Norvane ha detectado las siguientes diferencias entre las dos bases de datos. Revise con atención los cambios propuestos antes de aplicarlos.</translation>
        </message>
        <message id="TfrmSyncFiles.Button1">
            <source>Synchronize</source>
            <translation>Sincronizar</translation>
        </message>
        <message id="TfrmSyncFiles.Button2">
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message id="TfrmSyncFiles.acViewDiffs">
            <source>View Differences</source>
            <translation>Ver diferencias</translation>
        </message>
        <message id="TfrmSyncFiles.acAutomaticActions">
            <source>Recommended Actions</source>
            <translation>Acciones recomendadas</translation>
        </message>
        <message id="TfrmSyncFiles.acCheckAll">
            <source>Check all</source>
            <translation>Marcar todo</translation>
        </message>
        <message id="TfrmSyncFiles.acUncheckAll">
            <source>Uncheck all</source>
            <translation>Desmarcar todo</translation>
        </message>
        <message id="TfrmSyncFiles.acInvertChecks">
            <source>Invert checks</source>
            <translation>Invertir marcas</translation>
        </message>
        <message id="TfrmSyncFiles.colRemote">
            <source>External file</source>
            <translation>Archivo externo</translation>
        </message>
        <message id="TfrmSyncFiles.colModified">
            <source>Modified</source>
            <translation>Modificado</translation>
        </message>
        <message id="TfrmSyncFiles.colAction">
            <source>Action</source>
            <translation>Acción</translation>
        </message>
        <message id="TfrmSyncFiles.colCurrent">
            <source>Current file</source>
            <translation>Archivo actual</translation>
        </message>
        <message id="TfrmSyncFiles.IDS_3">
            <source>Non-existing entries</source>
            <translation>Entradas inexistentes</translation>
        </message>
        <message id="TfrmSyncFiles.IDS_5">
            <source>Different entries</source>
            <translation>Entradas diferentes</translation>
        </message>
        <message id="TfrmSyncFiles.IDS_4">
            <source>%d differences found</source>
            <translation>%d diferencias encontradas</translation>
        </message>
        <message id="TfrmSyncFiles.IDS_8">
            <source>%s:
%d changes in the file have been applied.

%s:
%d changes in the file have been applied.</source>
            <translation>%s:
%d cambios aplicados en el archivo.

%s:
%d cambios aplicados en el archivo.</translation>
        </message>
        <message id="TfrmSyncFiles.IDS_11">
            <source>The external file &quot;%s&quot; was modified. Do you want to save the changes?</source>
            <translation>El archivo externo &quot;%s&quot; se ha modificado. ¿Desea guardar los cambios?</translation>
        </message>
        <message id="TfrmSyncFiles.IDS_12">
            <source>[Read Only]</source>
            <translation>[Solo lectura]</translation>
        </message>
        <message id="TfrmSyncFiles.IDS_18">
            <source>(newer)</source>
            <translation>(más reciente)</translation>
        </message>
        <message id="TfrmSyncFiles.IDS_19">
            <source>(older)</source>
            <translation>(más antiguo)</translation>
        </message>
        <message id="TfrmSyncFiles.IDS_21">
            <source>Synchronizing of the database is disabled by the Norvane Enterprise Server.</source>
            <translation>Norvane Enterprise Server ha desactivado la sincronización de la base de datos.</translation>
        </message>
        <message id="TfrmSyncFiles.IDS_26">
            <source>Synchronizing with another database</source>
            <translation>Sincronización con otra base de datos</translation>
        </message>
        <message id="TfrmSyncFiles.IDS_27">
            <source>%d entries could not be synchronized:</source>
            <translation>No se pudieron sincronizar %d entradas:</translation>
        </message>
        <message id="TfrmSyncFiles.strsInsert">
            <source>Add</source>
            <translation>Añadir</translation>
        </message>
        <message id="TfrmSyncFiles.strsDelete">
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message id="TfrmSyncFiles.strsSkip">
            <source>Skip</source>
            <translation>Omitir</translation>
        </message>
        <message id="TfrmSyncFiles.strsCopy">
            <source>Copy</source>
            <translation>Copiar</translation>
        </message>
        <message id="TfrmSyncFiles.strsNotFound">
            <source>(Not found)</source>
            <translation>(No encontrado)</translation>
        </message>
    </context>
    <context>
        <name>TfrmTANEditor</name>
        <message id="TfrmTANEditor.lblNumber">
            <source>Number:</source>
            <translation>Número:</translation>
        </message>
        <message id="TfrmTANEditor.lblValue">
            <source>TAN:</source>
            <translation>TAN:</translation>
        </message>
        <message id="TfrmTANEditor.lblAmount">
            <source>Amount:</source>
            <translation>Importe:</translation>
        </message>
        <message id="TfrmTANEditor.lblComments">
            <source>Comments:</source>
            <translation>Comentarios:</translation>
        </message>
        <message id="TfrmTANEditor.lblCCode">
            <source>Confirmation Code:</source>
            <translation>Código de confirmación:</translation>
        </message>
        <message id="TfrmTANEditor.chkUsed">
            <source>Used on:</source>
            <translation>Usado el:</translation>
        </message>
        <message id="TfrmTANEditor.btnNext">
            <source>Next TAN</source>
            <translation>Siguiente TAN</translation>
        </message>
        <message id="TfrmTANEditor.btnOK">
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message id="TfrmTANEditor.btnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message id="TfrmTANEditor.IDS_0">
            <source>Another unused TAN with the same number exists. Continue?</source>
            <translation>Existe otro TAN sin usar con el mismo número. ¿Continuar?</translation>
        </message>
        <message id="TfrmTANEditor.IDS_1">
            <source>Another unused TAN with the same value exists. Continue?</source>
            <translation>Existe otro TAN sin usar con el mismo valor. ¿Continuar?</translation>
        </message>
        <message id="TfrmTANEditor.IDS_2">
            <source>Add TAN</source>
            <translation>Añadir TAN</translation>
        </message>
        <message id="TfrmTANEditor.IDS_3">
            <source>Edit TAN</source>
            <translation>Editar TAN</translation>
        </message>
        <message id="TfrmTANEditor.IDS_4">
            <source>There are %d new TANs in memory. Are you sure you want to cancel all the changes?</source>
            <translation>Hay %d TAN nuevos en memoria. ¿Seguro que desea cancelar todos los cambios?</translation>
        </message>
    </context>
    <context>
        <name>TfrmTopBar</name>
        <message id="TfrmTopBar.acSearch">
            <source>Search</source>
            <translation>Buscar</translation>
        </message>
        <message id="TfrmTopBar.acOptions">
            <source>Program Options</source>
            <translation>Opciones del programa</translation>
        </message>
        <message id="TfrmTopBar.acOpenList">
            <source>Database Manager</source>
            <translation>Administrador de bases de datos</translation>
        </message>
        <message id="TfrmTopBar.acSaveList">
            <source>Save Database</source>
            <translation>Guardar base de datos</translation>
        </message>
        <message id="TfrmTopBar.acNewPassword">
            <source>New Password</source>
            <translation>Nueva contraseña</translation>
        </message>
        <message id="TfrmTopBar.acModifyPassword">
            <source>Modify Password</source>
            <translation>Modificar contraseña</translation>
        </message>
        <message id="TfrmTopBar.tbGlobalFields">
            <source>Global custom fields</source>
            <translation>Campos personalizados globales</translation>
        </message>
        <message id="TfrmTopBar.tbFavorites">
            <source>Favorites</source>
            <translation>Favoritos</translation>
        </message>
        <message id="TfrmTopBar.acUser">
            <source>Username</source>
            <translation>Nombre de usuario</translation>
        </message>
        <message id="TfrmTopBar.acPassword">
            <source>Password</source>
            <translation>Contraseña</translation>
        </message>
        <message id="TfrmTopBar.tbCustomFields">
            <source>Custom fields</source>
            <translation>Campos personalizados</translation>
        </message>
        <message id="TfrmTopBar.tbTAN">
            <source>TAN</source>
            <translation>TAN</translation>
        </message>
        <message id="TfrmTopBar.acCopyURL">
            <source>Copy URL</source>
            <translation>Copiar URL</translation>
        </message>
        <message id="TfrmTopBar.acPartialPassword">
            <source>Partial Password</source>
            <translation>Contraseña parcial</translation>
        </message>
        <message id="TfrmTopBar.acInsertData">
            <source>Insert Data</source>
            <translation>Insertar datos</translation>
        </message>
        <message id="TfrmTopBar.tbSuggest">
            <source>Suggest</source>
            <translation>Sugerir</translation>
        </message>
        <message id="TfrmTopBar.acOpenURL">
            <source>Open URL</source>
            <translation>Abrir URL</translation>
        </message>
        <message id="TfrmTopBar.acRandom">
            <source>Password Generator</source>
            <translation>Generador de contraseñas</translation>
        </message>
        <message id="TfrmTopBar.acAutocomplete">
            <source>Auto-complete</source>
            <translation>Autocompletar</translation>
        </message>
        <message id="TfrmTopBar.acProtectedLogin">
            <source>Protected Sign-On</source>
            <translation>Inicio de sesión protegido</translation>
        </message>
        <message id="TfrmTopBar.acRestore">
            <source>Restore</source>
            <translation>Restaurar</translation>
        </message>
        <message id="TfrmTopBar.acLock">
            <source>Lock</source>
            <translation>Bloquear</translation>
        </message>
        <message id="TfrmTopBar.acMinimize">
            <source>Minimize</source>
            <translation>Minimizar</translation>
        </message>
        <message id="TfrmTopBar.acClose">
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message id="TfrmTopBar.lblServerFile">
            <source>Database:</source>
            <translation>Base de datos:</translation>
        </message>
        <message id="TfrmTopBar.lblFolder">
            <source>Folder:</source>
            <translation>Carpeta:</translation>
        </message>
        <message id="TfrmTopBar.lblEntry">
            <source>Entry:</source>
            <translation>Entrada:</translation>
        </message>
        <message id="TfrmTopBar.edtSearch.TextHint">
            <source>Search entry</source>
            <translation>Buscar entrada</translation>
        </message>
        <message id="TfrmTopBar.acSearch.Hint">
            <source>Search</source>
            <translation>Buscar</translation>
        </message>
        <message id="TfrmTopBar.acOptions.Hint">
            <source>Program options</source>
            <translation>Opciones del programa</translation>
        </message>
        <message id="TfrmTopBar.acOpenList.Hint">
            <source>Open Database Manager</source>
            <translation>Abrir el administrador de bases de datos</translation>
        </message>
        <message id="TfrmTopBar.acSaveList.Hint">
            <source>Save database</source>
            <translation>Guardar base de datos</translation>
        </message>
        <message id="TfrmTopBar.acNewPassword.Hint">
            <source>New password</source>
            <translation>Nueva contraseña</translation>
        </message>
        <message id="TfrmTopBar.acModifyPassword.Hint">
            <source>Modify password</source>
            <translation>Modificar contraseña</translation>
        </message>
        <message id="TfrmTopBar.tbGlobalFields.Hint">
            <source>Copy global fields to Clipboard</source>
            <translation>Copiar campos globales al portapapeles</translation>
        </message>
        <message id="TfrmTopBar.tbFavorites.Hint">
            <source>Selects a favorite item</source>
            <translation>Selecciona un favorito</translation>
        </message>
        <message id="TfrmTopBar.ID_User">
            <source>User name</source>
            <translation>Nombre de usuario</translation>
        </message>
        <message id="TfrmTopBar.ID_Pass">
            <source>Password</source>
            <translation>Contraseña</translation>
        </message>
        <message id="TfrmTopBar.ID_CardHolder">
            <source>Card holder</source>
            <translation>Titular de la tarjeta</translation>
        </message>
        <message id="TfrmTopBar.ID_CardNumber">
            <source>Card number</source>
            <translation>Número de tarjeta</translation>
        </message>
        <message id="TfrmTopBar.tbCustomFields.Hint">
            <source>Copy custom fields to Clipboard</source>
            <translation>Copiar campos personalizados al portapapeles</translation>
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
            <translation>Inicia el asistente de contraseña parcial para elegir los caracteres necesarios</translation>
        </message>
        <message id="TfrmTopBar.acInsertData.Hint">
            <source>Inserts data to an input box</source>
            <translation>Inserta datos en un campo de entrada</translation>
        </message>
        <message id="TfrmTopBar.tbSuggest.Hint">
            <source>Suggest password for URL</source>
            <translation>Sugerir contraseña para la URL</translation>
        </message>
        <message id="TfrmTopBar.acOpenURL.Hint">
            <source>Open URL</source>
            <translation>Abrir URL</translation>
        </message>
        <message id="TfrmTopBar.acRandom.Hint">
            <source>Password Generator</source>
            <translation>Generador de contraseñas</translation>
        </message>
        <message id="TfrmTopBar.acAutocomplete.Hint">
            <source>Auto-complete form</source>
            <translation>Rellenar el formulario automáticamente</translation>
        </message>
        <message id="TfrmTopBar.acProtectedLogin.Hint">
            <source>Performs protected automated sign-on</source>
            <translation>Realiza un inicio de sesión automático protegido</translation>
        </message>
        <message id="TfrmTopBar.acRestore.Hint">
            <source>Restore</source>
            <translation>Restaurar</translation>
        </message>
        <message id="TfrmTopBar.IDS_2">
            <source>Lock %1</source>
            <translation>Bloquear %1</translation>
        </message>
        <message id="TfrmTopBar.acMinimize.Hint">
            <source>Minimize</source>
            <translation>Minimizar</translation>
        </message>
        <message id="TfrmTopBar.acClose.Hint">
            <source>Exit</source>
            <translation>Salir</translation>
        </message>
        <message id="TfrmTopBar.acCopyTAN">
            <source>Copy TAN to Clipboard</source>
            <translation>Copiar TAN al portapapeles</translation>
        </message>
        <message id="TfrmTopBar.acEditActiveTAN">
            <source>Edit active TAN</source>
            <translation>Editar TAN activa</translation>
        </message>
        <message id="TfrmTopBar.acMarkTANasUsed">
            <source>Mark active TAN as used:</source>
            <translation>Marcar TAN activa como usada:</translation>
        </message>
        <message id="TfrmTopBar.acCustomize">
            <source>Customize</source>
            <translation>Personalizar</translation>
        </message>
        <message id="TfrmTopBar.acSmallIcons">
            <source>Small Icons</source>
            <translation>Iconos pequeños</translation>
        </message>
        <message id="TfrmTopBar.acLargeIcons">
            <source>Large Icons</source>
            <translation>Iconos grandes</translation>
        </message>
        <message id="TfrmTopBar.IDS_78">
            <source>Active TAN (%1)</source>
            <translation>TAN activa (%1)</translation>
        </message>
        <message id="TfrmTopBar.IDS_79">
            <source>Copy TAN %1 to clipboard</source>
            <translation>Copiar TAN %1 al portapapeles</translation>
        </message>
        <message id="TfrmTopBar.IDS_80">
            <source>Edit TAN %1</source>
            <translation>Editar TAN %1</translation>
        </message>
        <message id="TfrmTopBar.IDS_81">
            <source>Mark TAN %1 as used</source>
            <translation>Marcar TAN %1 como usada</translation>
        </message>
        <message id="TfrmTopBar.IDS_TAN">
            <source>TAN #%1</source>
            <translation>TAN n.º %1</translation>
        </message>
        <message id="TfrmTopBar.IDS_1">
            <source>Password has been copied to Clipboard.</source>
            <translation>La contraseña se ha copiado al portapapeles.</translation>
        </message>
        <message id="TfrmTopBar.ID_NoSuggest">
            <source>The module &quot;%1&quot; does not support &quot;Suggest password mode&quot;.</source>
            <translation>El módulo &quot;%1&quot; no admite el modo &quot;Sugerir contraseña&quot;.</translation>
        </message>
        <message id="TfrmTopBar.ID_NoAddressRead">
            <source>The address of another program's window cannot be read here; it is copied from the window with the keyboard instead.</source>
            <translation>La dirección de la ventana de otro programa no se puede leer aquí; se copia desde la ventana con el teclado.</translation>
        </message>
        <message id="TfrmTopBar.ID_NoCapture">
            <source>Picking a window with the mouse needs an X11 session.</source>
            <translation>Elegir una ventana con el ratón requiere una sesión X11.</translation>
        </message>
        <message id="TfrmTopBar.ColDescription">
            <source>Description</source>
            <translation>Descripción</translation>
        </message>
        <message id="TfrmTopBar.ColUsername">
            <source>Username</source>
            <translation>Nombre de usuario</translation>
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
            <translation>Certificados de servidor de confianza</translation>
        </message>
        <message id="TfrmTrustedCertificates.lblCertificates">
            <source>Certificates you chose to trust:</source>
            <translation>Certificados en los que confía:</translation>
        </message>
        <message id="TfrmTrustedCertificates.btnRemove">
            <source>Remove</source>
            <translation>Quitar</translation>
        </message>
        <message id="TfrmTrustedCertificates.btnClose">
            <source>Close</source>
            <translation>Cerrar</translation>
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
            <translation>Activar la autenticación de dos factores (2FA)</translation>
        </message>
        <message id="TfrmTwoFactorActivate.lblScan">
            <source>Norvane Enterprise Server requires 2-factor authentication to access your account. To enable the feature, open your authenticator app and scan the QR code:</source>
            <translation>Norvane Enterprise Server requiere la autenticación de dos factores para acceder a su cuenta. Para activarla, abra su aplicación de autenticación y escanee el código QR:</translation>
        </message>
        <message id="TfrmTwoFactorActivate.lblManual">
            <source>If you cannot use the QR scanner, enter the secret key manually:</source>
            <translation>Si no puede usar el lector QR, introduzca la clave secreta manualmente:</translation>
        </message>
        <message id="TfrmTwoFactorActivate.lblConfirm">
            <source>To confirm activation, enter the 6-digit code from the app:</source>
            <translation>Para confirmar la activación, introduzca el código de 6 dígitos de la aplicación:</translation>
        </message>
        <message id="TfrmTwoFactorActivate.btnOK">
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message id="TfrmTwoFactorActivate.btnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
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
            <translation>Autenticación de dos factores (2FA)</translation>
        </message>
        <message id="TfrmTwoFactorCode.lblCode">
            <source>Authentication code:</source>
            <translation>Código de autenticación:</translation>
        </message>
        <message id="TfrmTwoFactorCode.chkTrustThisDevice">
            <source>Trust this computer</source>
            <translation>Confiar en este equipo</translation>
        </message>
        <message id="TfrmTwoFactorCode.lblContact">
            <source>If you cannot receive the code mentioned above, please contact your administrator of Norvane Enterprise Server.</source>
            <translation>Si no puede recibir el código mencionado arriba, póngase en contacto con el administrador de Norvane Enterprise Server.</translation>
        </message>
        <message id="TfrmTwoFactorCode.btnOK">
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message id="TfrmTwoFactorCode.btnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>TfrmUpdateIcons</name>
        <message id="TfrmUpdateIcons.IDS_9">
            <source>Updating web icons. Please wait...</source>
            <translation>Actualizando iconos web. Espere, por favor...</translation>
        </message>
        <message id="TfrmUpdateIcons.IDS_12">
            <source>Successfully updated: %d icons; failed: %d icons</source>
            <translation>Actualizados correctamente: %d iconos; con error: %d iconos</translation>
        </message>
        <message id="TfrmUpdateIcons.btnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>TfrmUpdatePassword</name>
        <message id="TfrmUpdatePassword.lblMainInstruction">
            <source>Would you like to update the existing password entry?</source>
            <translation>¿Desea actualizar la entrada de contraseña existente?</translation>
        </message>
        <message id="TfrmUpdatePassword.lblPassword">
            <source>Password:</source>
            <translation>Contraseña:</translation>
        </message>
        <message id="TfrmUpdatePassword.lblConfirm">
            <source>Confirm:</source>
            <translation>Confirmar:</translation>
        </message>
        <message id="TfrmUpdatePassword.bbnOk">
            <source>Update</source>
            <translation>Actualizar</translation>
        </message>
        <message id="TfrmUpdatePassword.bbnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>TfrmUpdateURL</name>
        <message id="TfrmUpdateURL.lblMainInstruction">
            <source>One or more entries have the same user name and password. Would you like to associate this URL with one of them or create a new entry?</source>
            <translation>Una o más entradas tienen el mismo nombre de usuario y la misma contraseña. ¿Desea asociar esta URL a una de ellas o crear una nueva entrada?</translation>
        </message>
        <message id="TfrmUpdateURL.btnAssociate">
            <source>Associate URL with an existing password entry</source>
            <translation>Asociar la URL a una entrada de contraseña existente</translation>
        </message>
        <message id="TfrmUpdateURL.btnCreate">
            <source>Create a new password entry</source>
            <translation>Crear una nueva entrada de contraseña</translation>
        </message>
        <message id="TfrmUpdateURL.Label3">
            <source>Entries with the same user name and password:</source>
            <translation>Entradas con el mismo nombre de usuario y contraseña:</translation>
        </message>
        <message id="TfrmUpdateURL.colDescription">
            <source>Description</source>
            <translation>Descripción</translation>
        </message>
        <message id="TfrmUpdateURL.colDefaultURL">
            <source>Default URL</source>
            <translation>URL predeterminada</translation>
        </message>
        <message id="TfrmUpdateURL.colLastModified">
            <source>Last modified</source>
            <translation>Última modificación</translation>
        </message>
        <message id="TfrmUpdateURL.Label4">
            <source>URL or Mask to associate:</source>
            <translation>URL o máscara que se asociará:</translation>
        </message>
        <message id="TfrmUpdateURL.rbCustomMask">
            <source>Custom URL Mask:</source>
            <translation>Máscara de URL personalizada:</translation>
        </message>
        <message id="TfrmUpdateURL.lblDescription">
            <source>Description:</source>
            <translation>Descripción:</translation>
        </message>
        <message id="TfrmUpdateURL.lblLogin">
            <source>User Name:</source>
            <translation>Nombre de usuario:</translation>
        </message>
        <message id="TfrmUpdateURL.lblPassword">
            <source>Password:</source>
            <translation>Contraseña:</translation>
        </message>
        <message id="TfrmUpdateURL.lblURL">
            <source>URL:</source>
            <translation>URL:</translation>
        </message>
        <message id="TfrmUpdateURL.edtURL.Hint">
            <source>Enter the address of the Website for which the current password will be used</source>
            <translation>Introduzca la dirección del sitio web para el que se usará la contraseña actual</translation>
        </message>
        <message id="TfrmUpdateURL.lblGroup">
            <source>Folder:</source>
            <translation>Carpeta:</translation>
        </message>
        <message id="TfrmUpdateURL.btnBack">
            <source>&lt; &amp;Back</source>
            <translation>&lt; &amp;Atrás</translation>
        </message>
        <message id="TfrmUpdateURL.bbnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message id="TfrmUpdateURL.IDS_4">
            <source>&amp;Finish</source>
            <translation>&amp;Finalizar</translation>
        </message>
        <message id="TfrmUpdateURL.IDS_5">
            <source>&amp;Next &gt;</source>
            <translation>&amp;Siguiente &gt;</translation>
        </message>
    </context>
    <context>
        <name>TfrmVideo</name>
        <message id="TfrmVideo.Caption">
            <source>Welcome to Norvane!</source>
            <translation>¡Bienvenido a Norvane!</translation>
        </message>
        <message id="TfrmVideo.acFastReverse">
            <source>Fast reverse</source>
            <translation>Retroceso rápido</translation>
        </message>
        <message id="TfrmVideo.acFastReverse.Hint">
            <source>Fast reverse</source>
            <translation>Retroceso rápido</translation>
        </message>
        <message id="TfrmVideo.acPlay">
            <source>Play</source>
            <translation>Reproducir</translation>
        </message>
        <message id="TfrmVideo.acPlay.Hint">
            <source>Play</source>
            <translation>Reproducir</translation>
        </message>
        <message id="TfrmVideo.acPause">
            <source>Pause</source>
            <translation>Pausa</translation>
        </message>
        <message id="TfrmVideo.acPause.Hint">
            <source>Pause</source>
            <translation>Pausa</translation>
        </message>
        <message id="TfrmVideo.acFastForward">
            <source>Fast forward</source>
            <translation>Avance rápido</translation>
        </message>
        <message id="TfrmVideo.acFastForward.Hint">
            <source>Fast forward</source>
            <translation>Avance rápido</translation>
        </message>
    </context>
    <context>
        <name>TfrmViewer</name>
        <message id="TfrmViewer.acClose">
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message id="TfrmViewer.acClose.Hint">
            <source>Closes the window</source>
            <translation>Cierra la ventana</translation>
        </message>
        <message id="TfrmViewer.IDS_5">
            <source>%s - Norvane Internal Viewer</source>
            <translation>%s - Visor interno de Norvane</translation>
        </message>
    </context>
    <context>
        <name>TfrmVirtualKbd</name>
        <message id="TfrmVirtualKbd.Caption">
            <source>%s - Virtual Keyboard</source>
            <translation>%s - teclado virtual</translation>
        </message>
        <message id="TfrmVirtualKbd.lblSettings">
            <source>Settings</source>
            <translation>Ajustes</translation>
        </message>
        <message id="TfrmVirtualKbd.Label1">
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message id="TfrmVirtualKbd.tbEmulateCursors">
            <source>Emulate fake cursors</source>
            <translation>Simular cursores falsos</translation>
        </message>
        <message id="TfrmVirtualKbd.tbDisablePressEffect">
            <source>Disable press effect</source>
            <translation>Desactivar efecto de pulsación</translation>
        </message>
        <message id="TfrmVirtualKbd.IDS_0">
            <source>Warning! You are you using a character set that is different from the the operating system's default. This may cause several symbols to be stored in an incorrect format.</source>
            <translation>¡Atención! Está usando un juego de caracteres distinto del predeterminado del sistema operativo. Algunos símbolos podrían guardarse en un formato incorrecto.</translation>
        </message>
        <message id="TfrmVirtualKbd.IDS_1">
            <source>The virtual keyboard cannot type into the windows of other programs here: that needs an X11 session.</source>
            <translation>El teclado virtual no puede escribir aquí en las ventanas de otros programas: para ello se necesita una sesión X11.</translation>
        </message>
    </context>
    <context>
        <name>TfrmWaitScreen</name>
        <message id="TfrmWaitScreen.Label1">
            <source>Application is sending data to server. Please wait...</source>
            <translation>La aplicación está enviando datos al servidor. Espere, por favor...</translation>
        </message>
        <message id="TfrmWaitScreen.btnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message id="TfrmWaitScreen.txtCheckingPassword">
            <source>Checking the password. Please wait...</source>
            <translation>Comprobando la contraseña. Espere, por favor...</translation>
        </message>
    </context>
    <context>
        <name>TfrmUpdateSettings</name>
        <message id="TfrmUpdateSettings.Caption">
            <source>Update Settings</source>
            <translation>Configuración de actualizaciones</translation>
        </message>
        <message id="TfrmUpdateSettings.GroupBox1">
            <source>Automatic Updates: </source>
            <translation>Actualizaciones automáticas: </translation>
        </message>
        <message id="TfrmUpdateSettings.rbAutoDownload">
            <source>Download new updates automatically and prompt me to install them</source>
            <translation>Descargar automáticamente las nuevas actualizaciones y preguntarme si instalarlas</translation>
        </message>
        <message id="TfrmUpdateSettings.rbAutoPrompt">
            <source>Notify me when new updates are available</source>
            <translation>Avisarme cuando haya nuevas actualizaciones disponibles</translation>
        </message>
        <message id="TfrmUpdateSettings.rbNoAutoUpdates">
            <source>Do not check for updates automatically (not recommended)</source>
            <translation>No buscar actualizaciones automáticamente (no recomendado)</translation>
        </message>
        <message id="TfrmUpdateSettings.lblInterval">
            <source>Check for updates interval (days):</source>
            <translation>Intervalo de búsqueda de actualizaciones (días):</translation>
        </message>
        <message id="TfrmUpdateSettings.btnOK">
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message id="TfrmUpdateSettings.btnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>TfrmUpdater</name>
        <message id="TfrmUpdater.Label1">
            <source>Updates for Norvane 16</source>
            <translation>Actualizaciones de Norvane 16</translation>
        </message>
        <message id="TfrmUpdater.Label2">
            <source>Found updates:</source>
            <translation>Actualizaciones encontradas:</translation>
        </message>
        <message id="TfrmUpdater.lblWhatsNew">
            <source>Read what is new...</source>
            <translation>Leer las novedades...</translation>
        </message>
        <message id="TfrmUpdater.btnSettings">
            <source>Settings</source>
            <translation>Configuración</translation>
        </message>
        <message id="TfrmUpdater.btnDownload">
            <source>Download</source>
            <translation>Descargar</translation>
        </message>
        <message id="TfrmUpdater.btnInstall">
            <source>Install</source>
            <translation>Instalar</translation>
        </message>
        <message id="TfrmUpdater.btnCancel">
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message id="TfrmUpdater.colName">
            <source>Name</source>
            <translation>Nombre</translation>
        </message>
        <message id="TfrmUpdater.colImportance">
            <source>Importance</source>
            <translation>Importancia</translation>
        </message>
        <message id="TfrmUpdater.colDate">
            <source>Date</source>
            <translation>Fecha</translation>
        </message>
        <message id="TfrmUpdater.colSize">
            <source>Size</source>
            <translation>Tamaño</translation>
        </message>
        <message id="TfrmUpdater.IDS_15">
            <source>Downloading updates...</source>
            <translation>Descargando actualizaciones...</translation>
        </message>
        <message id="TfrmUpdater.IDS_16">
            <source>Could not download setup file.</source>
            <translation>No se pudo descargar el archivo de instalación.</translation>
        </message>
        <message id="TfrmUpdater.IDS_17">
            <source>Error:</source>
            <translation>Error:</translation>
        </message>
        <message id="TfrmUpdater.IDS_19">
            <source>Update available. Click here to install them.</source>
            <translation>Actualización disponible. Haga clic aquí para instalarla.</translation>
        </message>
        <message id="TfrmUpdater.IDS_20">
            <source>Search for Updates</source>
            <translation>Buscar actualizaciones</translation>
        </message>
        <message id="TfrmUpdater.IDS_21">
            <source>Status:</source>
            <translation>Estado:</translation>
        </message>
        <message id="TfrmUpdater.IDS_22">
            <source>No updates available</source>
            <translation>No hay actualizaciones disponibles</translation>
        </message>
        <message id="TfrmUpdater.IDS_24">
            <source>Updates downloaded and ready for installation.</source>
            <translation>Actualizaciones descargadas y listas para instalar.</translation>
        </message>
        <message id="TfrmUpdater.IDS_29">
            <source>%s is up to date.</source>
            <translation>%s está actualizado.</translation>
        </message>
        <message id="TfrmUpdater.IDS_30">
            <source>Searching for updates...</source>
            <translation>Buscando actualizaciones...</translation>
        </message>
        <message id="TfrmUpdater.IDS_31">
            <source>New updates available. Click here to download them.</source>
            <translation>Nuevas actualizaciones disponibles. Haga clic aquí para descargarlas.</translation>
        </message>
        <message id="TfrmUpdater.IDS_32">
            <source>Could not access information file.</source>
            <translation>No se pudo acceder al archivo de información.</translation>
        </message>
        <message id="TfrmUpdater.IDS_37">
            <source>Updates available for download.</source>
            <translation>Actualizaciones disponibles para descargar.</translation>
        </message>
        <message id="TfrmUpdater.strSOptional">
            <source>Optional</source>
            <translation>Opcional</translation>
        </message>
        <message id="TfrmUpdater.strSRecommended">
            <source>Recommended</source>
            <translation>Recomendada</translation>
        </message>
        <message id="TfrmUpdater.strSImportant">
            <source>Important</source>
            <translation>Importante</translation>
        </message>
        <message id="TfrmUpdater.strSCritical">
            <source>Critical</source>
            <translation>Crítica</translation>
        </message>
        <message id="TfrmUpdater.txtNoServer">
            <source>No update server is set.</source>
            <translation>No hay ningún servidor de actualizaciones configurado.</translation>
        </message>
        <message id="TfrmUpdater.txtCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message id="TfrmUpdater.txtCancelled">
            <source>The download was cancelled.</source>
            <translation>La descarga se ha cancelado.</translation>
        </message>
        <message id="TfrmUpdater.txtOpenPackage">
            <source>The update %s is ready.
Open it with the package installer now?</source>
            <translation>La actualización %s está lista.
¿Abrirla ahora con el instalador de paquetes?</translation>
        </message>
        <message id="TfrmUpdater.txtAptCommand">
            <source>To install the update, run:
%s</source>
            <translation>Para instalar la actualización, ejecute:
%s</translation>
        </message>
        <message id="TfrmUpdater.txtNotPackage">
            <source>The downloaded file is no Debian package and is not opened:
%s</source>
            <translation>El archivo descargado no es un paquete Debian y no se abre:
%s</translation>
        </message>
        <message id="TfrmUpdater.txtNotVerified">
            <source>The downloaded file no longer carries a valid signature and is not opened:
%s</source>
            <translation>El archivo descargado ya no tiene una firma válida y no se abre:
%s</translation>
        </message>
    </context>
    <context>
        <name>TfrmExternalFiles</name>
        <message id="TfrmExternalFiles.tsEncryptCaption">
            <source>%s - Encrypt</source>
            <translation>%s - Cifrar</translation>
        </message>
        <message id="TfrmExternalFiles.tsDecryptCaption">
            <source>%s - Decrypt</source>
            <translation>%s - Descifrar</translation>
        </message>
        <message id="TfrmExternalFiles.tsEraseCaption">
            <source>%s - Erase</source>
            <translation>%s - Borrar</translation>
        </message>
        <message id="TfrmExternalFiles.tsProgressCaption">
            <source>%s - Processing...</source>
            <translation>%s - Procesando...</translation>
        </message>
        <message id="TfrmExternalFiles.lblVKbd">
            <source>Show virtual keyboard</source>
            <translation>Mostrar teclado virtual</translation>
        </message>
        <message id="TfrmExternalFiles.btnOK">
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message id="TfrmExternalFiles.btnContinue">
            <source>Continue</source>
            <translation>Continuar</translation>
        </message>
        <message id="TfrmExternalFiles.btnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message id="TfrmExternalFiles.lblPassword1">
            <source>Enter &amp;password:</source>
            <translation>Introducir &amp;contraseña:</translation>
        </message>
        <message id="TfrmExternalFiles.sbtnShowText">
            <source>Show</source>
            <translation>Mostrar</translation>
        </message>
        <message id="TfrmExternalFiles.sbtnShowText.Hint">
            <source>Show/Hide Password</source>
            <translation>Mostrar/ocultar contraseña</translation>
        </message>
        <message id="TfrmExternalFiles.lblPassword2">
            <source>&amp;Confirm password:</source>
            <translation>Co&amp;nfirmar contraseña:</translation>
        </message>
        <message id="TfrmExternalFiles.bbnGenPass">
            <source>Generate</source>
            <translation>Generar</translation>
        </message>
        <message id="TfrmExternalFiles.bbnGenPass.Hint">
            <source>Generate random password</source>
            <translation>Generar una contraseña aleatoria</translation>
        </message>
        <message id="TfrmExternalFiles.labQuality">
            <source>Quality:</source>
            <translation>Calidad:</translation>
        </message>
        <message id="TfrmExternalFiles.lblBlanks">
            <source>The password begins or ends with blanks. They are not part of it.</source>
            <translation>La contraseña empieza o termina con espacios. No forman parte de ella.</translation>
        </message>
        <message id="TfrmExternalFiles.chkWipeFiles">
            <source>&amp;Delete original file(s) after encryption</source>
            <translation>&amp;Eliminar los archivos originales tras el cifrado</translation>
        </message>
        <message id="TfrmExternalFiles.chkSelfExtract">
            <source>Create a self-&amp;extracting archive</source>
            <translation>Crear un archivo auto&amp;extraíble</translation>
        </message>
        <message id="TfrmExternalFiles.chkSingleFile">
            <source>Create a &amp;single output file</source>
            <translation>Crear un &amp;único archivo de salida</translation>
        </message>
        <message id="TfrmExternalFiles.chkStoreWithNV">
            <source>Store password with Norvane</source>
            <translation>Guardar la contraseña en Norvane</translation>
        </message>
        <message id="TfrmExternalFiles.lblPassword4">
            <source>&amp;Enter password:</source>
            <translation>&amp;Introducir contraseña:</translation>
        </message>
        <message id="TfrmExternalFiles.chkDeleteFile">
            <source>&amp;Delete encrypted file(s) after decryption</source>
            <translation>&amp;Eliminar los archivos cifrados tras el descifrado</translation>
        </message>
        <message id="TfrmExternalFiles.Label4">
            <source>WARNING!

You are about to delete these files completely.
After this operation it will be impossible to restore the files!

Are you sure you want to continue?</source>
            <translation>¡ADVERTENCIA!

Está a punto de eliminar estos archivos por completo.
¡Después de esta operación será imposible restaurarlos!

¿Seguro que desea continuar?</translation>
        </message>
        <message id="TfrmExternalFiles.lblPassword3">
            <source>Use &amp;password:</source>
            <translation>&amp;Usar contraseña:</translation>
        </message>
        <message id="TfrmExternalFiles.btnStoreWithNV">
            <source>To store the password with Norvane, click here.</source>
            <translation>Haga clic aquí para guardar la contraseña en Norvane.</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_12">
            <source>Encrypt</source>
            <translation>Cifrar</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_13">
            <source>Decrypt</source>
            <translation>Descifrar</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_14">
            <source>Erase</source>
            <translation>Borrar</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_15">
            <source>Retry</source>
            <translation>Reintentar</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_16">
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_36">
            <source>Hide</source>
            <translation>Ocultar</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_37">
            <source>Show</source>
            <translation>Mostrar</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_3">
            <source>%d file(s) have been succesfully encrypted.</source>
            <translation>%d archivo(s) cifrado(s) correctamente.</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_4">
            <source>%d file(s) have been succesfully decrypted.</source>
            <translation>%d archivo(s) descifrado(s) correctamente.</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_10">
            <source>%d file(s) have been succesfully erased.</source>
            <translation>%d archivo(s) borrado(s) correctamente.</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_17">
            <source>WARNING!</source>
            <translation>¡ADVERTENCIA!</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_1">
            <source>The following file(s) could not be deleted:</source>
            <translation>No se pudieron eliminar los siguientes archivos:</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_0">
            <source>%d files could not be erased!</source>
            <translation>¡No se pudieron borrar %d archivos!</translation>
        </message>
        <message id="TfrmExternalFiles.ID_WrongDir">
            <source>Invalid input file format. Please refer the program help for input parameters description.</source>
            <translation>Formato de archivo de entrada no válido. Consulte la ayuda del programa para la descripción de los parámetros.</translation>
        </message>
        <message id="TfrmExternalFiles.ID_FileExists">
            <source>File &quot;%s&quot; already exists!
Do you want to overwrite it?</source>
            <translation>¡El archivo "%s" ya existe!
¿Desea sobrescribirlo?</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_7">
            <source>Encryption of &quot;%s&quot; failed. %s</source>
            <translation>Error al cifrar "%s". %s</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_5">
            <source>File &quot;%s&quot; is either corrupted or encrypted with different password. To try a different password, change it and click Retry.</source>
            <translation>El archivo "%s" está dañado o cifrado con otra contraseña. Para probar otra contraseña, cámbiela y haga clic en Reintentar.</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_6">
            <source>Decryption of &quot;%s&quot; failed. %s</source>
            <translation>Error al descifrar "%s". %s</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_11">
            <source>Erasing of &quot;%s&quot; failed. %s</source>
            <translation>Error al borrar "%s". %s</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_21">
            <source>Error creating Self-Decrypting Archive</source>
            <translation>Error al crear el archivo autodescifrable</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_22">
            <source>Could not open file for writing.</source>
            <translation>No se pudo abrir el fichero para escribir.</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_24">
            <source>Could not add resource.</source>
            <translation>No se pudo añadir el recurso.</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_25">
            <source>Could not write changes to file.</source>
            <translation>No se pudieron escribir los cambios en el fichero.</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_18">
            <source>The password could not be saved in Norvane. In order to save the password in Norvane, Norvane must be started and a file must be loaded and unlocked.</source>
            <translation>No se pudo guardar la contraseña en Norvane. Para ello, Norvane debe estar iniciado y un archivo cargado y desbloqueado.</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_5A">
            <source>Hide virtual keyboard</source>
            <translation>Ocultar teclado virtual</translation>
        </message>
        <message id="TfrmExternalFiles.IDS_6A">
            <source>Show virtual keyboard</source>
            <translation>Mostrar teclado virtual</translation>
        </message>
        <message id="TfrmExternalFiles.ID_USAGE">
            <source>A valid command identifier and an existing file name must be provided for using the tool.

Syntax:

nvFileTools &lt;-encrypt|-decrypt|-erase&gt; &lt;FileName&gt;

-encrypt: file encryption
-decrypt: file decryption
-erase: file erasing
&lt;FileName&gt; - file, containing names of the working directory name and files to process.</source>
            <translation>Para usar la herramienta hay que indicar un comando válido y un nombre de archivo existente.

Sintaxis:

nvFileTools &lt;-encrypt|-decrypt|-erase&gt; &lt;NombreDeArchivo&gt;

-encrypt: cifrado de archivos
-decrypt: descifrado de archivos
-erase: borrado de archivos
&lt;NombreDeArchivo&gt; - archivo con el nombre de la carpeta de trabajo y los archivos a procesar.</translation>
        </message>
        <message id="TfrmExternalFiles.ID_FileNotFound">
            <source>File %s could not found.</source>
            <translation>No se encontró el archivo %s.</translation>
        </message>
        <message id="TfrmExternalFiles.txtListRefused">
            <source>The list of files was refused: %s</source>
            <translation>Se rechazó la lista de archivos: %s</translation>
        </message>
    </context>
    <context>
        <name>TfrmFileToolsRandPass</name>
        <message id="TfrmFileToolsRandPass.Caption">
            <source>Password Generator</source>
            <translation>Generador de contraseñas</translation>
        </message>
        <message id="TfrmFileToolsRandPass.lblMove">
            <source>Move the mouse over this area to generate random data:</source>
            <translation>Mueva el ratón sobre esta zona para generar datos aleatorios:</translation>
        </message>
        <message id="TfrmFileToolsRandPass.grpTypes">
            <source> Character types used for generating password:</source>
            <translation> Tipos de caracteres para generar la contraseña:</translation>
        </message>
        <message id="TfrmFileToolsRandPass.chkLowercase">
            <source>Lowercase</source>
            <translation>Minúsculas</translation>
        </message>
        <message id="TfrmFileToolsRandPass.chkUpperCase">
            <source>Uppercase</source>
            <translation>Mayúsculas</translation>
        </message>
        <message id="TfrmFileToolsRandPass.chkBoxNumbers">
            <source>Numbers</source>
            <translation>Números</translation>
        </message>
        <message id="TfrmFileToolsRandPass.chkSpecialChr">
            <source>Special</source>
            <translation>Especiales</translation>
        </message>
        <message id="TfrmFileToolsRandPass.chkExcludeBad">
            <source>Exclude similar-looking characters</source>
            <translation>Excluir caracteres de aspecto similar</translation>
        </message>
        <message id="TfrmFileToolsRandPass.grpPassword">
            <source> Password: </source>
            <translation> Contraseña: </translation>
        </message>
        <message id="TfrmFileToolsRandPass.lblMaxChar">
            <source>Maximum number of characters in generated password:</source>
            <translation>Número máximo de caracteres de la contraseña generada:</translation>
        </message>
        <message id="TfrmFileToolsRandPass.btnCopyToClipboard">
            <source>Copy</source>
            <translation>Copiar</translation>
        </message>
        <message id="TfrmFileToolsRandPass.btnClear">
            <source>Clear</source>
            <translation>Borrar</translation>
        </message>
        <message id="TfrmFileToolsRandPass.btnOk">
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message id="TfrmFileToolsRandPass.btnCancel">
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message id="TfrmFileToolsRandPass.IDS_9">
            <source>Show</source>
            <translation>Mostrar</translation>
        </message>
        <message id="TfrmFileToolsRandPass.IDS_10">
            <source>Hide</source>
            <translation>Ocultar</translation>
        </message>
    </context>
</TS>
