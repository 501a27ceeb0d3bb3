<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CBackupThread</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Não é possível criar a pasta %1.</translation>
    </message>
</context>
<context>
    <name>CBrimvale</name>
    <message>
        <source>Lunvik Update</source>
        <translation>Atualização do Lunvik</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Baixando</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Falha no download</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Não é possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>Signature check failed</source>
        <translation>Falha na verificação da assinatura</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The new application has been downloaded,Whether or not install it immediately?</source>
        <translation>A nova versão foi baixada. Deseja instalá-la agora?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Backup old version</source>
        <translation>Backup da versão anterior</translation>
    </message>
    <message>
        <source>Backup failed</source>
        <translation>Falha no backup</translation>
    </message>
    <message>
        <source>Update stopped</source>
        <translation>Atualização interrompida</translation>
    </message>
    <message>
        <source>Whether %1 runs cannot be told: %2 cannot be read.</source>
        <translation>Não é possível saber se %1 está em execução: %2 não pode ser lido.</translation>
    </message>
    <message>
        <source>is runnig</source>
        <translation>está em execução,</translation>
    </message>
    <message>
        <source>quit it please.</source>
        <translation>feche-o, por favor.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>The backup was stopped.</source>
        <translation>O backup foi interrompido.</translation>
    </message>
    <message>
        <source>The installer %1 could not be started.</source>
        <translation>Não foi possível iniciar o instalador %1.</translation>
    </message>
    <message>
        <source>Nothing was installed.</source>
        <translation>Nada foi instalado.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation> — atualização</translation>
    </message>
</context>
<context>
    <name>CDownloadThread</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Não é possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>The download was stopped.</source>
        <translation>O download foi interrompido.</translation>
    </message>
    <message>
        <source>The download of %1 broke off.</source>
        <translation>O download de %1 foi interrompido.</translation>
    </message>
    <message>
        <source>The server answered with a range that was not asked for.</source>
        <translation>O servidor respondeu com um intervalo que não foi pedido.</translation>
    </message>
    <message>
        <source>The server answered %1 %2.</source>
        <translation>O servidor respondeu %1 %2.</translation>
    </message>
    <message>
        <source>The file on the server is larger than expected.</source>
        <translation>O arquivo no servidor é maior que o esperado.</translation>
    </message>
    <message>
        <source>The server sent more than it announced.</source>
        <translation>O servidor enviou mais do que anunciou.</translation>
    </message>
    <message>
        <source>The server did not tell the size of the file.</source>
        <translation>O servidor não informou o tamanho do arquivo.</translation>
    </message>
    <message>
        <source>The download failed: %1</source>
        <translation>Falha no download: %1</translation>
    </message>
</context>
<context>
    <name>InstallerSignature</name>
    <message>
        <source>The public key %1 of the installation cannot be read.</source>
        <translation>Não é possível ler a chave pública %1 da instalação.</translation>
    </message>
    <message>
        <source>The public key %1 of the installation is not a valid key.</source>
        <translation>A chave pública %1 da instalação não é uma chave válida.</translation>
    </message>
    <message>
        <source>The signature of the installer is missing.</source>
        <translation>A assinatura do instalador está ausente.</translation>
    </message>
    <message>
        <source>The signature of the installer is not a signature.</source>
        <translation>A assinatura do instalador não é uma assinatura.</translation>
    </message>
    <message>
        <source>The downloaded installer cannot be read.</source>
        <translation>Não é possível ler o instalador baixado.</translation>
    </message>
    <message>
        <source>The signature check could not be prepared.</source>
        <translation>Não foi possível preparar a verificação da assinatura.</translation>
    </message>
    <message>
        <source>The signature check failed.</source>
        <translation>A verificação da assinatura falhou.</translation>
    </message>
    <message>
        <source>The installer is not signed by the publisher of this program: its signature does not match.</source>
        <translation>O instalador não foi assinado pelo editor deste programa: a assinatura não confere.</translation>
    </message>
</context>
<context>
    <name>UpdateArguments</name>
    <message>
        <source>The updater needs four arguments: download address, updates folder, program name and program folder.</source>
        <translation>O atualizador precisa de quatro argumentos: endereço de download, pasta de atualizações, nome do programa e pasta do programa.</translation>
    </message>
    <message>
        <source>The download address &quot;%1&quot; is not an HTTP address.</source>
        <translation>O endereço de download &quot;%1&quot; não é um endereço HTTP.</translation>
    </message>
    <message>
        <source>The updates folder &quot;%1&quot; is not an absolute path.</source>
        <translation>A pasta de atualizações &quot;%1&quot; não é um caminho absoluto.</translation>
    </message>
    <message>
        <source>The updates folder &quot;%1&quot; does not exist.</source>
        <translation>A pasta de atualizações &quot;%1&quot; não existe.</translation>
    </message>
    <message>
        <source>The program folder &quot;%1&quot; is not an absolute path.</source>
        <translation>A pasta do programa &quot;%1&quot; não é um caminho absoluto.</translation>
    </message>
    <message>
        <source>The program folder &quot;%1&quot; does not exist.</source>
        <translation>A pasta do programa &quot;%1&quot; não existe.</translation>
    </message>
    <message>
        <source>The program name &quot;%1&quot; is not a plain name.</source>
        <translation>O nome do programa &quot;%1&quot; não é um nome simples.</translation>
    </message>
</context>
</TS>
