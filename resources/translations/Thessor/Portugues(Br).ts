<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CAboutDialog</name>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versão:</translation>
    </message>
    <message>
        <source>Release Date:</source>
        <translation>Data de lançamento:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>HomePage:</source>
        <translation>Página inicial:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>CBottomWidget</name>
    <message>
        <source>CBottomWidget</source>
        <translation>Barra inferior</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Usuário:</translation>
    </message>
    <message>
        <source>admin</source>
        <translation>admin</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>2014/12/20  12:00:00</source>
        <translation>2014/12/20  12:00:00</translation>
    </message>
</context>
<context>
    <name>CDesktopInfoTipWidget</name>
    <message>
        <source>Double click to see the messages</source>
        <translation>Clique duas vezes para ver as mensagens</translation>
    </message>
    <message>
        <source>Show alarm tip</source>
        <translation>Mostrar aviso de alarme</translation>
    </message>
    <message>
        <source>Hide alarm tip</source>
        <translation>Ocultar aviso de alarme</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
</context>
<context>
    <name>CDialogTitle</name>
    <message>
        <source>Max</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Restaurar</translation>
    </message>
</context>
<context>
    <name>CFuncWidgetManager</name>
    <message>
        <source>load picture failed</source>
        <translation>Falha ao carregar a imagem</translation>
    </message>
    <message>
        <source>Hide alarm tip</source>
        <translation>Ocultar aviso de alarme</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Device Manager</source>
        <translation>Gerenciador de dispositivos</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Reprodução</translation>
    </message>
    <message>
        <source>Record Settings</source>
        <translation>Configurações de gravação</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Tour Config</source>
        <translation>Configuração de ronda</translation>
    </message>
    <message>
        <source>System Config</source>
        <translation>Configuração do sistema</translation>
    </message>
    <message>
        <source>Alarm Info</source>
        <translation>Informações de alarme</translation>
    </message>
    <message>
        <source>Device Config</source>
        <translation>Configuração do dispositivo</translation>
    </message>
    <message>
        <source>Alarm Config</source>
        <translation>Configuração de alarme</translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation>Gerenciamento de usuários</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation>Decodificador</translation>
    </message>
    <message>
        <source>Batch Upgrade</source>
        <translation>Atualização em lote</translation>
    </message>
    <message>
        <source>Record Plan</source>
        <translation>Plano de gravação</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
</context>
<context>
    <name>CGlobalLogic</name>
    <message>
        <source>Local Playback</source>
        <translation>Reprodução local</translation>
    </message>
    <message>
        <source>Device Playback</source>
        <translation>Reprodução do dispositivo</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>View Name</source>
        <translation>Nome da visualização</translation>
    </message>
    <message>
        <source>Capture Failed!</source>
        <translation>Falha na captura!</translation>
    </message>
    <message>
        <source>Stream Type:</source>
        <translation>Tipo de fluxo:</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Fluxo principal</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Fluxo secundário</translation>
    </message>
    <message>
        <source>Reboot device success</source>
        <translation>Dispositivo reiniciado com sucesso</translation>
    </message>
    <message>
        <source>Reboot error</source>
        <translation>Erro ao reiniciar</translation>
    </message>
    <message>
        <source>Device limit of 1,000 reached</source>
        <translation>Limite de 1.000 dispositivos atingido</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sucesso</translation>
    </message>
    <message>
        <source>Take effect affter reboot device</source>
        <translation>Entra em vigor após reiniciar o dispositivo</translation>
    </message>
    <message>
        <source>The file %1 was damaged. It is kept as %2, and the program goes on with a new, empty one.</source>
        <translation>O arquivo %1 estava danificado. Ele foi guardado como %2 e o programa continua com um novo arquivo vazio.</translation>
    </message>
    <message>
        <source>Invalid Param</source>
        <translation>Parâmetro inválido</translation>
    </message>
    <message>
        <source>Device Not Exist</source>
        <translation>O dispositivo não existe</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Tempo esgotado</translation>
    </message>
    <message>
        <source>Connect Server Error!</source>
        <translation>Erro ao conectar ao servidor!</translation>
    </message>
    <message>
        <source>Group Not Exist</source>
        <translation>O grupo não existe</translation>
    </message>
    <message>
        <source>Invalid Password</source>
        <translation>Senha inválida</translation>
    </message>
    <message>
        <source>User Not Exist</source>
        <translation>O usuário não existe</translation>
    </message>
    <message>
        <source>Connect Device Failed</source>
        <translation>Falha ao conectar ao dispositivo</translation>
    </message>
    <message>
        <source>Device Name Is Exist</source>
        <translation>O nome do dispositivo já existe</translation>
    </message>
    <message>
        <source>Device IP Is Exist</source>
        <translation>O IP do dispositivo já existe</translation>
    </message>
    <message>
        <source>Group Is Exist</source>
        <translation>O grupo já existe</translation>
    </message>
    <message>
        <source>No power</source>
        <translation>Sem permissão</translation>
    </message>
    <message>
        <source>Function is not supported</source>
        <translation>Função não suportada</translation>
    </message>
    <message>
        <source>User is Locked</source>
        <translation>Usuário bloqueado</translation>
    </message>
    <message>
        <source>In BlackList</source>
        <translation>Na lista negra</translation>
    </message>
    <message>
        <source>Damaged store</source>
        <translation>Armazenamento danificado</translation>
    </message>
    <message>
        <source>Unknow Error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>Device is not connected</source>
        <translation>O dispositivo não está conectado</translation>
    </message>
    <message>
        <source>Device is not existing</source>
        <translation>O dispositivo não existe</translation>
    </message>
    <message>
        <source>Open file error</source>
        <translation>Erro ao abrir o arquivo</translation>
    </message>
    <message>
        <source>No enough Memory</source>
        <translation>Memória insuficiente</translation>
    </message>
    <message>
        <source>Invalid Format</source>
        <translation>Formato inválido</translation>
    </message>
    <message>
        <source>Update part fail</source>
        <translation>Falha ao atualizar uma parte</translation>
    </message>
    <message>
        <source>Invalid hardware</source>
        <translation>Hardware inválido</translation>
    </message>
    <message>
        <source>Invalid vendor</source>
        <translation>Fabricante inválido</translation>
    </message>
    <message>
        <source>Invalid compalible</source>
        <translation>Compatibilidade inválida</translation>
    </message>
    <message>
        <source>Invalid version</source>
        <translation>Versão inválida</translation>
    </message>
    <message>
        <source>Invalid wifi drive</source>
        <translation>Driver de Wi-Fi inválido</translation>
    </message>
    <message>
        <source>Unkown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>The fish-eye mode could not be read from the device; nothing was changed.</source>
        <translation>Não foi possível ler o modo olho de peixe do dispositivo; nada foi alterado.</translation>
    </message>
    <message>
        <source>Log entries could not be written (%1); the log misses them.</source>
        <translation>Não foi possível gravar entradas do log (%1); elas faltam no log.</translation>
    </message>
    <message>
        <source>This group holds 512 devices, the most it can show. Make another group for more devices.</source>
        <translation>Este grupo contém 512 dispositivos, o máximo que pode mostrar. Crie outro grupo para mais dispositivos.</translation>
    </message>
    <message>
        <source>The group is kept: a device in it could not be removed. Remove the group again later.</source>
        <translation>O grupo foi mantido: um dispositivo dele não pôde ser removido. Remova o grupo novamente mais tarde.</translation>
    </message>
    <message>
        <source>%1 into &quot;%2&quot;</source>
        <translation>%1 em &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 devices of the device list are not listed: their rows break the rules of a device (IDs %2).</source>
        <translation>%1 dispositivos da lista não são exibidos: seus registros violam as regras de um dispositivo (IDs %2).</translation>
    </message>
    <message>
        <source>Devices that were in no group list (their group was removed, or held more than 512 devices) were moved: %1.</source>
        <translation>Dispositivos que não estavam em nenhuma lista de grupos (o grupo foi removido ou tinha mais de 512 dispositivos) foram movidos: %1.</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 e mais %2</translation>
    </message>
    <message>
        <source>These files were damaged: %1. Each is kept beside with &quot;damaged&quot; and the time in its name, and the program goes on with new, empty ones.</source>
        <translation>Estes arquivos estavam danificados: %1. Cada um foi guardado ao lado com &quot;damaged&quot; e a hora no nome, e o programa continua com novos arquivos vazios.</translation>
    </message>
    <message>
        <source>In %1 the stored passwords of %2 could not be read: they are left empty until entered again.</source>
        <translation>Em %1 não foi possível ler as senhas guardadas de %2: elas ficam vazias até serem digitadas de novo.</translation>
    </message>
    <message>
        <source>The file %1 holds no user, so nobody can log in. Without the file the program starts again with the built-in administrator.</source>
        <translation>O arquivo %1 não contém nenhum usuário, então ninguém pode entrar. Sem o arquivo, o programa começa de novo com o administrador embutido.</translation>
    </message>
    <message>
        <source>%1 devices of the device list break the rules of a device (IDs %2): edit or remove them in the Device Manager.</source>
        <translation>%1 dispositivos da lista violam as regras de um dispositivo (IDs %2): edite-os ou remova-os no Gerenciador de dispositivos.</translation>
    </message>
</context>
<context>
    <name>CHomeWidget</name>
    <message>
        <source>General Functions</source>
        <translation>Funções gerais</translation>
    </message>
    <message>
        <source>Config Manager</source>
        <translation>Gerenciamento de configuração</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>Extensões</translation>
    </message>
</context>
<context>
    <name>CLoadingWidget</name>
    <message>
        <source>Upgrade</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Dispositivo:</translation>
    </message>
    <message>
        <source>Upgrade Failed</source>
        <translation>Falha na atualização</translation>
    </message>
    <message>
        <source>Upgrade Success</source>
        <translation>Atualização concluída</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Baixando</translation>
    </message>
    <message>
        <source>SendData</source>
        <translation>Enviando dados</translation>
    </message>
    <message>
        <source>Upgrading</source>
        <translation>Atualizando</translation>
    </message>
</context>
<context>
    <name>CLoginDlg</name>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Nuvem</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Plataforma</translation>
    </message>
    <message>
        <source>Yelt</source>
        <translation>Yelt</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>Account Type:</source>
        <translation>Tipo de conta:</translation>
    </message>
    <message>
        <source>UserName:</source>
        <translation>Usuário:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Remember Password</source>
        <translation>Lembrar senha</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Não tem uma conta?</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Identification failed: user is empty!</source>
        <translation>Falha na identificação: usuário vazio!</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>Fazendo login...</translation>
    </message>
    <message>
        <source>The password is not remembered: it holds a tab, a line break or another control character.</source>
        <translation>A senha não foi memorizada: ela contém tabulação, quebra de linha ou outro caractere de controle.</translation>
    </message>
</context>
<context>
    <name>CLunvikMainWidget</name>
    <message>
        <source>No Power!</source>
        <translation>Sem permissão!</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Do you want to close</source>
        <translation>Deseja fechar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>CMainIni</name>
    <message>
        <source>CloudID</source>
        <translation>ID na nuvem</translation>
    </message>
</context>
<context>
    <name>CMainTabBar</name>
    <message>
        <source>default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>light</source>
        <translation>Clara</translation>
    </message>
    <message>
        <source>Application of a new version is released, click to download</source>
        <translation>Uma nova versão do aplicativo foi lançada, clique para baixar</translation>
    </message>
    <message>
        <source>Change skin</source>
        <translation>Trocar tema</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Drag Out of the window</source>
        <translation>Arraste para fora da janela</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Do you want to restart this application immediately?</source>
        <translation>Deseja reiniciar o aplicativo agora?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Lunvik help document</source>
        <translation>Documento de ajuda do Lunvik</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Restaurar</translation>
    </message>
</context>
<context>
    <name>CPlaceholderPage</name>
    <message>
        <source>This page is not available in this version yet.</source>
        <translation>Esta página ainda não está disponível nesta versão.</translation>
    </message>
</context>
<context>
    <name>CStartupSplash</name>
    <message>
        <source>Loading</source>
        <translation>Carregando</translation>
    </message>
    <message>
        <source>Logouting</source>
        <translation>Saindo</translation>
    </message>
</context>
<context>
    <name>CSystemState</name>
    <message>
        <source>CPU State: </source>
        <translation>Estado da CPU: </translation>
    </message>
    <message>
        <source>ALL CPU State: </source>
        <translation>Estado de todas as CPUs: </translation>
    </message>
    <message>
        <source>Memory State: </source>
        <translation>Estado da memória: </translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
</context>
<context>
    <name>CTitleBar</name>
    <message>
        <source>Min</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>CTrayMenu</name>
    <message>
        <source>Set</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>CWaitingWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message numerus="yes">
        <source>Seconds</source>
        <translation>
            <numerusform>Segundo</numerusform>
            <numerusform>Segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CWizardDlg</name>
    <message>
        <source>Wizard</source>
        <translation>Assistente</translation>
    </message>
    <message>
        <source>Select a way to add some devices.</source>
        <translation>Selecione como adicionar dispositivos.</translation>
    </message>
    <message>
        <source>Add devices automatically</source>
        <translation>Adicionar dispositivos automaticamente</translation>
    </message>
    <message>
        <source>Add devices manually</source>
        <translation>Adicionar dispositivos manualmente</translation>
    </message>
    <message>
        <source>Do not show next time</source>
        <translation>Não mostrar da próxima vez</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please wait for the program to automatically add nearby devices</source>
        <translation>Aguarde enquanto o programa adiciona automaticamente os dispositivos próximos</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>This operation may modify the device&apos;s IP address,whether to continue?</source>
        <translation>Esta operação pode modificar o endereço IP do dispositivo. Deseja continuar?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>FilterWidget</name>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Clear text</source>
        <translation>Limpar texto</translation>
    </message>
</context>
<context>
    <name>GroupNameText</name>
    <message>
        <source>Default Group</source>
        <translation>Grupo padrão</translation>
    </message>
</context>
<context>
    <name>PasswordInput</name>
    <message>
        <source>Password can&apos;t contain a tab, a line break or another control character!</source>
        <translation>A senha não pode conter tabulação, quebra de linha ou outro caractere de controle!</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidade</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>is running</source>
        <translation>está em execução</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Thessor</name>
    <message>
        <source>is running</source>
        <translation>está em execução</translation>
    </message>
    <message>
        <source>Lunvik-Thessor</source>
        <translation>Lunvik-Thessor</translation>
    </message>
    <message>
        <source>Login Failed</source>
        <translation>Falha no login</translation>
    </message>
    <message>
        <source>Login Success</source>
        <translation>Login bem-sucedido</translation>
    </message>
    <message>
        <source>No Power</source>
        <translation>Sem permissão</translation>
    </message>
    <message>
        <source>Auto Run with Window Start</source>
        <translation>Executar automaticamente ao iniciar o sistema</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Switch account need to restart the software, do you want to restart?</source>
        <translation>Trocar de conta exige reiniciar o software. Deseja reiniciar?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
</TS>
