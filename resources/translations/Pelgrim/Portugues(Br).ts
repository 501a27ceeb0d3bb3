<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BackupRestore</name>
    <message>
        <source>The folder %1 holds no backup of %2.</source>
        <translation>A pasta %1 não contém nenhum backup de %2.</translation>
    </message>
    <message>
        <source>The user&apos;s folder %1 cannot be made.</source>
        <translation>Não é possível criar a pasta do usuário %1.</translation>
    </message>
    <message>
        <source>The backup folder %1 lies in the user&apos;s folder or holds it.</source>
        <translation>A pasta de backup %1 está dentro da pasta do usuário ou a contém.</translation>
    </message>
    <message>
        <source>%1 could not be kept in %2; nothing was restored.</source>
        <translation>Não foi possível guardar %1 em %2; nada foi restaurado.</translation>
    </message>
    <message>
        <source>%1 could not be written; nothing was restored.</source>
        <translation>Não foi possível gravar %1; nada foi restaurado.</translation>
    </message>
    <message>
        <source>%1 could not be restored; the user&apos;s folder is as it was.</source>
        <translation>Não foi possível restaurar %1; a pasta do usuário está como estava.</translation>
    </message>
    <message>
        <source>%1 could not be restored, and %2 could not be put back. The files it replaced are kept in %3.</source>
        <translation>Não foi possível restaurar %1, e %2 não pôde ser reposto. Os arquivos substituídos estão guardados em %3.</translation>
    </message>
    <message>
        <source>The backup&apos;s %1 is no plain file; nothing was restored.</source>
        <translation>%1 do backup não é um arquivo comum; nada foi restaurado.</translation>
    </message>
    <message>
        <source>link</source>
        <translation>link</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>pasta</translation>
    </message>
    <message>
        <source>FIFO</source>
        <translation>FIFO</translation>
    </message>
    <message>
        <source>socket</source>
        <translation>soquete</translation>
    </message>
    <message>
        <source>device node</source>
        <translation>nó de dispositivo</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>ausente</translation>
    </message>
    <message>
        <source>The user&apos;s folder %1 is a link; nothing was restored.</source>
        <translation>A pasta do usuário %1 é um link; nada foi restaurado.</translation>
    </message>
    <message>
        <source>These files of the backup are missing or changed: %1; nothing was restored.</source>
        <translation>Estes arquivos do backup estão ausentes ou alterados: %1; nada foi restaurado.</translation>
    </message>
    <message>
        <source>The backup&apos;s stamp is damaged; nothing was restored.</source>
        <translation>O selo do backup está danificado; nada foi restaurado.</translation>
    </message>
    <message>
        <source>A backup into %1 is under way; nothing was restored.</source>
        <translation>Um backup em %1 está em andamento; nada foi restaurado.</translation>
    </message>
    <message>
        <source>A backup into %1 was broken off and could not be finished (%2); nothing was restored.</source>
        <translation>Um backup em %1 foi interrompido e não pôde ser concluído (%2); nada foi restaurado.</translation>
    </message>
</context>
<context>
    <name>RestoreArguments</name>
    <message>
        <source>The restore program needs the backup folder, the user&apos;s folder and the program name.</source>
        <translation>O programa de restauração precisa da pasta de backup, da pasta do usuário e do nome do programa.</translation>
    </message>
    <message>
        <source>The backup folder %1 does not exist.</source>
        <translation>A pasta de backup %1 não existe.</translation>
    </message>
    <message>
        <source>The user&apos;s folder %1 is not an absolute path.</source>
        <translation>A pasta do usuário %1 não é um caminho absoluto.</translation>
    </message>
    <message>
        <source>The program name %1 is not a plain name.</source>
        <translation>O nome do programa %1 não é um nome simples.</translation>
    </message>
    <message>
        <source>The backup folder</source>
        <translation>A pasta de backup</translation>
    </message>
    <message>
        <source>The user&apos;s folder</source>
        <translation>A pasta do usuário</translation>
    </message>
    <message>
        <source>The program</source>
        <translation>O programa</translation>
    </message>
    <message>
        <source>%1 has a name that is not valid UTF-8 and cannot be opened: %2. Give it a name of UTF-8 characters and try again.</source>
        <translation>%1: o nome não é UTF-8 válido e não pode ser aberto: %2. Use um nome com caracteres UTF-8 e tente novamente.</translation>
    </message>
</context>
<context>
    <name>RestoreFlow</name>
    <message>
        <source>Recovery</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>%1 did not end; the backup was not restored.</source>
        <translation>%1 não foi encerrado; o backup não foi restaurado.</translation>
    </message>
    <message>
        <source>Recovery failed: %1</source>
        <translation>Falha na recuperação: %1</translation>
    </message>
    <message>
        <source>%1 could not be started again.</source>
        <translation>Não foi possível iniciar %1 novamente.</translation>
    </message>
    <message>
        <source>The passwords of these devices could not be read from the backup and are empty now; enter them again in the Device Manager: %1.</source>
        <translation>As senhas destes dispositivos não puderam ser lidas do backup e agora estão vazias; digite-as novamente no Gerenciador de dispositivos: %1.</translation>
    </message>
    <message>
        <source>These entries are no plain files and were left out: %1.</source>
        <translation>Estas entradas não são arquivos comuns e foram deixadas de fora: %1.</translation>
    </message>
    <message>
        <source>These links in the user&apos;s folder were replaced by the backup&apos;s files and not kept: %1.</source>
        <translation>Estes links na pasta do usuário foram substituídos pelos arquivos do backup e não foram guardados: %1.</translation>
    </message>
</context>
</TS>
