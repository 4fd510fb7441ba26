<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
</TS>
