<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CBackupThread</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>The folder %1 cannot be made.</translation>
    </message>
</context>
<context>
    <name>CBrimvale</name>
    <message>
        <source>Lunvik Update</source>
        <translation>Lunvik Update</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloading</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Download failed</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>The folder %1 cannot be made.</translation>
    </message>
    <message>
        <source>Signature check failed</source>
        <translation>Signature check failed</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>The new application has been downloaded,Whether or not install it immediately?</source>
        <translation>The new application has been downloaded,Whether or not install it immediately?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Backup old version</source>
        <translation>Backup old version</translation>
    </message>
    <message>
        <source>Backup failed</source>
        <translation>Backup failed</translation>
    </message>
    <message>
        <source>Update stopped</source>
        <translation>Update stopped</translation>
    </message>
    <message>
        <source>Whether %1 runs cannot be told: %2 cannot be read.</source>
        <translation>Whether %1 runs cannot be told: %2 cannot be read.</translation>
    </message>
    <message>
        <source>is runnig</source>
        <translation>is runnig</translation>
    </message>
    <message>
        <source>quit it please.</source>
        <translation>quit it please.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>The backup was stopped.</source>
        <translation>The backup was stopped.</translation>
    </message>
    <message>
        <source>The installer %1 could not be started.</source>
        <translation>The installer %1 could not be started.</translation>
    </message>
    <message>
        <source>Nothing was installed.</source>
        <translation>Nothing was installed.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
</context>
<context>
    <name>CDownloadThread</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>The folder %1 cannot be made.</translation>
    </message>
    <message>
        <source>The download was stopped.</source>
        <translation>The download was stopped.</translation>
    </message>
    <message>
        <source>The download of %1 broke off.</source>
        <translation>The download of %1 broke off.</translation>
    </message>
    <message>
        <source>The server answered with a range that was not asked for.</source>
        <translation>The server answered with a range that was not asked for.</translation>
    </message>
    <message>
        <source>The server answered %1 %2.</source>
        <translation>The server answered %1 %2.</translation>
    </message>
    <message>
        <source>The file on the server is larger than expected.</source>
        <translation>The file on the server is larger than expected.</translation>
    </message>
    <message>
        <source>The server sent more than it announced.</source>
        <translation>The server sent more than it announced.</translation>
    </message>
    <message>
        <source>The server did not tell the size of the file.</source>
        <translation>The server did not tell the size of the file.</translation>
    </message>
    <message>
        <source>The download failed: %1</source>
        <translation>The download failed: %1</translation>
    </message>
</context>
<context>
    <name>InstallerSignature</name>
    <message>
        <source>The public key %1 of the installation cannot be read.</source>
        <translation>The public key %1 of the installation cannot be read.</translation>
    </message>
    <message>
        <source>The public key %1 of the installation is not a valid key.</source>
        <translation>The public key %1 of the installation is not a valid key.</translation>
    </message>
    <message>
        <source>The signature of the installer is missing.</source>
        <translation>The signature of the installer is missing.</translation>
    </message>
    <message>
        <source>The signature of the installer is not a signature.</source>
        <translation>The signature of the installer is not a signature.</translation>
    </message>
    <message>
        <source>The downloaded installer cannot be read.</source>
        <translation>The downloaded installer cannot be read.</translation>
    </message>
    <message>
        <source>The signature check could not be prepared.</source>
        <translation>The signature check could not be prepared.</translation>
    </message>
    <message>
        <source>The signature check failed.</source>
        <translation>The signature check failed.</translation>
    </message>
    <message>
        <source>The installer is not signed by the publisher of this program: its signature does not match.</source>
        <translation>The installer is not signed by the publisher of this program: its signature does not match.</translation>
    </message>
</context>
<context>
    <name>UpdateArguments</name>
    <message>
        <source>The updater needs four arguments: download address, updates folder, program name and program folder.</source>
        <translation>The updater needs four arguments: download address, updates folder, program name and program folder.</translation>
    </message>
    <message>
        <source>The download address &quot;%1&quot; is not an HTTP address.</source>
        <translation>The download address &quot;%1&quot; is not an HTTP address.</translation>
    </message>
    <message>
        <source>The updates folder &quot;%1&quot; is not an absolute path.</source>
        <translation>The updates folder &quot;%1&quot; is not an absolute path.</translation>
    </message>
    <message>
        <source>The updates folder &quot;%1&quot; does not exist.</source>
        <translation>The updates folder &quot;%1&quot; does not exist.</translation>
    </message>
    <message>
        <source>The program folder &quot;%1&quot; is not an absolute path.</source>
        <translation>The program folder &quot;%1&quot; is not an absolute path.</translation>
    </message>
    <message>
        <source>The program folder &quot;%1&quot; does not exist.</source>
        <translation>The program folder &quot;%1&quot; does not exist.</translation>
    </message>
    <message>
        <source>The program name &quot;%1&quot; is not a plain name.</source>
        <translation>The program name &quot;%1&quot; is not a plain name.</translation>
    </message>
</context>
</TS>
