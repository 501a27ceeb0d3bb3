<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AlarmLinkage</name>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Cruise</source>
        <translation>Cruzeiro</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>The time of alarmout delay must be more than the 10!</source>
        <translation>O atraso da saída de alarme deve ser maior que 10!</translation>
    </message>
    <message>
        <source>The time of alarmout delay must be less than the 3000!</source>
        <translation>O atraso da saída de alarme deve ser menor que 3000!</translation>
    </message>
    <message>
        <source>The time of record delay must be more than the 10!</source>
        <translation>O atraso da gravação deve ser maior que 10!</translation>
    </message>
    <message>
        <source>The time of record delay must be less than the 300!</source>
        <translation>O atraso da gravação deve ser menor que 300!</translation>
    </message>
</context>
<context>
    <name>CAIFaceTipWidget</name>
    <message>
        <source>FaceTip</source>
        <translation>Aviso de face</translation>
    </message>
    <message>
        <source>Face Tip</source>
        <translation>Aviso de face</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Idade</translation>
    </message>
</context>
<context>
    <name>CALarmSetWidget</name>
    <message>
        <source>IO Alarm</source>
        <translation>Alarme IO</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Blind</source>
        <translation>Máscara</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Perda</translation>
    </message>
    <message>
        <source>Video Analyze</source>
        <translation>Análise de vídeo</translation>
    </message>
</context>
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
    <name>CAddGroupDlg</name>
    <message>
        <source>Add Group</source>
        <translation>Adicionar grupo</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Input group name please</source>
        <translation>Digite o nome do grupo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save and Continue</source>
        <translation>Salvar e continuar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Group name exist!</source>
        <translation>O nome do grupo já existe!</translation>
    </message>
    <message>
        <source>Added Success!</source>
        <translation>Adicionado com sucesso!</translation>
    </message>
    <message>
        <source>Maximum character limit is</source>
        <translation>O limite máximo de caracteres é</translation>
    </message>
    <message>
        <source>Input group name!</source>
        <translation>Digite o nome do grupo!</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nome do grupo</translation>
    </message>
    <message>
        <source>Group name can&apos;t contains American single quotes!</source>
        <translation>O nome do grupo não pode conter aspas simples!</translation>
    </message>
</context>
<context>
    <name>CAddViewProjectDlg</name>
    <message>
        <source>Add View</source>
        <translation>Adicionar visualização</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Input view name please</source>
        <translation>Digite o nome da visualização</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Input view name!</source>
        <translation>Digite o nome da visualização!</translation>
    </message>
    <message>
        <source>View name</source>
        <translation>Nome da visualização</translation>
    </message>
    <message>
        <source>Maximum character limit is</source>
        <translation>O limite máximo de caracteres é</translation>
    </message>
    <message>
        <source>View name can&apos;t contains American single quotes!</source>
        <translation>O nome da visualização não pode conter aspas simples!</translation>
    </message>
</context>
<context>
    <name>CAddedDeviceWatch</name>
    <message>
        <source>Nothing answers at %1: %2 cannot be reached. Check the address, the port and that the device is on.</source>
        <translation>Nada responde em %1: não é possível alcançar %2. Verifique o endereço, a porta e se o dispositivo está ligado.</translation>
    </message>
    <message>
        <source>%1 at %2 cannot be connected: %3</source>
        <translation>Não foi possível conectar %1 em %2: %3</translation>
    </message>
</context>
<context>
    <name>CAiFaceRightInfoWidget</name>
    <message>
        <source>Female</source>
        <translation>Feminino</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Masculino</translation>
    </message>
</context>
<context>
    <name>CAlarmConfigWidget</name>
    <message>
        <source>Global Config</source>
        <translation>Configuração global</translation>
    </message>
</context>
<context>
    <name>CAlarmGlobalConfigWidget</name>
    <message>
        <source>Motion Detect</source>
        <translation>Detecção de movimento</translation>
    </message>
    <message>
        <source>Camera Masking</source>
        <translation>Máscara de câmera</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>Perda de vídeo</translation>
    </message>
    <message>
        <source>IO Alarm</source>
        <translation>Alarme IO</translation>
    </message>
    <message>
        <source>Video Analyse</source>
        <translation>Análise de vídeo</translation>
    </message>
    <message>
        <source>Disk Full</source>
        <translation>Disco cheio</translation>
    </message>
    <message>
        <source>Disk Error</source>
        <translation>Erro de disco</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Alarm occurs, start the video record</source>
        <translation>Quando ocorrer um alarme, iniciar a gravação</translation>
    </message>
    <message>
        <source>PreRecord:</source>
        <translation>Pré-gravação:</translation>
    </message>
    <message>
        <source>AlarmAddress:</source>
        <translation>Endereço de alarme:</translation>
    </message>
    <message>
        <source>AlarmID:</source>
        <translation>ID de alarme:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Sucesso!</translation>
    </message>
    <message>
        <source>Select Sound File</source>
        <translation>Selecionar arquivo de som</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>Arquivo de som</translation>
    </message>
    <message numerus="yes">
        <source>second(s)</source>
        <translation>
            <numerusform>segundo</numerusform>
            <numerusform>segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CAlarmIOConfig</name>
    <message>
        <source>Alarm Input</source>
        <translation>Entrada de alarme</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Saída de alarme</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CAlarmInfoWidget</name>
    <message>
        <source>Untreated</source>
        <translation>Não tratado</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Limpar lista</translation>
    </message>
    <message>
        <source>Log Number</source>
        <translation>Número de registros</translation>
    </message>
</context>
<context>
    <name>CAlarmInputConfig</name>
    <message>
        <source>CAlarmInputConfig</source>
        <translation>Configuração de entrada de alarme</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>AlarmType</source>
        <translation>Tipo de alarme</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>Saída de alarme</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>Ronda</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Atraso</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>Ativação PTZ</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>Gravar registro</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>Mostrar mensagem</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Enviar e-mail</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Campainha</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>MobileMsg</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>Relatório por telefone</translation>
    </message>
    <message>
        <source>MultiMedia</source>
        <translation>Multimídia</translation>
    </message>
    <message>
        <source>Normal Close</source>
        <translation>Normalmente fechado</translation>
    </message>
    <message>
        <source>Normal Open</source>
        <translation>Normalmente aberto</translation>
    </message>
    <message>
        <source>Local Alarm</source>
        <translation>Alarme local</translation>
    </message>
    <message>
        <source>IPC Alarm</source>
        <translation>Alarme IPC</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>DESLIGADO</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>LIGADO</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CAlarmLinkChannelSetWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>VideoNumSet</source>
        <translation>Números de vídeo</translation>
    </message>
    <message>
        <source>VideoNum:</source>
        <translation>Nº do vídeo:</translation>
    </message>
    <message>
        <source>AlarmVideoNum:</source>
        <translation>Nº do vídeo de alarme:</translation>
    </message>
</context>
<context>
    <name>CAlarmLinkNodeWidget</name>
    <message>
        <source>Alarm Link Project</source>
        <translation>Projeto de vínculo de alarme</translation>
    </message>
</context>
<context>
    <name>CAlarmLinkWidget</name>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>Alam Sound</source>
        <translation>Som de alarme</translation>
    </message>
    <message>
        <source>Sound Path</source>
        <translation>Caminho do som</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Auto Watch</source>
        <translation>Vigilância automática</translation>
    </message>
    <message>
        <source>Ignored Time</source>
        <translation>Tempo ignorado</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Alarm Port</source>
        <translation>Porta de alarme</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>Canal de vídeo</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Select Sound File</source>
        <translation>Selecionar arquivo de som</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>Arquivo de som</translation>
    </message>
</context>
<context>
    <name>CAlarmOutputConfig</name>
    <message>
        <source>CAlarmOutputConfig</source>
        <translation>Configuração de saída de alarme</translation>
    </message>
    <message>
        <source>AlarmMode</source>
        <translation>Modo de alarme</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Fechado</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CAlarmPeriod</name>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Segunda-feira</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Terça-feira</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Quarta-feira</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Quinta-feira</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Sexta-feira</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>CAlarmPeriod</source>
        <translation>Período de alarme</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>Todos os dias</translation>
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
        <source>begin time bigger than the end time</source>
        <translation>A hora de início é maior que a hora de término</translation>
    </message>
</context>
<context>
    <name>CAlarmPromptConfig</name>
    <message>
        <source>Camera Masking:</source>
        <translation>Máscara de câmera:</translation>
    </message>
    <message>
        <source>Camera Masking File</source>
        <translation>Arquivo de máscara de câmera</translation>
    </message>
    <message>
        <source>Motion Detect:</source>
        <translation>Detecção de movimento:</translation>
    </message>
    <message>
        <source>Motion Detect File</source>
        <translation>Arquivo de detecção de movimento</translation>
    </message>
    <message>
        <source>Video Loss:</source>
        <translation>Perda de vídeo:</translation>
    </message>
    <message>
        <source>Video Loss File</source>
        <translation>Arquivo de perda de vídeo</translation>
    </message>
    <message>
        <source>Disk Full:</source>
        <translation>Disco cheio:</translation>
    </message>
    <message>
        <source>Disk Full File</source>
        <translation>Arquivo de disco cheio</translation>
    </message>
    <message>
        <source>Disk Error:</source>
        <translation>Erro de disco:</translation>
    </message>
    <message>
        <source>Disk Error File</source>
        <translation>Arquivo de erro de disco</translation>
    </message>
    <message>
        <source>External:</source>
        <translation>Externo:</translation>
    </message>
    <message>
        <source>External File</source>
        <translation>Arquivo externo</translation>
    </message>
    <message>
        <source>Link video type:</source>
        <translation>Tipo de vídeo vinculado:</translation>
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
        <source>Open Video</source>
        <translation>Abrir vídeo</translation>
    </message>
    <message>
        <source>Loop Play</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Ouvir</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
</context>
<context>
    <name>CAreaSelect</name>
    <message>
        <source>Area Selection Setting</source>
        <translation>Configuração de seleção de área</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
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
        <source>UnSelect</source>
        <translation>Não selecionado</translation>
    </message>
</context>
<context>
    <name>CBackupWidget</name>
    <message>
        <source>Database Backup</source>
        <translation>Backup do banco de dados</translation>
    </message>
    <message>
        <source>Backup data path:</source>
        <translation>Caminho do backup:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Recovery data path:</source>
        <translation>Caminho da recuperação:</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Record Backup</source>
        <translation>Backup de gravações</translation>
    </message>
    <message>
        <source>H264 Record file:</source>
        <translation>Arquivo de gravação H264:</translation>
    </message>
    <message>
        <source>Save avi File path:</source>
        <translation>Caminho para salvar o AVI:</translation>
    </message>
    <message>
        <source>H264 to avi Convert</source>
        <translation>Converter H264 para AVI</translation>
    </message>
    <message>
        <source>path name can&apos;t contains American single quotes!</source>
        <translation>O caminho não pode conter aspas simples!</translation>
    </message>
    <message>
        <source>browse folder</source>
        <translation>Procurar pasta</translation>
    </message>
    <message>
        <source>Look up File</source>
        <translation>Procurar arquivo</translation>
    </message>
    <message>
        <source>H264 Record File</source>
        <translation>Arquivo de gravação H264</translation>
    </message>
    <message>
        <source>please select file path</source>
        <translation>Selecione o caminho do arquivo</translation>
    </message>
    <message>
        <source>Backup data succeed</source>
        <translation>Backup concluído com sucesso</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Recovery data need reboot the application, do you reboot application now?</source>
        <translation>A recuperação dos dados exige reiniciar o aplicativo. Reiniciar agora?</translation>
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
        <source>The recovery program could not be started</source>
        <translation>Não foi possível iniciar o programa de recuperação</translation>
    </message>
    <message>
        <source>Please select record file format in h264</source>
        <translation>Selecione um arquivo de gravação no formato H264</translation>
    </message>
    <message>
        <source>Directory does not exist</source>
        <translation>O diretório não existe</translation>
    </message>
    <message>
        <source>Convert succeed</source>
        <translation>Conversão concluída</translation>
    </message>
    <message>
        <source>Convert failed</source>
        <translation>Falha na conversão</translation>
    </message>
    <message>
        <source>The backup folder must not be the user&apos;s data folder or lie inside it</source>
        <translation>A pasta de backup não pode ser a pasta de dados do usuário nem ficar dentro dela</translation>
    </message>
    <message>
        <source>The backup folder must not be the program&apos;s folder or lie inside it</source>
        <translation>A pasta de backup não pode ser a pasta do programa nem ficar dentro dela</translation>
    </message>
    <message>
        <source>The folder already holds a backup. Do you want to replace it?</source>
        <translation>A pasta já contém um backup. Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>Backup data succeed; these entries are no plain files and were left out: %1</source>
        <translation>Backup concluído; estas entradas não são arquivos comuns e foram deixadas de fora: %1</translation>
    </message>
    <message>
        <source>Backup data failed at %1; the backup folder holds what it held before</source>
        <translation>Falha no backup em %1; a pasta de backup continua com o que tinha antes</translation>
    </message>
    <message>
        <source>Another backup into this folder is under way; start this one when it has ended</source>
        <translation>Outro backup nesta pasta está em andamento; inicie este quando ele terminar</translation>
    </message>
    <message>
        <source>Backup data failed: a backup broken off earlier could not be finished at %1</source>
        <translation>Falha no backup: um backup interrompido antes não pôde ser concluído em %1</translation>
    </message>
    <message>
        <source>Backup data failed at %1: the disk is full; the backup folder holds what it held before</source>
        <translation>Falha no backup em %1: o disco está cheio; a pasta de backup continua com o que tinha antes</translation>
    </message>
    <message>
        <source>; the folder&apos;s disk holds no private modes, so other accounts may read the backup</source>
        <translation>; o disco da pasta não guarda permissões privadas, então outras contas podem ler o backup</translation>
    </message>
    <message>
        <source>; other accounts may write into the folder (it has no sticky bit) and move what a backup leaves there</source>
        <translation>; outras contas podem gravar na pasta (ela não tem o bit sticky) e mover o que um backup deixa nela</translation>
    </message>
</context>
<context>
    <name>CBallastChannelSet</name>
    <message>
        <source>RemoteC</source>
        <translation>Controle remoto</translation>
    </message>
    <message>
        <source>TimeC</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>+ TempC</source>
        <translation>+ Temperatura</translation>
    </message>
    <message>
        <source>+ illC</source>
        <translation>+ Iluminação</translation>
    </message>
</context>
<context>
    <name>CBallastChannelSetWidget</name>
    <message>
        <source>Control bus</source>
        <translation>Barramento de controle</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Power gear:</source>
        <translation>Nível de potência:</translation>
    </message>
    <message>
        <source>Power status:</source>
        <translation>Estado da energia:</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>DESLIGADO</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Definir</translation>
    </message>
    <message>
        <source>PowerAdj:</source>
        <translation>Ajuste de potência:</translation>
    </message>
    <message>
        <source>boot time:</source>
        <translation>Hora de ligar:</translation>
    </message>
    <message>
        <source>Shutdown time:</source>
        <translation>Hora de desligar:</translation>
    </message>
    <message>
        <source>temp control:</source>
        <translation>Controle de temperatura:</translation>
    </message>
    <message>
        <source>run status:</source>
        <translation>Estado de execução:</translation>
    </message>
    <message>
        <source>0 %</source>
        <translation>0 %</translation>
    </message>
    <message>
        <source>channelAbnormal</source>
        <translation>Canal anormal</translation>
    </message>
    <message>
        <source>channelNormal</source>
        <translation>Canal normal</translation>
    </message>
    <message>
        <source>Lux</source>
        <translation>Lux</translation>
    </message>
    <message>
        <source>illumination control</source>
        <translation>Controle de iluminação</translation>
    </message>
    <message>
        <source>temp control</source>
        <translation>Controle de temperatura</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
</context>
<context>
    <name>CBallastSetWidget</name>
    <message>
        <source>Brilvo Lighting control system</source>
        <translation>Sistema de controle de iluminação Brilvo</translation>
    </message>
    <message>
        <source>temperature1:</source>
        <translation>Temperatura 1:</translation>
    </message>
    <message>
        <source>temperature2:</source>
        <translation>Temperatura 2:</translation>
    </message>
    <message>
        <source>humidity:</source>
        <translation>Umidade:</translation>
    </message>
    <message>
        <source>Illumination1:</source>
        <translation>Iluminação 1:</translation>
    </message>
    <message>
        <source>Illumination2:</source>
        <translation>Iluminação 2:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Definir</translation>
    </message>
    <message>
        <source>Device Disconnected</source>
        <translation>Dispositivo desconectado</translation>
    </message>
    <message>
        <source>Get Fail</source>
        <translation>Falha ao obter</translation>
    </message>
    <message>
        <source>Save Success !</source>
        <translation>Salvo com sucesso!</translation>
    </message>
    <message>
        <source>Save Fail</source>
        <translation>Falha ao salvar</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Lux</source>
        <translation>Lux</translation>
    </message>
    <message>
        <source>485Normal</source>
        <translation>485 normal</translation>
    </message>
    <message>
        <source>485Abnormal</source>
        <translation>485 anormal</translation>
    </message>
</context>
<context>
    <name>CBatchUpgradeWidget</name>
    <message>
        <source>Note:During the upgrade, do not modify the device, remove the device, or restart the device!</source>
        <translation>Atenção: durante a atualização, não modifique, remova nem reinicie o dispositivo!</translation>
    </message>
    <message>
        <source>Upgrade File</source>
        <translation>Arquivo de atualização</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Select All IPC</source>
        <translation>Selecionar todas as IPC</translation>
    </message>
    <message>
        <source>Select All DVR</source>
        <translation>Selecionar todos os DVR</translation>
    </message>
    <message>
        <source>Select All NVR</source>
        <translation>Selecionar todos os NVR</translation>
    </message>
    <message>
        <source>(The default selection, online devices)</source>
        <translation>(Seleção padrão: dispositivos online)</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>The upgrade file path is too long!</source>
        <translation>O caminho do arquivo de atualização é muito longo!</translation>
    </message>
    <message>
        <source>Please select one upgrade file</source>
        <translation>Selecione um arquivo de atualização</translation>
    </message>
    <message>
        <source>The selected devices are offline</source>
        <translation>Os dispositivos selecionados estão offline</translation>
    </message>
    <message>
        <source>Please select one device</source>
        <translation>Selecione um dispositivo</translation>
    </message>
    <message>
        <source>Upgrade %1 device(s) with this file?</source>
        <translation>Atualizar %1 dispositivo(s) com este arquivo?</translation>
    </message>
    <message>
        <source>%1 offline device(s) will be skipped.</source>
        <translation>%1 dispositivo(s) offline serão ignorados.</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Aviso</translation>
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
        <source>Upgrade Failed</source>
        <translation>Falha na atualização</translation>
    </message>
    <message>
        <source>Upgrade Success</source>
        <translation>Atualização concluída</translation>
    </message>
    <message>
        <source>Start Upgrade</source>
        <translation>Iniciar atualização</translation>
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
    <message>
        <source>Device:</source>
        <translation>Dispositivo:</translation>
    </message>
</context>
<context>
    <name>CBlurCheckAlarmConfig</name>
    <message>
        <source>Check Frequency</source>
        <translation>Frequência de verificação</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>DESLIGADO</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>LIGADO</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>Saída de alarme</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Campainha</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Atraso</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>Ativação PTZ</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>Relatório por telefone</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Enviar e-mail</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>Mostrar mensagem</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>Ronda</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>Gravar registro</translation>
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
    <name>CCameraParamConfig</name>
    <message>
        <source>StarlightInfrared</source>
        <translation>Infravermelho starlight</translation>
    </message>
    <message>
        <source>WiteFullColor</source>
        <translation>Cor total (luz branca)</translation>
    </message>
    <message>
        <source>BlackWhite</source>
        <translation>Preto e branco</translation>
    </message>
    <message>
        <source>Smart alert</source>
        <translation>Alerta inteligente</translation>
    </message>
    <message>
        <source>IntelligentVariableLight</source>
        <translation>Luz variável inteligente</translation>
    </message>
    <message>
        <source>IntelligentInfrared</source>
        <translation>Infravermelho inteligente</translation>
    </message>
    <message>
        <source>Exposure Mode</source>
        <translation>Modo de exposição</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Day/Night Mode</source>
        <translation>Modo dia/noite</translation>
    </message>
    <message>
        <source>Dayandnightadjustment</source>
        <translation>Ajuste dia/noite</translation>
    </message>
    <message>
        <source>DNC Threshold</source>
        <translation>Limiar dia/noite</translation>
    </message>
    <message>
        <source>Scene Mode</source>
        <translation>Modo de cena</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>Externo</translation>
    </message>
    <message>
        <source>Video Profile</source>
        <translation>Perfil de vídeo</translation>
    </message>
    <message>
        <source>Style1</source>
        <translation>Estilo 1</translation>
    </message>
    <message>
        <source>Style2</source>
        <translation>Estilo 2</translation>
    </message>
    <message>
        <source>Style3</source>
        <translation>Estilo 3</translation>
    </message>
    <message>
        <source>Slow shutter</source>
        <translation>Obturador lento</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Forte</translation>
    </message>
    <message>
        <source>Day NT Level</source>
        <translation>Redução de ruído diurna</translation>
    </message>
    <message>
        <source>Night NT Level</source>
        <translation>Redução de ruído noturna</translation>
    </message>
    <message>
        <source>AGC</source>
        <translation>AGC</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>Limite superior</translation>
    </message>
    <message>
        <source>Wide Dynamic</source>
        <translation>Ampla faixa dinâmica</translation>
    </message>
    <message>
        <source>AE Reference</source>
        <translation>Referência de exposição</translation>
    </message>
    <message>
        <source>IR_CUT</source>
        <translation>IR_CUT</translation>
    </message>
    <message>
        <source>SyncSwitch</source>
        <translation>Troca sincronizada</translation>
    </message>
    <message>
        <source>AutoSwitch</source>
        <translation>Troca automática</translation>
    </message>
    <message>
        <source>Clear Fog</source>
        <translation>Remoção de névoa</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Fisheye Secene</source>
        <translation>Cena olho de peixe</translation>
    </message>
    <message>
        <source>Fisheye App</source>
        <translation>Aplicação olho de peixe</translation>
    </message>
    <message>
        <source>Ceil</source>
        <translation>Teto</translation>
    </message>
    <message>
        <source>Tabl</source>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Parede</translation>
    </message>
    <message>
        <source>(Default 50)</source>
        <translation>(Padrão 50)</translation>
    </message>
    <message>
        <source>AE Sensitivity</source>
        <translation>Sensibilidade de exposição</translation>
    </message>
    <message>
        <source>Backlight</source>
        <translation>Compensação de luz de fundo</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Espelhar</translation>
    </message>
    <message>
        <source>Anti flashing</source>
        <translation>Antiflicker</translation>
    </message>
    <message>
        <source>Auto Iris</source>
        <translation>Íris automática</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>IR Swap</source>
        <translation>Troca IR</translation>
    </message>
    <message>
        <source>HandOper</source>
        <translation>Operação manual</translation>
    </message>
    <message>
        <source>The exposure time must be more than 0.1 ms and less than 80 ms</source>
        <translation>O tempo de exposição deve ser maior que 0,1 ms e menor que 80 ms</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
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
        <source>OFF</source>
        <translation>DESLIGADO</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>LIGADO</translation>
    </message>
</context>
<context>
    <name>CCaptureDialog</name>
    <message>
        <source>Capture Infomation</source>
        <translation>Informações da captura</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Dispositivo:</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Canal:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Motivo:</translation>
    </message>
    <message>
        <source>Daily maintenance</source>
        <translation>Manutenção diária</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Caminho para salvar:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Abrir diretório</translation>
    </message>
</context>
<context>
    <name>CChannelModeConfig</name>
    <message>
        <source>CChannelModeConfig</source>
        <translation>Configuração do modo de canal</translation>
    </message>
    <message>
        <source>VirtualChannel</source>
        <translation>Canal virtual</translation>
    </message>
    <message>
        <source>NetChannel</source>
        <translation>Canal de rede</translation>
    </message>
    <message>
        <source>PlayBackMaxSupport</source>
        <translation>Reprodução máxima suportada</translation>
    </message>
    <message>
        <source>PlaybackDefault</source>
        <translation>Reprodução padrão</translation>
    </message>
    <message>
        <source>AHDH</source>
        <translation>AHDH</translation>
    </message>
    <message>
        <source>AHDNH</source>
        <translation>AHDNH</translation>
    </message>
    <message>
        <source>AHDM</source>
        <translation>AHDM</translation>
    </message>
    <message>
        <source>AHDL</source>
        <translation>AHDL</translation>
    </message>
    <message>
        <source>D1</source>
        <translation>D1</translation>
    </message>
    <message>
        <source>HD1</source>
        <translation>HD1</translation>
    </message>
    <message>
        <source>CIF</source>
        <translation>CIF</translation>
    </message>
    <message>
        <source>4M</source>
        <translation>4M</translation>
    </message>
    <message>
        <source>720N</source>
        <translation>720N</translation>
    </message>
    <message>
        <source>3M</source>
        <translation>3M</translation>
    </message>
    <message>
        <source>5M</source>
        <translation>5M</translation>
    </message>
    <message>
        <source>4K</source>
        <translation>4K</translation>
    </message>
    <message>
        <source>3M_N</source>
        <translation>3M_N</translation>
    </message>
    <message>
        <source>4M_N</source>
        <translation>4M_N</translation>
    </message>
    <message>
        <source>5M_N</source>
        <translation>5M_N</translation>
    </message>
    <message>
        <source>4K_N</source>
        <translation>4K_N</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CColorControlWidget</name>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>VideoColor</source>
        <translation>Cor do vídeo</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Matiz</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturação</translation>
    </message>
</context>
<context>
    <name>CConfigPageBase</name>
    <message>
        <source>Get Config</source>
        <translation>Obter configuração</translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation>Salvar configuração</translation>
    </message>
    <message>
        <source>this time  must be greater than 0 seconds</source>
        <translation>Este tempo deve ser maior que 0 segundos</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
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
        <source>TCP/IP</source>
        <translation>TCP/IP</translation>
    </message>
    <message>
        <source>DAS</source>
        <translation>DAS</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Nuvem</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>DDNS</source>
        <translation>DDNS</translation>
    </message>
    <message>
        <source>PPPoE</source>
        <translation>PPPoE</translation>
    </message>
    <message>
        <source>RTSP</source>
        <translation>RTSP</translation>
    </message>
    <message>
        <source>Record Config</source>
        <translation>Configuração de gravação</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Encode</source>
        <translation>Codificação</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Câmera</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Exceções</translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation>Detecção de movimento</translation>
    </message>
    <message>
        <source>Camera Masking</source>
        <translation>Máscara de câmera</translation>
    </message>
    <message>
        <source>Video Loss Detect</source>
        <translation>Detecção de perda de vídeo</translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation>Gerenciamento de usuários</translation>
    </message>
    <message>
        <source>UART</source>
        <translation>UART</translation>
    </message>
    <message>
        <source>Auto Maintain</source>
        <translation>Manutenção automática</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>Importar configuração</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>Exportar configuração</translation>
    </message>
</context>
<context>
    <name>CConfigTabContainer</name>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CDSTSettingDlg</name>
    <message>
        <source>January</source>
        <translation>Janeiro</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Fevereiro</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Março</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Maio</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Junho</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Julho</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Setembro</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Outubro</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Novembro</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezembro</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Primeiro</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Segundo</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Terceiro</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Quarto</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Último</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Segunda-feira</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Terça-feira</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Quarta-feira</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Quinta-feira</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Sexta-feira</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>DST Setting</source>
        <translation>Configuração de horário de verão</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CDecCofingPanel</name>
    <message>
        <source>Decoder</source>
        <translation>Decodificador</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Câmeras</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>Esquema</translation>
    </message>
    <message>
        <source>save</source>
        <translation>salvar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>New Scheme</source>
        <translation>Novo esquema</translation>
    </message>
    <message>
        <source>Scheme Name:</source>
        <translation>Nome do esquema:</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Current Scheme has not been saved, do you want to save it or not?</source>
        <translation>O esquema atual não foi salvo. Deseja salvá-lo?</translation>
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
        <source>Preview</source>
        <translation>Visualizar</translation>
    </message>
</context>
<context>
    <name>CDecoderDisplayBox</name>
    <message>
        <source>The device&apos;s id is not existing!Please delete this PreProgram and add the device again!</source>
        <translation>O ID do dispositivo não existe! Exclua esta predefinição e adicione o dispositivo novamente!</translation>
    </message>
    <message>
        <source>Get digital channel config failed.</source>
        <translation>Falha ao obter a configuração do canal digital.</translation>
    </message>
    <message>
        <source>The configuration failed! May the device not support this split.</source>
        <translation>Falha na configuração! O dispositivo pode não suportar esta divisão.</translation>
    </message>
    <message>
        <source>Set channel failed, check channel is exist.</source>
        <translation>Falha ao definir o canal, verifique se o canal existe.</translation>
    </message>
    <message>
        <source>This channel is an analog channel.</source>
        <translation>Este canal é um canal analógico.</translation>
    </message>
    <message>
        <source>set channel failed</source>
        <translation>falha ao definir o canal</translation>
    </message>
    <message>
        <source>The device is not Online.</source>
        <translation>O dispositivo não está online.</translation>
    </message>
    <message>
        <source>Digital channel can not set.</source>
        <translation>O canal digital não pode ser definido.</translation>
    </message>
    <message>
        <source>Analog Channel</source>
        <translation>Canal analógico</translation>
    </message>
    <message>
        <source>UnEnable</source>
        <translation>Desabilitado</translation>
    </message>
    <message>
        <source>Not Configured</source>
        <translation>Não configurado</translation>
    </message>
    <message>
        <source>Tour Configured</source>
        <translation>Ronda configurada</translation>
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
    <name>CDeviceConfigPanel</name>
    <message>
        <source>System Config</source>
        <translation>Configuração do sistema</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>Encode Config</source>
        <translation>Configuração de codificação</translation>
    </message>
    <message>
        <source>Camera Param</source>
        <translation>Parâmetros da câmera</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Sobreposição</translation>
    </message>
    <message>
        <source>PTZ Config</source>
        <translation>Configuração PTZ</translation>
    </message>
    <message>
        <source>Version Info</source>
        <translation>Informações de versão</translation>
    </message>
    <message>
        <source>Video Detect</source>
        <translation>Detecção de vídeo</translation>
    </message>
    <message>
        <source>Smart alert</source>
        <translation>Alerta inteligente</translation>
    </message>
    <message>
        <source>Abnormality</source>
        <translation>Anormalidade</translation>
    </message>
    <message>
        <source>Exception Handling</source>
        <translation>Tratamento de exceções</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Entrada de alarme</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Saída de alarme</translation>
    </message>
    <message>
        <source>IntelligentAlarm</source>
        <translation>Alarme inteligente</translation>
    </message>
    <message>
        <source>Disk Manager</source>
        <translation>Gerenciamento de disco</translation>
    </message>
    <message>
        <source>Record Config</source>
        <translation>Configuração de gravação</translation>
    </message>
    <message>
        <source>Snap Config</source>
        <translation>Configuração de captura</translation>
    </message>
    <message>
        <source>Digital Channel</source>
        <translation>Canal digital</translation>
    </message>
    <message>
        <source>Channel Mode</source>
        <translation>Modo de canal</translation>
    </message>
    <message>
        <source>Channel Status</source>
        <translation>Estado do canal</translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation>Gerenciamento de usuários</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>General Config</source>
        <translation>Configuração geral</translation>
    </message>
    <message>
        <source>Alarm Config</source>
        <translation>Configuração de alarme</translation>
    </message>
    <message>
        <source>Storage Config</source>
        <translation>Configuração de armazenamento</translation>
    </message>
    <message>
        <source>System Tool</source>
        <translation>Ferramentas do sistema</translation>
    </message>
</context>
<context>
    <name>CDeviceConfigWidget</name>
    <message>
        <source>channel name is too long</source>
        <translation>O nome do canal é muito longo</translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation>Salvar configuração</translation>
    </message>
    <message>
        <source>Whether to restart immediately?</source>
        <translation>Reiniciar imediatamente?</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Aviso</translation>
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
    <name>CDeviceEditDlg</name>
    <message>
        <source>Device Name:</source>
        <translation>Nome do dispositivo:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>Login Type:</source>
        <translation>Tipo de login:</translation>
    </message>
    <message>
        <source>IP/Domain:</source>
        <translation>IP/domínio:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Cloud ID(Serial NO):</source>
        <translation>ID na nuvem (nº de série):</translation>
    </message>
    <message>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <source>IPV6 Address</source>
        <translation>Endereço IPv6</translation>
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
        <source>Vendor:</source>
        <translation>Fabricante:</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Tipo de dispositivo</translation>
    </message>
    <message>
        <source>Channel Num</source>
        <translation>Nº de canais</translation>
    </message>
    <message>
        <source>Save And Continue</source>
        <translation>Salvar e continuar</translation>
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
        <source>IP/Domain</source>
        <translation>IP/domínio</translation>
    </message>
    <message>
        <source>IPV6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>Marlo</source>
        <translation>Marlo</translation>
    </message>
    <message>
        <source>HK</source>
        <translation>HK</translation>
    </message>
    <message>
        <source>DH</source>
        <translation>DH</translation>
    </message>
    <message>
        <source>Onvif</source>
        <translation>Onvif</translation>
    </message>
    <message>
        <source>JC</source>
        <translation>JC</translation>
    </message>
    <message>
        <source>iCatch</source>
        <translation>iCatch</translation>
    </message>
    <message>
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <source>DVR</source>
        <translation>DVR</translation>
    </message>
    <message>
        <source>NVR</source>
        <translation>NVR</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Adicionar dispositivo</translation>
    </message>
    <message>
        <source>Edit Device</source>
        <translation>Editar dispositivo</translation>
    </message>
    <message>
        <source>Read Device Info Error!</source>
        <translation>Erro ao ler as informações do dispositivo!</translation>
    </message>
    <message>
        <source>Device is exist!</source>
        <translation>O dispositivo já existe!</translation>
    </message>
    <message>
        <source>Maximum character limit is</source>
        <translation>O limite máximo de caracteres é</translation>
    </message>
    <message>
        <source>Device name can&apos;t contains ?\/*&quot;&lt;&gt;|&apos;</source>
        <translation>O nome do dispositivo não pode conter ?\/*&quot;&lt;&gt;|&apos;</translation>
    </message>
    <message>
        <source>Device name is Empty!</source>
        <translation>O nome do dispositivo está vazio!</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nome do dispositivo</translation>
    </message>
    <message>
        <source>Wrong serial format!</source>
        <translation>Formato de número de série inválido!</translation>
    </message>
    <message>
        <source>Input UUID!</source>
        <translation>Digite o UUID!</translation>
    </message>
    <message>
        <source>UID is too long!</source>
        <translation>O UID é muito longo!</translation>
    </message>
    <message>
        <source>Input ipv6 address!</source>
        <translation>Digite o endereço IPv6!</translation>
    </message>
    <message>
        <source>IPV6 address is too long!</source>
        <translation>O endereço IPv6 é muito longo!</translation>
    </message>
    <message>
        <source>Input IP or Domain!</source>
        <translation>Digite o IP ou domínio!</translation>
    </message>
    <message>
        <source>IP or Domain is too long!</source>
        <translation>O IP ou domínio é muito longo!</translation>
    </message>
    <message>
        <source>Port must be a number from 1 to 65535!</source>
        <translation>A porta deve ser um número de 1 a 65535!</translation>
    </message>
    <message>
        <source>User name is Empty!</source>
        <translation>O nome de usuário está vazio!</translation>
    </message>
    <message>
        <source>User name is too long!</source>
        <translation>O nome de usuário é muito longo!</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>A senha é muito longa!</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Salvando...</translation>
    </message>
</context>
<context>
    <name>CDeviceManagerWidget</name>
    <message>
        <source>Device Manage</source>
        <translation>Gerenciamento de dispositivos</translation>
    </message>
    <message>
        <source>The following devices have been found:</source>
        <translation>Os seguintes dispositivos foram encontrados:</translation>
    </message>
    <message>
        <source>Show the devices had been added</source>
        <translation>Mostrar os dispositivos já adicionados</translation>
    </message>
    <message>
        <source>IPV4 Search</source>
        <translation>Pesquisa IPv4</translation>
    </message>
    <message>
        <source>IPV6 Search</source>
        <translation>Pesquisa IPv6</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Refresh Signal</source>
        <translation>Atualizar sinal</translation>
    </message>
    <message>
        <source>The following devices have been added:</source>
        <translation>Os seguintes dispositivos foram adicionados:</translation>
    </message>
    <message>
        <source>In order to login device,modify ip automatically</source>
        <translation>Para acessar o dispositivo, modificar o IP automaticamente</translation>
    </message>
    <message>
        <source>Manual Add</source>
        <translation>Adicionar manualmente</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Adicionar grupo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Disk status unkown</source>
        <translation>Estado do disco desconhecido</translation>
    </message>
    <message>
        <source>Record status unkown</source>
        <translation>Estado da gravação desconhecido</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>DimenCode</source>
        <translation>Código QR</translation>
    </message>
    <message>
        <source>Modify IP</source>
        <translation>Modificar IP</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Device Has been Added to My Cloud</source>
        <translation>O dispositivo foi adicionado à minha nuvem</translation>
    </message>
    <message>
        <source>Please select one item in the left!</source>
        <translation>Selecione um item à esquerda!</translation>
    </message>
    <message>
        <source>This device isn&apos;t support Modify IP!</source>
        <translation>Este dispositivo não suporta modificar o IP!</translation>
    </message>
    <message>
        <source>Manually add device isn&apos;t support Modify IP!</source>
        <translation>Dispositivos adicionados manualmente não suportam modificar o IP!</translation>
    </message>
    <message>
        <source>Device name is Empty!</source>
        <translation>O nome do dispositivo está vazio!</translation>
    </message>
    <message>
        <source>Device name Maximum character limit is 64</source>
        <translation>O nome do dispositivo tem no máximo 64 caracteres</translation>
    </message>
    <message>
        <source>Please select one item in the right!</source>
        <translation>Selecione um item à direita!</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Are you sure to remove the devices?</source>
        <translation>Tem certeza de que deseja remover os dispositivos?</translation>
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
        <source>remove device failed, please try again</source>
        <translation>Falha ao remover o dispositivo, tente novamente</translation>
    </message>
    <message>
        <source>Total Space</source>
        <translation>Espaço total</translation>
    </message>
    <message>
        <source>Remain Space</source>
        <translation>Espaço restante</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Gravando</translation>
    </message>
    <message>
        <source>unRecord</source>
        <translation>Sem gravação</translation>
    </message>
    <message>
        <source>Removing the device...</source>
        <translation>Removendo o dispositivo...</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
</context>
<context>
    <name>CDeviceTree</name>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Sync all device System Time</source>
        <translation>Sincronizar a hora de todos os dispositivos</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Fluxo principal</translation>
    </message>
    <message>
        <source>Extra Stream</source>
        <translation>Fluxo extra</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Reboot Device</source>
        <translation>Reiniciar dispositivo</translation>
    </message>
    <message>
        <source>Sync The System Time</source>
        <translation>Sincronizar a hora do sistema</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Conversa</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>OpenAll By Main Stream</source>
        <translation>Abrir todos pelo fluxo principal</translation>
    </message>
    <message>
        <source>OpenAll By Sub Stream</source>
        <translation>Abrir todos pelo fluxo secundário</translation>
    </message>
    <message>
        <source>CloseAll Channels</source>
        <translation>Fechar todos os canais</translation>
    </message>
</context>
<context>
    <name>CDeviceTreeWidget</name>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualização</translation>
    </message>
    <message>
        <source>Select Some Channels Please!</source>
        <translation>Selecione alguns canais!</translation>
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
    <name>CDigiChannelCfgPanel</name>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>TimeSyn</source>
        <translation>Sincronizar hora</translation>
    </message>
    <message>
        <source>LinkMode</source>
        <translation>Modo de conexão</translation>
    </message>
    <message>
        <source>StayTime</source>
        <translation>Tempo de permanência</translation>
    </message>
    <message>
        <source>ConfigureList</source>
        <translation>Lista de configurações</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>ConfigureName</source>
        <translation>Nome da configuração</translation>
    </message>
    <message>
        <source>RemoteChannel</source>
        <translation>Canal remoto</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserir</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>save</source>
        <translation>salvar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Simples</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Múltiplo</translation>
    </message>
    <message numerus="yes">
        <source>second(s)</source>
        <translation>
            <numerusform>segundo</numerusform>
            <numerusform>segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CDigitalChannelConfig</name>
    <message>
        <source>CDigitalChannelConfig</source>
        <translation>Configuração de canais digitais</translation>
    </message>
    <message>
        <source>AuxOff</source>
        <translation>Auxiliar desligado</translation>
    </message>
    <message>
        <source>UTC Date</source>
        <translation>Data UTC</translation>
    </message>
    <message>
        <source>Local Time</source>
        <translation>Hora local</translation>
    </message>
    <message>
        <source>Zone Time</source>
        <translation>Hora do fuso</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Decode</source>
        <translation>Decodificar</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>SingleLink</source>
        <translation>Conexão única</translation>
    </message>
    <message>
        <source>MulLink</source>
        <translation>Conexão múltipla</translation>
    </message>
    <message>
        <source>TourTime</source>
        <translation>Tempo da ronda</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>NetConfigList</source>
        <translation>Lista de configurações de rede</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Config Name</source>
        <translation>Nome da configuração</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Tipo de dispositivo</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>Remote Channel</source>
        <translation>Canal remoto</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>RealPriority</source>
        <translation>Prioridade em tempo real</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>FlowPriority</source>
        <translation>Prioridade de fluidez</translation>
    </message>
    <message>
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <source>DVR</source>
        <translation>DVR</translation>
    </message>
    <message>
        <source>HVR</source>
        <translation>HVR</translation>
    </message>
    <message>
        <source>NVR</source>
        <translation>NVR</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CDigitalChannelStatusConfig</name>
    <message>
        <source>CDigitalChannelStatusConfig</source>
        <translation>Estado dos canais digitais</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Max Resolution</source>
        <translation>Resolução máxima</translation>
    </message>
    <message>
        <source>Current Resolution</source>
        <translation>Resolução atual</translation>
    </message>
    <message>
        <source>Connect Status</source>
        <translation>Estado da conexão</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>ExceedMaxLink</source>
        <translation>Limite de conexões excedido</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>NoConfig</source>
        <translation>Sem configuração</translation>
    </message>
    <message>
        <source>NoLogin</source>
        <translation>Sem login</translation>
    </message>
    <message>
        <source>NoConnect</source>
        <translation>Sem conexão</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>UnKnown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>ForbitLocalIP</source>
        <translation>IP local proibido</translation>
    </message>
    <message>
        <source>LoginFailed</source>
        <translation>Falha no login</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CDiskConfig</name>
    <message>
        <source>R/W Disk</source>
        <translation>Disco de leitura/gravação</translation>
    </message>
    <message>
        <source>Snapshot Disk</source>
        <translation>Disco de capturas</translation>
    </message>
    <message>
        <source>Read Only Disk</source>
        <translation>Disco somente leitura</translation>
    </message>
    <message>
        <source>Redundant Disk</source>
        <translation>Disco redundante</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatar</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>Partição</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation>Tamanho total</translation>
    </message>
    <message>
        <source>Free Size</source>
        <translation>Espaço livre</translation>
    </message>
    <message>
        <source>Record StartTime</source>
        <translation>Início da gravação</translation>
    </message>
    <message>
        <source>Record EndTime</source>
        <translation>Fim da gravação</translation>
    </message>
    <message>
        <source>CDiskConfig</source>
        <translation>Configuração de disco</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please select a storage!</source>
        <translation>Selecione um armazenamento!</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Aviso</translation>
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
        <source>This Operation will Set the Storage Equipment As Work Disk ,can be read or written</source>
        <translation>Esta operação definirá o armazenamento como disco de trabalho, com leitura e gravação</translation>
    </message>
    <message>
        <source>This Operation will Set the Storage Equipment As Snapshot Disk, and Store Snapshot Only, Are You Sure to Execute?</source>
        <translation>Esta operação definirá o armazenamento como disco de capturas, que guarda apenas capturas. Deseja executar?</translation>
    </message>
    <message>
        <source>This Operation will Set the Storage Equipment Read Only, All the Video Record will not be Covered, Are You Sure to Execute?</source>
        <translation>Esta operação definirá o armazenamento como somente leitura; nenhuma gravação será sobrescrita. Deseja executar?</translation>
    </message>
    <message>
        <source>This Operation will Set the Storage Equipment As Redundant Disk, and Store Redundancy Only, Are You Sure to Execute?</source>
        <translation>Esta operação definirá o armazenamento como disco redundante, que guarda apenas redundância. Deseja executar?</translation>
    </message>
    <message>
        <source>This Operation Will Clear All Video Record In the Storage Equipment, Click Yes to Continue, Click No to Suspend</source>
        <translation>Esta operação apagará todas as gravações do armazenamento. Clique em Sim para continuar ou em Não para interromper</translation>
    </message>
    <message>
        <source>Are You Sure to Execute?</source>
        <translation>Tem certeza de que deseja executar?</translation>
    </message>
    <message>
        <source>Just read the disk can not be partitioned</source>
        <translation>Um disco somente leitura não pode ser particionado</translation>
    </message>
    <message>
        <source>Read/Wirte</source>
        <translation>Leitura/gravação</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Somente leitura</translation>
    </message>
    <message>
        <source>Redundant</source>
        <translation>Redundante</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Save success</source>
        <translation>Salvo com sucesso</translation>
    </message>
    <message>
        <source>Partition success,Need to reboot!</source>
        <translation>Particionamento concluído, é preciso reiniciar!</translation>
    </message>
    <message>
        <source>Format has finished!</source>
        <translation>Formatação concluída!</translation>
    </message>
    <message>
        <source>Save success!</source>
        <translation>Salvo com sucesso!</translation>
    </message>
    <message>
        <source>No power</source>
        <translation>Sem permissão</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Tempo esgotado</translation>
    </message>
    <message>
        <source>Save config failed!</source>
        <translation>Falha ao salvar a configuração!</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
</context>
<context>
    <name>CDiskPartitionWidget</name>
    <message>
        <source>Partiton</source>
        <translation>Partição</translation>
    </message>
    <message>
        <source>Record Partition</source>
        <translation>Partição de gravações</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Picture Partition</source>
        <translation>Partição de imagens</translation>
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
        <source>Record partition size can not be less than 1G</source>
        <translation>A partição de gravações não pode ser menor que 1 G</translation>
    </message>
    <message>
        <source>Snap partition size can not be less than 1G</source>
        <translation>A partição de capturas não pode ser menor que 1 G</translation>
    </message>
</context>
<context>
    <name>CDisplayWidget</name>
    <message>
        <source>Press the key &apos;ESC&apos; to exit the full screen</source>
        <translation>Pressione a tecla ESC para sair da tela cheia</translation>
    </message>
    <message>
        <source>No Power!</source>
        <translation>Sem permissão!</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>No disk has been set yet, go to set?</source>
        <translation>Nenhum disco foi definido ainda. Deseja configurar?</translation>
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
        <source>Close All Video</source>
        <translation>Fechar todos os vídeos</translation>
    </message>
    <message>
        <source>Close Video</source>
        <translation>Fechar vídeo</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Zoom digital</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
</context>
<context>
    <name>CDownloadByTimeDialog</name>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>begin time:</source>
        <translation>Hora de início:</translation>
    </message>
    <message>
        <source>end time:</source>
        <translation>Hora de término:</translation>
    </message>
    <message>
        <source>Begin time must be earlier end time.</source>
        <translation>A hora de início deve ser anterior à hora de término.</translation>
    </message>
</context>
<context>
    <name>CDownloadByTimeFinishedDialog</name>
    <message>
        <source>Open file path</source>
        <translation>Abrir caminho do arquivo</translation>
    </message>
    <message>
        <source>Continue download</source>
        <translation>Continuar download</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CEMapView</name>
    <message>
        <source>Enter the edit mode</source>
        <translation>Modo de edição</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>Adicionar mapa</translation>
    </message>
    <message>
        <source>Cancel the editor</source>
        <translation>Cancelar a edição</translation>
    </message>
    <message>
        <source>Saving the map file failed!</source>
        <translation>Falha ao salvar o arquivo do mapa!</translation>
    </message>
    <message>
        <source>Not edit mode are not allowed to drag and drop the device</source>
        <translation>Fora do modo de edição não é permitido arrastar dispositivos</translation>
    </message>
    <message>
        <source>Channel has been placed!</source>
        <translation>O canal já foi colocado!</translation>
    </message>
</context>
<context>
    <name>CEMapWidget</name>
    <message>
        <source>Show Priview When Alarm</source>
        <translation>Mostrar visualização no alarme</translation>
    </message>
    <message>
        <source>Maps</source>
        <translation>Mapas</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>Todos os canais</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>Adicionar mapa</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Saving the map file failed!</source>
        <translation>Falha ao salvar o arquivo do mapa!</translation>
    </message>
    <message>
        <source>The map file cannot be read!</source>
        <translation>O arquivo do mapa não pode ser lido!</translation>
    </message>
    <message>
        <source>Map name is exist!</source>
        <translation>O nome do mapa já existe!</translation>
    </message>
    <message>
        <source>FileName Error or File is Exist!</source>
        <translation>Nome de arquivo inválido ou o arquivo já existe!</translation>
    </message>
</context>
<context>
    <name>CEditMapSources</name>
    <message>
        <source>Add Map</source>
        <translation>Adicionar mapa</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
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
        <source>The path of picture is empty!</source>
        <translation>O caminho da imagem está vazio!</translation>
    </message>
    <message>
        <source>The name of picture is empty!</source>
        <translation>O nome da imagem está vazio!</translation>
    </message>
</context>
<context>
    <name>CEncodeConfig</name>
    <message>
        <source>Media</source>
        <translation>Mídia</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CEncodeMediaConfig</name>
    <message>
        <source>Worst</source>
        <translation>Péssima</translation>
    </message>
    <message>
        <source>Worse</source>
        <translation>Ruim</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Regular</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Boa</translation>
    </message>
    <message>
        <source>Better</source>
        <translation>Muito boa</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Ótima</translation>
    </message>
    <message>
        <source>CEncodeMediaConfig</source>
        <translation>Configuração de codificação</translation>
    </message>
    <message>
        <source>CBR</source>
        <translation>CBR</translation>
    </message>
    <message>
        <source>VBR</source>
        <translation>VBR</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Fluxo principal</translation>
    </message>
    <message>
        <source>Extra Stream</source>
        <translation>Fluxo extra</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Compressão</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Stream Control</source>
        <translation>Controle de fluxo</translation>
    </message>
    <message>
        <source>BitRate(Kb/s)</source>
        <translation>Taxa de bits (Kb/s)</translation>
    </message>
    <message>
        <source>I Frame Interval</source>
        <translation>Intervalo de quadro I</translation>
    </message>
    <message>
        <source>Video/Audio</source>
        <translation>Vídeo/áudio</translation>
    </message>
    <message>
        <source>Static Encode Config</source>
        <translation>Configuração de codificação estática</translation>
    </message>
    <message>
        <source>Smart Encode</source>
        <translation>Codificação inteligente</translation>
    </message>
    <message>
        <source>DIVX MPEG4</source>
        <translation>DIVX MPEG4</translation>
    </message>
    <message>
        <source>MS MPEG4</source>
        <translation>MS MPEG4</translation>
    </message>
    <message>
        <source>MPEG2</source>
        <translation>MPEG2</translation>
    </message>
    <message>
        <source>MPEG1</source>
        <translation>MPEG1</translation>
    </message>
    <message>
        <source>H.263</source>
        <translation>H.263</translation>
    </message>
    <message>
        <source>MJPG</source>
        <translation>MJPG</translation>
    </message>
    <message>
        <source>FCC MPEG4</source>
        <translation>FCC MPEG4</translation>
    </message>
    <message>
        <source>H.264</source>
        <translation>H.264</translation>
    </message>
    <message>
        <source>H.265</source>
        <translation>H.265</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Desligado</translation>
    </message>
</context>
<context>
    <name>CExceptionHandling</name>
    <message>
        <source>Storage Device Not Exist</source>
        <translation>Dispositivo de armazenamento inexistente</translation>
    </message>
    <message>
        <source>Storage Space Lack Alarm</source>
        <translation>Alarme de pouco espaço de armazenamento</translation>
    </message>
    <message>
        <source>Storage Failure</source>
        <translation>Falha de armazenamento</translation>
    </message>
    <message>
        <source>IP Conflict</source>
        <translation>Conflito de IP</translation>
    </message>
    <message>
        <source>Network Abort</source>
        <translation>Rede interrompida</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>CExceptionHandling</source>
        <translation>Tratamento de exceções</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Lower Limit</source>
        <translation>Limite inferior</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Screen Tip</source>
        <translation>Aviso na tela</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Campainha</translation>
    </message>
    <message>
        <source>WriteLog</source>
        <translation>Gravar registro</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Enviar e-mail</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>Relatório por telefone</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CFaceDetectConfig</name>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>DESLIGADO</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>LIGADO</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>Saída de alarme</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Campainha</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Atraso</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>Ativação PTZ</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>Relatório por telefone</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Enviar e-mail</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>Mostrar mensagem</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>Ronda</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>Gravar registro</translation>
    </message>
    <message>
        <source>Detect Area</source>
        <translation>Área de detecção</translation>
    </message>
</context>
<context>
    <name>CFaceDetectSelectAreaConfig</name>
    <message>
        <source>CFaceDetectSelectAreaConfig</source>
        <translation>Área de detecção de face</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CFuncWidgetManager</name>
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
    <message>
        <source>load picture failed</source>
        <translation>Falha ao carregar a imagem</translation>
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
    <name>CInputDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>New Scheme</source>
        <translation>Novo esquema</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Scheme name can&apos;t be empty</source>
        <translation>O nome do esquema não pode ficar vazio</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Scheme name has existing</source>
        <translation>O nome do esquema já existe</translation>
    </message>
</context>
<context>
    <name>CIntelligentAlarmConfig</name>
    <message>
        <source>Blur Detect</source>
        <translation>Detecção de desfoque</translation>
    </message>
    <message>
        <source>Plate Detect</source>
        <translation>Detecção de placas</translation>
    </message>
    <message>
        <source>Face Detect</source>
        <translation>Detecção de face</translation>
    </message>
</context>
<context>
    <name>CLPRAutoConrolGateWidget</name>
    <message>
        <source>Get Auto Control Gate Config Success</source>
        <translation>Configuração de controle automático da cancela obtida com sucesso</translation>
    </message>
    <message>
        <source>Get Auto Control Gate Config Failed</source>
        <translation>Falha ao obter a configuração de controle automático da cancela</translation>
    </message>
    <message>
        <source>Set Auto Control Gate Config Success</source>
        <translation>Configuração de controle automático da cancela definida com sucesso</translation>
    </message>
    <message>
        <source>Set Auto Control Gate Config Failed</source>
        <translation>Falha ao definir a configuração de controle automático da cancela</translation>
    </message>
    <message>
        <source>Entry Enable</source>
        <translation>Habilitar entrada</translation>
    </message>
    <message>
        <source>Exit Enable</source>
        <translation>Habilitar saída</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
</context>
<context>
    <name>CLPRBlackListOpertionWidget</name>
    <message>
        <source>Black Or White List</source>
        <translation>Lista negra ou branca</translation>
    </message>
    <message>
        <source>Seek Mode</source>
        <translation>Modo de busca</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Begin Time</source>
        <translation>Hora de início</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Hora de término</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>White List</source>
        <translation>Lista branca</translation>
    </message>
    <message>
        <source>Black List</source>
        <translation>Lista negra</translation>
    </message>
    <message>
        <source>Empty Plate Code</source>
        <translation>Placa não informada</translation>
    </message>
</context>
<context>
    <name>CLPRBlackWhiteListImportOrExportWidget</name>
    <message>
        <source>White List</source>
        <translation>Lista branca</translation>
    </message>
    <message>
        <source>Black List</source>
        <translation>Lista negra</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Export White Model</source>
        <translation>Exportar modelo da lista branca</translation>
    </message>
    <message>
        <source>Export Black Model</source>
        <translation>Exportar modelo da lista negra</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Abrir diretório</translation>
    </message>
    <message>
        <source>Please select a file.</source>
        <translation>Selecione um arquivo.</translation>
    </message>
    <message>
        <source>Please select a path.</source>
        <translation>Selecione um caminho.</translation>
    </message>
    <message>
        <source>The path is too long.</source>
        <translation>O caminho é muito longo.</translation>
    </message>
    <message>
        <source>Export model success.</source>
        <translation>Modelo exportado com sucesso.</translation>
    </message>
    <message>
        <source>Export model failed.</source>
        <translation>Falha ao exportar o modelo.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Import </source>
        <translation>Importar </translation>
    </message>
    <message>
        <source>Export </source>
        <translation>Exportar </translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation> — não suportado</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation> — falhou</translation>
    </message>
</context>
<context>
    <name>CLPRConfig</name>
    <message>
        <source>Plate Area and Config</source>
        <translation>Área e configuração de placas</translation>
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
        <source>Province Name</source>
        <translation>Nome do estado</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>Nome da cidade</translation>
    </message>
    <message>
        <source>License plate prefix</source>
        <translation>Prefixo da placa</translation>
    </message>
    <message>
        <source>Max Width</source>
        <translation>Largura máxima</translation>
    </message>
    <message>
        <source>Min Width</source>
        <translation>Largura mínima</translation>
    </message>
    <message>
        <source>MaxWidth or MinWidth error.</source>
        <translation>Erro na largura máxima ou mínima.</translation>
    </message>
</context>
<context>
    <name>CLPRDetectConfig</name>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>DESLIGADO</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>LIGADO</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>Saída de alarme</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Campainha</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Atraso</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>Ativação PTZ</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>Relatório por telefone</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Enviar e-mail</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>Mostrar mensagem</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>Ronda</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>Gravar registro</translation>
    </message>
    <message>
        <source>Lpr Info</source>
        <translation>Informações de LPR</translation>
    </message>
</context>
<context>
    <name>CLPREntryExitSetWidget</name>
    <message>
        <source>Get Entry Exit Set Config Success</source>
        <translation>Configuração de entrada e saída obtida com sucesso</translation>
    </message>
    <message>
        <source>Get Entry Exit Set Config Failed</source>
        <translation>Falha ao obter a configuração de entrada e saída</translation>
    </message>
    <message>
        <source>Set Entry Exit Set Config Success</source>
        <translation>Configuração de entrada e saída definida com sucesso</translation>
    </message>
    <message>
        <source>Set Entry Exit Set Config Failed</source>
        <translation>Falha ao definir a configuração de entrada e saída</translation>
    </message>
    <message>
        <source>Camera Mode</source>
        <translation>Modo da câmera</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>Nome da câmera</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
</context>
<context>
    <name>CLPRLedShowConfigWidget</name>
    <message>
        <source>Get Led Set Config Success</source>
        <translation>Configuração do painel de LED obtida com sucesso</translation>
    </message>
    <message>
        <source>Get Led Set Config Failed</source>
        <translation>Falha ao obter a configuração do painel de LED</translation>
    </message>
    <message>
        <source>Set Led Set Config Success</source>
        <translation>Configuração do painel de LED definida com sucesso</translation>
    </message>
    <message>
        <source>Set Led Set Config Failed</source>
        <translation>Falha ao definir a configuração do painel de LED</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Veh Left</source>
        <translation>Vagas livres</translation>
    </message>
    <message>
        <source>Plate Code</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Boas-vindas</translation>
    </message>
    <message>
        <source>Veh Pay</source>
        <translation>Pagamento</translation>
    </message>
    <message>
        <source>Veh Time</source>
        <translation>Tempo de permanência</translation>
    </message>
    <message>
        <source>Veh Period</source>
        <translation>Validade</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Audio Enable</source>
        <translation>Habilitar áudio</translation>
    </message>
    <message>
        <source>Led Show</source>
        <translation>Exibição no LED</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Ocioso</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Ocupado</translation>
    </message>
    <message>
        <source>First Line</source>
        <translation>Primeira linha</translation>
    </message>
    <message>
        <source>Second Line</source>
        <translation>Segunda linha</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>Free parking </source>
        <translation>Vagas livres </translation>
    </message>
    <message>
        <source>Show Plate Code</source>
        <translation>Exibir placa</translation>
    </message>
    <message>
        <source>Welcome to Corvane</source>
        <translation>Bem-vindo ao Corvane</translation>
    </message>
    <message>
        <source>Please Pay </source>
        <translation>Pague </translation>
    </message>
    <message>
        <source> yuan</source>
        <translation> yuans</translation>
    </message>
    <message>
        <source>Stop Car for</source>
        <translation>Estacionado por</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> horas</translation>
    </message>
    <message>
        <source>Valid for </source>
        <translation>Válido por </translation>
    </message>
    <message>
        <source> days</source>
        <translation> dias</translation>
    </message>
</context>
<context>
    <name>CLPRLedShowWidget</name>
    <message>
        <source>Get Led Show Config Success</source>
        <translation>Configuração de exibição no LED obtida com sucesso</translation>
    </message>
    <message>
        <source>Get Led Show Config Failed</source>
        <translation>Falha ao obter a configuração de exibição no LED</translation>
    </message>
    <message>
        <source>Set Led Show Config Success</source>
        <translation>Configuração de exibição no LED definida com sucesso</translation>
    </message>
    <message>
        <source>Set Led Show Config Failed</source>
        <translation>Falha ao definir a configuração de exibição no LED</translation>
    </message>
    <message>
        <source>Show Type</source>
        <translation>Tipo de exibição</translation>
    </message>
    <message>
        <source>Free parking</source>
        <translation>Vagas livres</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Line No</source>
        <translation>Nº da linha</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>ge</source>
        <translation>vagas</translation>
    </message>
    <message>
        <source>yuan</source>
        <translation>yuans</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
</context>
<context>
    <name>CLPRPlateAreaSetDialog</name>
    <message>
        <source>Plate Unknown</source>
        <translation>Placa desconhecida</translation>
    </message>
    <message>
        <source>Plate Blue</source>
        <translation>Placa azul</translation>
    </message>
    <message>
        <source>Plate Black</source>
        <translation>Placa preta</translation>
    </message>
    <message>
        <source>Plate Yellow</source>
        <translation>Placa amarela</translation>
    </message>
    <message>
        <source>Plate Yellow2</source>
        <translation>Placa amarela de duas linhas</translation>
    </message>
    <message>
        <source>Plate Police</source>
        <translation>Placa de polícia</translation>
    </message>
    <message>
        <source>Plate Army Police</source>
        <translation>Placa da polícia armada</translation>
    </message>
    <message>
        <source>Plate Individuality</source>
        <translation>Placa personalizada</translation>
    </message>
    <message>
        <source>Plate Army</source>
        <translation>Placa militar</translation>
    </message>
    <message>
        <source>Plate Army2</source>
        <translation>Placa militar de duas linhas</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Toyota</source>
        <translation>Toyota</translation>
    </message>
    <message>
        <source>Volkswagen</source>
        <translation>Volkswagen</translation>
    </message>
    <message>
        <source>Honda</source>
        <translation>Honda</translation>
    </message>
    <message>
        <source>Peugeot</source>
        <translation>Peugeot</translation>
    </message>
    <message>
        <source>Hyundai</source>
        <translation>Hyundai</translation>
    </message>
    <message>
        <source>Buick</source>
        <translation>Buick</translation>
    </message>
    <message>
        <source>Audi</source>
        <translation>Audi</translation>
    </message>
    <message>
        <source>Kia</source>
        <translation>Kia</translation>
    </message>
    <message>
        <source>Jeep</source>
        <translation>Jeep</translation>
    </message>
    <message>
        <source>Tord</source>
        <translation>Ford</translation>
    </message>
    <message>
        <source>Benz</source>
        <translation>Mercedes-Benz</translation>
    </message>
    <message>
        <source>BMW</source>
        <translation>BMW</translation>
    </message>
    <message>
        <source>Mazda</source>
        <translation>Mazda</translation>
    </message>
    <message>
        <source>Suzuki</source>
        <translation>Suzuki</translation>
    </message>
    <message>
        <source>Citroen</source>
        <translation>Citroën</translation>
    </message>
    <message>
        <source>Nissan</source>
        <translation>Nissan</translation>
    </message>
    <message>
        <source>Mitsubishi</source>
        <translation>Mitsubishi</translation>
    </message>
    <message>
        <source>Lexus</source>
        <translation>Lexus</translation>
    </message>
    <message>
        <source>Chevrolet</source>
        <translation>Chevrolet</translation>
    </message>
    <message>
        <source>Volvo</source>
        <translation>Volvo</translation>
    </message>
    <message>
        <source>Fiat</source>
        <translation>Fiat</translation>
    </message>
    <message>
        <source>BYD</source>
        <translation>BYD</translation>
    </message>
    <message>
        <source>Chery</source>
        <translation>Chery</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Carro</translation>
    </message>
    <message>
        <source>Minibus</source>
        <translation>Micro-ônibus</translation>
    </message>
    <message>
        <source>Bule</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outro</translation>
    </message>
    <message>
        <source>Plate Area and Config</source>
        <translation>Área e configuração de placas</translation>
    </message>
    <message>
        <source>Province Name</source>
        <translation>Nome do estado</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>Nome da cidade</translation>
    </message>
    <message>
        <source>License plate prefix</source>
        <translation>Prefixo da placa</translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation>Tipo de placa</translation>
    </message>
    <message>
        <source>Vehicle Brond Type</source>
        <translation>Marca do veículo</translation>
    </message>
    <message>
        <source>Vehicle Size Type</source>
        <translation>Porte do veículo</translation>
    </message>
    <message>
        <source>Vehicle Color Type</source>
        <translation>Cor do veículo</translation>
    </message>
    <message>
        <source>Max Width</source>
        <translation>Largura máxima</translation>
    </message>
    <message>
        <source>Min Width</source>
        <translation>Largura mínima</translation>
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
        <source>Get Area Set Config Failed</source>
        <translation>Falha ao obter a configuração da área</translation>
    </message>
    <message>
        <source>Get Area Set Config Success</source>
        <translation>Configuração da área obtida com sucesso</translation>
    </message>
    <message>
        <source>Set Area Set Config Failed</source>
        <translation>Falha ao definir a configuração da área</translation>
    </message>
    <message>
        <source>Set Area Set Config Success</source>
        <translation>Configuração da área definida com sucesso</translation>
    </message>
    <message>
        <source>MaxWidth or MinWidth error.</source>
        <translation>Erro na largura máxima ou mínima.</translation>
    </message>
</context>
<context>
    <name>CLPRRealPlayConfigWidget</name>
    <message>
        <source>Unkown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nome do dispositivo</translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation>Modo de iluminação</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Auto Adjust</source>
        <translation>Ajuste automático</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>RC Mode</source>
        <translation>Modo de reconhecimento</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Group Coil</source>
        <translation>Laço indutivo</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Recognize</source>
        <translation>Reconhecer</translation>
    </message>
    <message>
        <source>Open Gate</source>
        <translation>Abrir cancela</translation>
    </message>
    <message>
        <source>Set Area</source>
        <translation>Definir área</translation>
    </message>
    <message>
        <source>LPR Config</source>
        <translation>Configuração de LPR</translation>
    </message>
    <message>
        <source>Led Show</source>
        <translation>Exibição no LED</translation>
    </message>
    <message>
        <source>Free parking</source>
        <translation>Vagas livres</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>First Line</source>
        <translation>Primeira linha</translation>
    </message>
    <message>
        <source>Second Line</source>
        <translation>Segunda linha</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>ge</source>
        <translation>vagas</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Set Light Control Config Failed</source>
        <translation>Falha ao definir a configuração de controle de iluminação</translation>
    </message>
    <message>
        <source>Get Light Control Config Failed</source>
        <translation>Falha ao obter a configuração de controle de iluminação</translation>
    </message>
    <message>
        <source>Set Recognize Mode Config Failed</source>
        <translation>Falha ao definir o modo de reconhecimento</translation>
    </message>
    <message>
        <source>Get Recognize Mode Config Failed</source>
        <translation>Falha ao obter o modo de reconhecimento</translation>
    </message>
    <message>
        <source>Set Led Show Config Success</source>
        <translation>Configuração de exibição no LED definida com sucesso</translation>
    </message>
    <message>
        <source>Set Led Show Config Failed</source>
        <translation>Falha ao definir a configuração de exibição no LED</translation>
    </message>
    <message>
        <source>Open Gate Config Success</source>
        <translation>Cancela aberta com sucesso</translation>
    </message>
    <message>
        <source>Open Gate Config Failed</source>
        <translation>Falha ao abrir a cancela</translation>
    </message>
    <message>
        <source>yuan</source>
        <translation>yuans</translation>
    </message>
    <message>
        <source>This client does not reach the camera&apos;s fill light, recognition mode, gate and LED screen: these controls change nothing on the camera. Set Area works.</source>
        <translation>Este cliente não alcança a luz de preenchimento, o modo de reconhecimento, a cancela e o painel de LED da câmera: estes controles não mudam nada na câmera. &quot;Definir área&quot; funciona.</translation>
    </message>
</context>
<context>
    <name>CLightControlDialog</name>
    <message>
        <source>Light Control Config</source>
        <translation>Configuração de controle de luz</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>SystemTimeSet：</source>
        <translation>Hora do sistema:</translation>
    </message>
    <message>
        <source>TempModel：</source>
        <translation>Modo de temperatura:</translation>
    </message>
    <message>
        <source>CH</source>
        <translation>CH</translation>
    </message>
    <message>
        <source>Control display name：</source>
        <translation>Nome de exibição do controle:</translation>
    </message>
    <message>
        <source>RemoteC</source>
        <translation>Controle remoto</translation>
    </message>
    <message>
        <source>TimeC</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>TempC</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>illC（Multiple choice）</source>
        <translation>Iluminação (múltipla escolha)</translation>
    </message>
    <message>
        <source>Operating mode    ：</source>
        <translation>Modo de operação    :</translation>
    </message>
    <message>
        <source>Power gear：</source>
        <translation>Nível de potência:</translation>
    </message>
    <message>
        <source> % ；</source>
        <translation> % ;</translation>
    </message>
    <message>
        <source> % </source>
        <translation> % </translation>
    </message>
    <message>
        <source>Boot time：</source>
        <translation>Hora de ligar:</translation>
    </message>
    <message>
        <source>Protect  temperature：</source>
        <translation>Temperatura  de proteção:</translation>
    </message>
    <message>
        <source>illSet  ：</source>
        <translation>Iluminação  :</translation>
    </message>
    <message>
        <source>ShutDownTIme：</source>
        <translation>Hora de desligar:</translation>
    </message>
    <message>
        <source>Protect  temperature model：</source>
        <translation>Modo  de temperatura de proteção:</translation>
    </message>
    <message>
        <source>illModel：</source>
        <translation>Modo de iluminação:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>parameter settings</source>
        <translation>Configuração de parâmetros</translation>
    </message>
</context>
<context>
    <name>CLinkProjectConfig</name>
    <message>
        <source>Unbinding Channel</source>
        <translation>Canal não vinculado</translation>
    </message>
    <message>
        <source>WndNum</source>
        <translation>Janela</translation>
    </message>
    <message>
        <source>VideoNum</source>
        <translation>Vídeo</translation>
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
        <source>Alarm Link Config</source>
        <translation>Configuração de vínculo de alarme</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>StayTime:</source>
        <translation>Tempo de permanência:</translation>
    </message>
    <message>
        <source>(Seconds)</source>
        <translation>(segundos)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projeto</translation>
    </message>
    <message>
        <source>Channel has been binded!</source>
        <translation>O canal já está vinculado!</translation>
    </message>
    <message>
        <source>Max Window Num is</source>
        <translation>O número máximo de janelas é</translation>
    </message>
    <message>
        <source>Bind at least one camera !</source>
        <translation>Vincule pelo menos uma câmera!</translation>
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
    <name>CLogInfoClient</name>
    <message>
        <source>BeginTime:</source>
        <translation>Início:</translation>
    </message>
    <message>
        <source>EndTime:</source>
        <translation>Fim:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Observação</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Próxima página</translation>
    </message>
    <message>
        <source>Operation Log</source>
        <translation>Registro de operações</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Begin time more than end time</source>
        <translation>A hora de início é maior que a hora de término</translation>
    </message>
    <message>
        <source>No logs</source>
        <translation>Nenhum registro</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Logout</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>Iniciar visualização</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Parar visualização</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>Iniciar gravação</translation>
    </message>
    <message>
        <source>Stop Record</source>
        <translation>Parar gravação</translation>
    </message>
    <message>
        <source>Start Playback</source>
        <translation>Iniciar reprodução</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>Parar reprodução</translation>
    </message>
    <message>
        <source>Download Record</source>
        <translation>Baixar gravação</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Ativar som</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Desativar som</translation>
    </message>
    <message>
        <source>Start Talk</source>
        <translation>Iniciar conversa</translation>
    </message>
    <message>
        <source>Stop Talk</source>
        <translation>Parar conversa</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Controle PTZ</translation>
    </message>
    <message>
        <source>Change Video Color</source>
        <translation>Alterar cor do vídeo</translation>
    </message>
    <message>
        <source>Save View</source>
        <translation>Salvar visualização</translation>
    </message>
    <message>
        <source>Remove View</source>
        <translation>Remover visualização</translation>
    </message>
    <message>
        <source>Call View</source>
        <translation>Chamar visualização</translation>
    </message>
    <message>
        <source>Save Tour Node</source>
        <translation>Salvar nó da ronda</translation>
    </message>
    <message>
        <source>Remove Tour Node</source>
        <translation>Remover nó da ronda</translation>
    </message>
    <message>
        <source>Call Tour</source>
        <translation>Chamar ronda</translation>
    </message>
</context>
<context>
    <name>CLogInfoDevice</name>
    <message>
        <source>Begin Time:</source>
        <translation>Hora de início:</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>Hora de término:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nome do dispositivo:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Observação</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Próxima página</translation>
    </message>
    <message>
        <source>Begin time more than end time</source>
        <translation>A hora de início é maior que a hora de término</translation>
    </message>
    <message>
        <source>There is no device!</source>
        <translation>Não há dispositivos!</translation>
    </message>
    <message>
        <source>No logs</source>
        <translation>Nenhum registro</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Time Changed</source>
        <translation>Hora alterada</translation>
    </message>
    <message>
        <source>Modify Time</source>
        <translation>Modificar hora</translation>
    </message>
    <message>
        <source>Recover Time</source>
        <translation>Recuperar hora</translation>
    </message>
    <message>
        <source>NTP</source>
        <translation>NTP</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Limpar registro</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Atualização de firmware</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualização</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Definir hora</translation>
    </message>
    <message>
        <source>Nat Server</source>
        <translation>Servidor NAT</translation>
    </message>
    <message>
        <source>Save System State</source>
        <translation>Salvar estado do sistema</translation>
    </message>
    <message>
        <source>Set Driver</source>
        <translation>Definir unidade</translation>
    </message>
    <message>
        <source>ClearDriver</source>
        <translation>Limpar unidade</translation>
    </message>
    <message>
        <source>Disk Over</source>
        <translation>Disco cheio</translation>
    </message>
    <message>
        <source>Disk Changed</source>
        <translation>Disco alterado</translation>
    </message>
    <message>
        <source>Disk Error</source>
        <translation>Erro de disco</translation>
    </message>
    <message>
        <source>Manual Record</source>
        <translation>Gravação manual</translation>
    </message>
    <message>
        <source>Timing Record</source>
        <translation>Gravação programada</translation>
    </message>
    <message>
        <source>Close Record</source>
        <translation>Gravação desligada</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Logout</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Adicionar usuário</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Modificar usuário</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Excluir usuário</translation>
    </message>
    <message>
        <source>Modify Password</source>
        <translation>Alterar senha</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Adicionar grupo</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Excluir grupo</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>Modificar grupo</translation>
    </message>
    <message>
        <source>File Access Error</source>
        <translation>Erro de acesso a arquivo</translation>
    </message>
    <message>
        <source>File Search</source>
        <translation>Pesquisa de arquivos</translation>
    </message>
    <message>
        <source>File Access</source>
        <translation>Acesso a arquivos</translation>
    </message>
    <message>
        <source>Local Alarm</source>
        <translation>Alarme local</translation>
    </message>
    <message>
        <source>Alarm Net</source>
        <translation>Alarme de rede</translation>
    </message>
    <message>
        <source>Alarm Manual</source>
        <translation>Alarme manual</translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation>Detecção de movimento</translation>
    </message>
    <message>
        <source>Loss Detect</source>
        <translation>Detecção de perda</translation>
    </message>
    <message>
        <source>Camera Masking</source>
        <translation>Máscara de câmera</translation>
    </message>
    <message>
        <source>Video Split</source>
        <translation>Divisão de vídeo</translation>
    </message>
    <message>
        <source>Storage Failure</source>
        <translation>Falha de armazenamento</translation>
    </message>
    <message>
        <source>Storage Low Space</source>
        <translation>Pouco espaço de armazenamento</translation>
    </message>
    <message>
        <source>Net Abort</source>
        <translation>Rede interrompida</translation>
    </message>
    <message>
        <source>Storage Not Exist</source>
        <translation>Armazenamento inexistente</translation>
    </message>
    <message>
        <source>IP Conflict</source>
        <translation>Conflito de IP</translation>
    </message>
    <message>
        <source>Event Start</source>
        <translation>Início do evento</translation>
    </message>
    <message>
        <source>Event Stop</source>
        <translation>Fim do evento</translation>
    </message>
    <message>
        <source>Event Latch</source>
        <translation>Retenção do evento</translation>
    </message>
    <message>
        <source>GUI</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Play Back</source>
        <translation>Reprodução</translation>
    </message>
    <message>
        <source>Video Widget</source>
        <translation>Janela de vídeo</translation>
    </message>
    <message>
        <source>Video Color</source>
        <translation>Cor do vídeo</translation>
    </message>
    <message>
        <source>OSD Info</source>
        <translation>Informações OSD</translation>
    </message>
    <message>
        <source>Alarm Out</source>
        <translation>Saída de alarme</translation>
    </message>
    <message>
        <source>Clear Driver</source>
        <translation>Limpar unidade</translation>
    </message>
    <message>
        <source>NetIP Conflict</source>
        <translation>Conflito de IP de rede</translation>
    </message>
    <message>
        <source>Check Time</source>
        <translation>Verificar hora</translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation>Erro do servidor</translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation>Salvar configuração</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>SystemManager</source>
        <translation>Gerenciamento do sistema</translation>
    </message>
    <message>
        <source>ConfigOperation</source>
        <translation>Operação de configuração</translation>
    </message>
    <message>
        <source>StorageManager</source>
        <translation>Gerenciamento de armazenamento</translation>
    </message>
    <message>
        <source>AlarmEvent</source>
        <translation>Evento de alarme</translation>
    </message>
    <message>
        <source>RecordOperation</source>
        <translation>Operação de gravação</translation>
    </message>
    <message>
        <source>UserManager</source>
        <translation>Gerenciamento de usuários</translation>
    </message>
    <message>
        <source>FileAccess</source>
        <translation>Acesso a arquivos</translation>
    </message>
</context>
<context>
    <name>CLogInfoWidget</name>
    <message>
        <source>Client</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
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
    <name>CLprBlackWhiteListConfigWidget</name>
    <message>
        <source>Get Black White List Mode Config Success</source>
        <translation>Modo de lista negra e branca obtido com sucesso</translation>
    </message>
    <message>
        <source>Get Black White List Mode Config Failed</source>
        <translation>Falha ao obter o modo de lista negra e branca</translation>
    </message>
    <message>
        <source>Set Black White List Mode Config Success</source>
        <translation>Modo de lista negra e branca definido com sucesso</translation>
    </message>
    <message>
        <source>White List</source>
        <translation>Lista branca</translation>
    </message>
    <message>
        <source>Black List</source>
        <translation>Lista negra</translation>
    </message>
    <message>
        <source>Work Mode</source>
        <translation>Modo de operação</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>OffLine Work</source>
        <translation>Operação off-line</translation>
    </message>
    <message>
        <source>Always Work</source>
        <translation>Operação contínua</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Correspondência exata</translation>
    </message>
    <message>
        <source>Iganre Chinese</source>
        <translation>Ignorar caracteres chineses</translation>
    </message>
    <message>
        <source>Similar Char</source>
        <translation>Caracteres semelhantes</translation>
    </message>
    <message>
        <source>Plain Char</source>
        <translation>Caracteres comuns</translation>
    </message>
    <message>
        <source>Misunderstanding length</source>
        <translation>Tolerância de erro</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
</context>
<context>
    <name>CLprConfigDialog</name>
    <message>
        <source>Plate Config</source>
        <translation>Configuração de placas</translation>
    </message>
    <message>
        <source>Entry Exit Set</source>
        <translation>Entrada e saída</translation>
    </message>
    <message>
        <source>Auto Control Gate</source>
        <translation>Cancela automática</translation>
    </message>
    <message>
        <source>Led Config</source>
        <translation>Configuração do LED</translation>
    </message>
    <message>
        <source>Black and White List Mode</source>
        <translation>Listas negra e branca</translation>
    </message>
    <message>
        <source>Import and Export</source>
        <translation>Importar e exportar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>This client does not reach these settings of the camera: the tabs read nothing from it and save nothing to it.</source>
        <translation>Este cliente não alcança estas configurações da câmera: as abas não leem nada dela e não salvam nada nela.</translation>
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
    <name>CMapImageItem</name>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
</context>
<context>
    <name>CMapLabelItem</name>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
</context>
<context>
    <name>CMapScene</name>
    <message>
        <source>Load picture from %1 false!</source>
        <translation>Falha ao carregar a imagem de %1!</translation>
    </message>
</context>
<context>
    <name>CModelManager</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>IP/Port</source>
        <translation>IP/porta</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conexão</translation>
    </message>
    <message>
        <source>Disk Status</source>
        <translation>Estado do disco</translation>
    </message>
    <message>
        <source>Record Status</source>
        <translation>Estado da gravação</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Conexões</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operação</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Processing Status</source>
        <translation>Estado do tratamento</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>Tipo de alarme</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Plan Name</source>
        <translation>Nome do plano</translation>
    </message>
    <message>
        <source>Plan Description</source>
        <translation>Descrição do plano</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nome do dispositivo</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>Estado do dispositivo</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Tipo de dispositivo</translation>
    </message>
    <message>
        <source>Upgrade Progress</source>
        <translation>Progresso da atualização</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>CloudID</source>
        <translation>ID na nuvem</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Não conectado</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Indisponível</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Onvif</source>
        <translation>Onvif</translation>
    </message>
    <message>
        <source>DH</source>
        <translation>DH</translation>
    </message>
    <message>
        <source>JC</source>
        <translation>JC</translation>
    </message>
    <message>
        <source>Marlo</source>
        <translation>Marlo</translation>
    </message>
    <message>
        <source>Talmora</source>
        <translation>Talmora</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>Perda de vídeo</translation>
    </message>
    <message>
        <source>Exteranl</source>
        <translation>Externo</translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation>Detecção de movimento</translation>
    </message>
    <message>
        <source>VideoAnalyse</source>
        <translation>Análise de vídeo</translation>
    </message>
    <message>
        <source>Video Blind</source>
        <translation>Máscara de vídeo</translation>
    </message>
    <message>
        <source>Disk  Full</source>
        <translation>Disco cheio</translation>
    </message>
    <message>
        <source>Disk Error</source>
        <translation>Erro de disco</translation>
    </message>
    <message>
        <source>Alarm %1</source>
        <translation>Alarme %1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Happen</source>
        <translation>Ocorreu</translation>
    </message>
    <message>
        <source>Happen </source>
        <translation>Ocorreu </translation>
    </message>
    <message>
        <source>Unprocess</source>
        <translation>Não tratado</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Tratado</translation>
    </message>
</context>
<context>
    <name>CModifyDeviceIP</name>
    <message>
        <source>Modify device IP</source>
        <translation>Modificar IP do dispositivo</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>NetMask</source>
        <translation>Máscara de rede</translation>
    </message>
    <message>
        <source>DefaultGateWay</source>
        <translation>Gateway padrão</translation>
    </message>
    <message>
        <source>Auto GetAddress</source>
        <translation>Obter endereço automaticamente</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No information is available on the LAN</source>
        <translation>Nenhuma informação disponível na rede local</translation>
    </message>
    <message>
        <source>Get ip failed!</source>
        <translation>Falha ao obter o IP!</translation>
    </message>
    <message>
        <source>Get ip success!</source>
        <translation>IP obtido com sucesso!</translation>
    </message>
    <message>
        <source>Please modify ip by hand!</source>
        <translation>Modifique o IP manualmente!</translation>
    </message>
    <message>
        <source>User name or password is too long!</source>
        <translation>O nome de usuário ou a senha é muito longo!</translation>
    </message>
    <message>
        <source>Modify device&apos;s IP failed!The device isn&apos;t existing!</source>
        <translation>Falha ao modificar o IP do dispositivo! O dispositivo não existe!</translation>
    </message>
    <message>
        <source>Modify device&apos;s IP success!</source>
        <translation>IP do dispositivo modificado com sucesso!</translation>
    </message>
    <message>
        <source>Modify device&apos;s IP failed!User name or Password error!</source>
        <translation>Falha ao modificar o IP do dispositivo! Usuário ou senha incorretos!</translation>
    </message>
    <message>
        <source>Invalid IP address!</source>
        <translation>Endereço IP inválido!</translation>
    </message>
    <message>
        <source>SetSubMarkFailed</source>
        <translation>Falha ao definir a máscara de sub-rede</translation>
    </message>
    <message>
        <source>SetGatewayFailed</source>
        <translation>Falha ao definir o gateway</translation>
    </message>
</context>
<context>
    <name>CModifyIPWidget</name>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Submask</source>
        <translation>Máscara de sub-rede</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>UserName</source>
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
        <source>Success!</source>
        <translation>Sucesso!</translation>
    </message>
    <message>
        <source>Port must be a number from 1 to 65535!</source>
        <translation>A porta deve ser um número de 1 a 65535!</translation>
    </message>
</context>
<context>
    <name>CMonitorToolBar</name>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
</context>
<context>
    <name>CMonitorWidget</name>
    <message>
        <source>Fish Mode</source>
        <translation>Modo olho de peixe</translation>
    </message>
    <message>
        <source>Video Proportion</source>
        <translation>Proporção do vídeo</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>4:3</source>
        <translation>4:3</translation>
    </message>
    <message>
        <source>16:9</source>
        <translation>16:9</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Video Color</source>
        <translation>Cor do vídeo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Ceil</source>
        <translation>Teto</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Parede</translation>
    </message>
    <message>
        <source>Plate Camera</source>
        <translation>Câmera de placas</translation>
    </message>
</context>
<context>
    <name>CNet3GConfig</name>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>AP</source>
        <translation>AP</translation>
    </message>
    <message>
        <source>Dial Num</source>
        <translation>Número de discagem</translation>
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
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>TD-SCDMA</source>
        <translation>TD-SCDMA</translation>
    </message>
    <message>
        <source>WCDMA</source>
        <translation>WCDMA</translation>
    </message>
    <message>
        <source>CDMA1X</source>
        <translation>CDMA1X</translation>
    </message>
    <message>
        <source>GPRS</source>
        <translation>GPRS</translation>
    </message>
    <message>
        <source>EVDO</source>
        <translation>EVDO</translation>
    </message>
</context>
<context>
    <name>CNetAlarmCenterConfig</name>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Endereço do servidor</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Porta do servidor</translation>
    </message>
    <message>
        <source>Alarm Report</source>
        <translation>Relatório de alarmes</translation>
    </message>
    <message>
        <source>Log Report</source>
        <translation>Relatório de registros</translation>
    </message>
</context>
<context>
    <name>CNetDASConfig</name>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>SerialNO</source>
        <translation>Nº de série</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Endereço do servidor</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Porta do servidor</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
</context>
<context>
    <name>CNetDDNSConfig</name>
    <message>
        <source>Notes:</source>
        <translation>Observações:</translation>
    </message>
    <message>
        <source>1. To add the domain name</source>
        <translation>1. Para adicionar o nome de domínio</translation>
    </message>
    <message>
        <source>   - Check Enable</source>
        <translation>   - Marque Habilitar</translation>
    </message>
    <message>
        <source>   - Input the domain name and press Apply button at first,then </source>
        <translation>   - Digite o nome de domínio e pressione Aplicar primeiro, depois </translation>
    </message>
    <message>
        <source>     press OK button</source>
        <translation>     pressione OK</translation>
    </message>
    <message>
        <source>2. To remove the domain name </source>
        <translation>2. Para remover o nome de domínio </translation>
    </message>
    <message>
        <source>   - Uncheck the Enable and press Apply button at first,then press </source>
        <translation>   - Desmarque Habilitar e pressione Aplicar primeiro, depois pressione </translation>
    </message>
    <message>
        <source>     OK button</source>
        <translation>     OK</translation>
    </message>
    <message>
        <source>3. Domain name field accepts only alpha numeric characters(a-z,0-9)</source>
        <translation>3. O nome de domínio aceita apenas caracteres alfanuméricos (a-z, 0-9)</translation>
    </message>
    <message>
        <source>   are valid</source>
        <translation>   como válidos</translation>
    </message>
    <message>
        <source>DDNS Type</source>
        <translation>Tipo de DDNS</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domínio</translation>
    </message>
    <message>
        <source>APPly</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Mac</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>DDNS Status</source>
        <translation>Estado do DDNS</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Domain name creation failed, please try again later or contact support (%1)</source>
        <translation>Falha ao criar o nome de domínio, tente mais tarde ou contate o suporte (%1)</translation>
    </message>
    <message>
        <source>Domain name successfully removed(601)</source>
        <translation>Nome de domínio removido com sucesso (601)</translation>
    </message>
    <message>
        <source>No record found(701)</source>
        <translation>Nenhum registro encontrado (701)</translation>
    </message>
    <message>
        <source>Flood Detected 30 second block(803)</source>
        <translation>Excesso de solicitações, bloqueio de 30 segundos (803)</translation>
    </message>
    <message>
        <source>Please enter a valid domain name (901)</source>
        <translation>Digite um nome de domínio válido (901)</translation>
    </message>
    <message>
        <source>This device is not allowed to work with Talmora DDNS �C Free (903)</source>
        <translation>Este dispositivo não pode usar o Talmora DDNS gratuito (903)</translation>
    </message>
    <message>
        <source>The Domain name is already in use, please choose a different Domain name (907)</source>
        <translation>O nome de domínio já está em uso, escolha outro nome (907)</translation>
    </message>
    <message>
        <source>Domain name successfully updated (908)</source>
        <translation>Nome de domínio atualizado com sucesso (908)</translation>
    </message>
    <message>
        <source>Domain name replaced successfully (909)</source>
        <translation>Nome de domínio substituído com sucesso (909)</translation>
    </message>
    <message>
        <source>Domain name successfully created (910)</source>
        <translation>Nome de domínio criado com sucesso (910)</translation>
    </message>
    <message>
        <source>Server is temporarily down, please try again later or contact support (912)</source>
        <translation>O servidor está temporariamente fora do ar, tente mais tarde ou contate o suporte (912)</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>Falhou!</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>DisConnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Get DDNS status failed.</source>
        <translation>Falha ao obter o estado do DDNS.</translation>
    </message>
</context>
<context>
    <name>CNetDomainServerSetConfig</name>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Nome do servidor</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Porta do servidor</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Pulsação</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
</context>
<context>
    <name>CNetEmailConfig</name>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testar</translation>
    </message>
    <message>
        <source>SMTP Server</source>
        <translation>Servidor SMTP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>This Server Need Safe Connection</source>
        <translation>Este servidor exige conexão segura</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Remetente</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Destinatário</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Assunto</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Verificando...</translation>
    </message>
    <message>
        <source>Checking Failed!</source>
        <translation>Falha na verificação!</translation>
    </message>
    <message>
        <source>Test Success!</source>
        <translation>Teste bem-sucedido!</translation>
    </message>
    <message>
        <source>Connect Server Failed!</source>
        <translation>Falha ao conectar ao servidor!</translation>
    </message>
</context>
<context>
    <name>CNetFTPConfig</name>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Endereço do servidor</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Porta do servidor</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anônimo</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Max File Len</source>
        <translation>Tamanho máximo do arquivo</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Remote Path</source>
        <translation>Caminho remoto</translation>
    </message>
</context>
<context>
    <name>CNetIPFiliter</name>
    <message>
        <source>No.</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>Restrict Type</source>
        <translation>Tipo de restrição</translation>
    </message>
    <message>
        <source>Black list</source>
        <translation>Lista negra</translation>
    </message>
    <message>
        <source>White list</source>
        <translation>Lista branca</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Please select one item!</source>
        <translation>Selecione um item!</translation>
    </message>
    <message>
        <source>IP is HostIP!</source>
        <translation>O IP é o IP do host!</translation>
    </message>
    <message>
        <source>IP is existed in BannedList !</source>
        <translation>O IP já existe na lista negra!</translation>
    </message>
    <message>
        <source>IP is existed in TrustList !</source>
        <translation>O IP já existe na lista de confiança!</translation>
    </message>
</context>
<context>
    <name>CNetIpv6Config</name>
    <message>
        <source>LinkAddress</source>
        <translation>Endereço de link</translation>
    </message>
    <message>
        <source>IPv6 Address</source>
        <translation>Endereço IPv6</translation>
    </message>
    <message>
        <source>DefaultGateWay</source>
        <translation>Gateway padrão</translation>
    </message>
    <message>
        <source>IPv6 invalid</source>
        <translation>IPv6 inválido</translation>
    </message>
    <message>
        <source>Gateway invalid</source>
        <translation>Gateway inválido</translation>
    </message>
    <message>
        <source>Set prefix error</source>
        <translation>Erro ao definir o prefixo</translation>
    </message>
</context>
<context>
    <name>CNetKeyBoardConfig</name>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>TransferPro</source>
        <translation>Protocolo de transferência</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
</context>
<context>
    <name>CNetLocalSDKPlatformConfig</name>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>NetISP</source>
        <translation>Provedor de rede</translation>
    </message>
    <message>
        <source>DeviceName</source>
        <translation>Nome do dispositivo</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>DomionID</source>
        <translation>ID do domínio</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>NetService</source>
        <translation>Serviços de rede</translation>
    </message>
    <message>
        <source>Media Mode</source>
        <translation>Modo de mídia</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>Playback Mode</source>
        <translation>Modo de reprodução</translation>
    </message>
    <message>
        <source>ISP_AUTO</source>
        <translation>ISP_AUTO</translation>
    </message>
    <message>
        <source>ISP_TELCOM</source>
        <translation>ISP_TELCOM</translation>
    </message>
    <message>
        <source>ISP_UNIONCOM</source>
        <translation>ISP_UNIONCOM</translation>
    </message>
    <message>
        <source>ISP_CNC</source>
        <translation>ISP_CNC</translation>
    </message>
    <message>
        <source>ISP_MOBILE</source>
        <translation>ISP_MOBILE</translation>
    </message>
    <message>
        <source>ISP_USER</source>
        <translation>ISP_USER</translation>
    </message>
</context>
<context>
    <name>CNetMobileConfig</name>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
</context>
<context>
    <name>CNetNTPConfig</name>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Fuso horário</translation>
    </message>
    <message>
        <source>Update Interval</source>
        <translation>Intervalo de atualização</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>GMT+00:00</source>
        <translation>GMT+00:00</translation>
    </message>
    <message>
        <source>GMT+01:00</source>
        <translation>GMT+01:00</translation>
    </message>
    <message>
        <source>GMT+02:00</source>
        <translation>GMT+02:00</translation>
    </message>
    <message>
        <source>GMT+03:00</source>
        <translation>GMT+03:00</translation>
    </message>
    <message>
        <source>GMT+03:30</source>
        <translation>GMT+03:30</translation>
    </message>
    <message>
        <source>GMT+04:00</source>
        <translation>GMT+04:00</translation>
    </message>
    <message>
        <source>GMT+04:30</source>
        <translation>GMT+04:30</translation>
    </message>
    <message>
        <source>GMT+05:00</source>
        <translation>GMT+05:00</translation>
    </message>
    <message>
        <source>GMT+05:30</source>
        <translation>GMT+05:30</translation>
    </message>
    <message>
        <source>GMT+05:45</source>
        <translation>GMT+05:45</translation>
    </message>
    <message>
        <source>GMT+06:00</source>
        <translation>GMT+06:00</translation>
    </message>
    <message>
        <source>GMT+06:30</source>
        <translation>GMT+06:30</translation>
    </message>
    <message>
        <source>GMT+07:00</source>
        <translation>GMT+07:00</translation>
    </message>
    <message>
        <source>GMT+08:00</source>
        <translation>GMT+08:00</translation>
    </message>
    <message>
        <source>GMT+09:00</source>
        <translation>GMT+09:00</translation>
    </message>
    <message>
        <source>GMT+09:30</source>
        <translation>GMT+09:30</translation>
    </message>
    <message>
        <source>GMT+10:00</source>
        <translation>GMT+10:00</translation>
    </message>
    <message>
        <source>GMT+11:00</source>
        <translation>GMT+11:00</translation>
    </message>
    <message>
        <source>GMT+12:00</source>
        <translation>GMT+12:00</translation>
    </message>
    <message>
        <source>GMT+13:00</source>
        <translation>GMT+13:00</translation>
    </message>
    <message>
        <source>GMT-01:00</source>
        <translation>GMT-01:00</translation>
    </message>
    <message>
        <source>GMT-02:00</source>
        <translation>GMT-02:00</translation>
    </message>
    <message>
        <source>GMT-03:00</source>
        <translation>GMT-03:00</translation>
    </message>
    <message>
        <source>GMT-03:30</source>
        <translation>GMT-03:30</translation>
    </message>
    <message>
        <source>GMT-04:00</source>
        <translation>GMT-04:00</translation>
    </message>
    <message>
        <source>GMT-05:00</source>
        <translation>GMT-05:00</translation>
    </message>
    <message>
        <source>GMT-06:00</source>
        <translation>GMT-06:00</translation>
    </message>
    <message>
        <source>GMT-07:00</source>
        <translation>GMT-07:00</translation>
    </message>
    <message>
        <source>GMT-08:00</source>
        <translation>GMT-08:00</translation>
    </message>
    <message>
        <source>GMT-09:00</source>
        <translation>GMT-09:00</translation>
    </message>
    <message>
        <source>GMT-10:00</source>
        <translation>GMT-10:00</translation>
    </message>
    <message>
        <source>GMT-11:00</source>
        <translation>GMT-11:00</translation>
    </message>
    <message>
        <source>GMT-12:00</source>
        <translation>GMT-12:00</translation>
    </message>
</context>
<context>
    <name>CNetPMSConfig</name>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Endereço do servidor</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Porta do servidor</translation>
    </message>
    <message>
        <source>BoxID</source>
        <translation>ID da caixa</translation>
    </message>
    <message>
        <source>MaxSub</source>
        <translation>Máx. subordinados</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
</context>
<context>
    <name>CNetPPOEConfig</name>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
</context>
<context>
    <name>CNetPhoneConfig</name>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>PhoneNum1</source>
        <translation>Telefone 1</translation>
    </message>
    <message>
        <source>PhoneNum2</source>
        <translation>Telefone 2</translation>
    </message>
    <message>
        <source>PhoneNum3</source>
        <translation>Telefone 3</translation>
    </message>
    <message>
        <source>SendTimes</source>
        <translation>Vezes de envio</translation>
    </message>
</context>
<context>
    <name>CNetPhoneMultiMediaMsgConfig</name>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>PhoneNum1</source>
        <translation>Telefone 1</translation>
    </message>
    <message>
        <source>PhoneNum2</source>
        <translation>Telefone 2</translation>
    </message>
    <message>
        <source>PhoneNum3</source>
        <translation>Telefone 3</translation>
    </message>
    <message>
        <source>GateWayDomain</source>
        <translation>Domínio do gateway</translation>
    </message>
    <message>
        <source>GateWayPort</source>
        <translation>Porta do gateway</translation>
    </message>
    <message>
        <source>MmscDomain</source>
        <translation>Domínio MMSC</translation>
    </message>
    <message>
        <source>MmscPort</source>
        <translation>Porta MMSC</translation>
    </message>
</context>
<context>
    <name>CNetRTSPConfig</name>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
</context>
<context>
    <name>CNetSPVMNConfig</name>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>SerSerialNo</source>
        <translation>Nº de série do servidor</translation>
    </message>
    <message>
        <source>SerDNS</source>
        <translation>DNS do servidor</translation>
    </message>
    <message>
        <source>SerIP</source>
        <translation>IP do servidor</translation>
    </message>
    <message>
        <source>SerPort</source>
        <translation>Porta do servidor</translation>
    </message>
    <message>
        <source>DevNo</source>
        <translation>Nº do dispositivo</translation>
    </message>
    <message>
        <source>RegPasswd</source>
        <translation>Senha de registro</translation>
    </message>
    <message>
        <source>LocalSer</source>
        <translation>Serviço local</translation>
    </message>
    <message>
        <source>RegEffect</source>
        <translation>Validade do registro</translation>
    </message>
    <message>
        <source>HeartBeat</source>
        <translation>Pulsação</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>ChanSerialNo</source>
        <translation>Nº de série do canal</translation>
    </message>
    <message>
        <source>AlarmLevel</source>
        <translation>Nível de alarme</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>AlarmSerialNo</source>
        <translation>Nº de série do alarme</translation>
    </message>
</context>
<context>
    <name>CNetTCPIPConfig</name>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Enable DHCP</source>
        <translation>Habilitar DHCP</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Submask</source>
        <translation>Máscara de sub-rede</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Primary DNS</source>
        <translation>DNS primário</translation>
    </message>
    <message>
        <source>Secondary DNS</source>
        <translation>DNS secundário</translation>
    </message>
    <message>
        <source>TCP Port</source>
        <translation>Porta TCP</translation>
    </message>
    <message>
        <source>Onvif Port</source>
        <translation>Porta Onvif</translation>
    </message>
    <message>
        <source>Http Port</source>
        <translation>Porta HTTP</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>Endereço MAC</translation>
    </message>
    <message>
        <source>Enable High Speed Download</source>
        <translation>Habilitar download em alta velocidade</translation>
    </message>
    <message>
        <source>Network Transmission Policy</source>
        <translation>Política de transmissão de rede</translation>
    </message>
    <message>
        <source>Wired Interface</source>
        <translation>Interface com fio</translation>
    </message>
    <message>
        <source>Adaptive</source>
        <translation>Adaptativo</translation>
    </message>
    <message>
        <source>QualityPre</source>
        <translation>Prioridade de qualidade</translation>
    </message>
    <message>
        <source>FluencyPre</source>
        <translation>Prioridade de fluidez</translation>
    </message>
    <message>
        <source>TransMission</source>
        <translation>Transmissão</translation>
    </message>
    <message>
        <source>IP address error</source>
        <translation>Erro no endereço IP</translation>
    </message>
    <message>
        <source>Submask address error</source>
        <translation>Erro na máscara de sub-rede</translation>
    </message>
    <message>
        <source>Gateway address error</source>
        <translation>Erro no endereço do gateway</translation>
    </message>
    <message>
        <source>DNS address error</source>
        <translation>Erro no endereço DNS</translation>
    </message>
    <message>
        <source>RTSP Port</source>
        <translation>Porta RTSP</translation>
    </message>
    <message>
        <source>Port Conflict</source>
        <translation>Conflito de portas</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source> Conflict</source>
        <translation> em conflito</translation>
    </message>
</context>
<context>
    <name>CNetTernCloudConfig</name>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>MTU</source>
        <translation>MTU</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>Quivera Status:</source>
        <translation>Estado do Quivera:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conexão</translation>
    </message>
    <message>
        <source>iPhone APP</source>
        <translation>App para iPhone</translation>
    </message>
    <message>
        <source>Android APP</source>
        <translation>App para Android</translation>
    </message>
    <message>
        <source>Quivera ID</source>
        <translation>Quivera ID</translation>
    </message>
</context>
<context>
    <name>CNetTutkConfig</name>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>UID</source>
        <translation>UID</translation>
    </message>
</context>
<context>
    <name>CNetUPNPConfig</name>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>Http Port</source>
        <translation>Porta HTTP</translation>
    </message>
    <message>
        <source>Tcp Port</source>
        <translation>Porta TCP</translation>
    </message>
    <message>
        <source>Mobile Port</source>
        <translation>Porta móvel</translation>
    </message>
    <message>
        <source>UPNP Tip</source>
        <translation>Aviso UPnP</translation>
    </message>
    <message>
        <source>Make sure UPNP is running on rounter,before using this.</source>
        <translation>Antes de usar, verifique se o UPnP está ativo no roteador.</translation>
    </message>
</context>
<context>
    <name>CNetVPNConfig</name>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>ServerName</source>
        <translation>Nome do servidor</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
</context>
<context>
    <name>CNetVossekConfig</name>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>MainAddress</source>
        <translation>Endereço principal</translation>
    </message>
    <message>
        <source>AddressTips</source>
        <translation>Dica de endereço</translation>
    </message>
    <message>
        <source>MainPort</source>
        <translation>Porta principal</translation>
    </message>
    <message>
        <source>PortTips</source>
        <translation>Dica de porta</translation>
    </message>
    <message>
        <source>ExtraAddress</source>
        <translation>Endereço extra</translation>
    </message>
    <message>
        <source>ExtraPort</source>
        <translation>Porta extra</translation>
    </message>
</context>
<context>
    <name>CNetWifiConfig</name>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>AuthMode</source>
        <translation>Modo de autenticação</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Sinal</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Encryp Type</source>
        <translation>Tipo de criptografia</translation>
    </message>
    <message>
        <source>Key Type</source>
        <translation>Tipo de chave</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>PPPoE Password</source>
        <translation>Senha PPPoE</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>SubMask</source>
        <translation>Máscara de sub-rede</translation>
    </message>
    <message>
        <source>Default GateWay</source>
        <translation>Gateway padrão</translation>
    </message>
    <message>
        <source>NoSignal</source>
        <translation>Sem sinal</translation>
    </message>
    <message>
        <source>VeryLow</source>
        <translation>Muito fraco</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Boa</translation>
    </message>
    <message>
        <source>VeryGood</source>
        <translation>Muito bom</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excelente</translation>
    </message>
    <message>
        <source>SetGatewayFailed!</source>
        <translation>Falha ao definir o gateway!</translation>
    </message>
</context>
<context>
    <name>CNetYeltConfig</name>
    <message>
        <source>DDNS Type</source>
        <translation>Tipo de DDNS</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Endereço do servidor</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Porta do servidor</translation>
    </message>
    <message>
        <source>Update Interval</source>
        <translation>Intervalo de atualização</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domínio</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>CNetworkConfig</name>
    <message>
        <source>TCP/IP</source>
        <translation>TCP/IP</translation>
    </message>
    <message>
        <source>IPV6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>DAS</source>
        <translation>DAS</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Nuvem</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>DDNS</source>
        <translation>DDNS</translation>
    </message>
    <message>
        <source>PPPoE</source>
        <translation>PPPoE</translation>
    </message>
    <message>
        <source>RTSP</source>
        <translation>RTSP</translation>
    </message>
    <message>
        <source>IPFiliter</source>
        <translation>Filtro IP</translation>
    </message>
    <message>
        <source>NTP</source>
        <translation>NTP</translation>
    </message>
    <message>
        <source>3G</source>
        <translation>3G</translation>
    </message>
    <message>
        <source>Alarm Center</source>
        <translation>Central de alarmes</translation>
    </message>
    <message>
        <source>Yelt</source>
        <translation>Yelt</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Celular</translation>
    </message>
    <message>
        <source>UPNP</source>
        <translation>UPnP</translation>
    </message>
    <message>
        <source>Wifi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Domain Server</source>
        <translation>Servidor de domínio</translation>
    </message>
    <message>
        <source>Vossek</source>
        <translation>Vossek</translation>
    </message>
    <message>
        <source>Key Board</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>LocalSDKPlatForm</source>
        <translation>Plataforma SDK local</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefone</translation>
    </message>
    <message>
        <source>PhoneMultiMsg</source>
        <translation>Telefone e MMS</translation>
    </message>
    <message>
        <source>SPVMN</source>
        <translation>SPVMN</translation>
    </message>
    <message>
        <source>VPN</source>
        <translation>VPN</translation>
    </message>
    <message>
        <source>PMS</source>
        <translation>PMS</translation>
    </message>
</context>
<context>
    <name>COtherToolFunctionConfig</name>
    <message>
        <source>Online Failed</source>
        <translation>Falha na verificação online</translation>
    </message>
    <message>
        <source>Online Version New</source>
        <translation>Versão online mais recente</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Everyday</source>
        <translation>Todos os dias</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Segunda-feira</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Terça-feira</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Quarta-feira</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Quinta-feira</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Sexta-feira</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>COtherToolFunctionConfig</source>
        <translation>Configuração de outras ferramentas</translation>
    </message>
    <message>
        <source>DeleteNever</source>
        <translation>Nunca excluir</translation>
    </message>
    <message>
        <source>DeleteCustom</source>
        <translation>Exclusão personalizada</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Local Upgrade:</source>
        <translation>Atualização local:</translation>
    </message>
    <message>
        <source>FileName</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Online Upgrade:</source>
        <translation>Atualização online:</translation>
    </message>
    <message>
        <source>Auto Maintenance</source>
        <translation>Manutenção automática</translation>
    </message>
    <message>
        <source>At</source>
        <translation>Às</translation>
    </message>
    <message>
        <source>AutoReboot</source>
        <translation>Reinício automático</translation>
    </message>
    <message>
        <source>DaysAgo</source>
        <translation>dias atrás</translation>
    </message>
    <message>
        <source>AutoDelete</source>
        <translation>Exclusão automática</translation>
    </message>
    <message>
        <source>OnLineUpgrade</source>
        <translation>Atualização online</translation>
    </message>
    <message>
        <source>AutoUpgrade</source>
        <translation>Atualização automática</translation>
    </message>
    <message>
        <source>Import and Export</source>
        <translation>Importar e exportar</translation>
    </message>
    <message>
        <source>ImportConfig</source>
        <translation>Importar configuração</translation>
    </message>
    <message>
        <source>ExportConfig</source>
        <translation>Exportar configuração</translation>
    </message>
    <message>
        <source>ImportLog</source>
        <translation>Importar registro</translation>
    </message>
    <message>
        <source>ExportLog</source>
        <translation>Exportar registro</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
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
        <source>Export Config Failed!</source>
        <translation>Falha ao exportar a configuração!</translation>
    </message>
    <message>
        <source>Export Config File</source>
        <translation>Exportar arquivo de configuração</translation>
    </message>
    <message>
        <source>Export Config Success!</source>
        <translation>Configuração exportada com sucesso!</translation>
    </message>
    <message>
        <source>Import Config File</source>
        <translation>Importar arquivo de configuração</translation>
    </message>
    <message>
        <source>Cfg (*.cfg)</source>
        <translation>Configuração (*.cfg)</translation>
    </message>
    <message>
        <source>The config file can not be read!</source>
        <translation>O arquivo de configuração não pode ser lido!</translation>
    </message>
    <message>
        <source>The config file is larger than 64 KB!</source>
        <translation>O arquivo de configuração é maior que 64 KB!</translation>
    </message>
    <message>
        <source>The config file is empty!</source>
        <translation>O arquivo de configuração está vazio!</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Import the config file %1 into the device?</source>
        <translation>Importar o arquivo de configuração %1 para o dispositivo?</translation>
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
        <source>Import Config Success!</source>
        <translation>Configuração importada com sucesso!</translation>
    </message>
    <message>
        <source>Import Config Failed!</source>
        <translation>Falha ao importar a configuração!</translation>
    </message>
    <message>
        <source>Upgrade File</source>
        <translation>Arquivo de atualização</translation>
    </message>
    <message>
        <source>The upgrade filepath is too long!</source>
        <translation>O caminho do arquivo de atualização é muito longo!</translation>
    </message>
    <message>
        <source>Please select a upgrade file!</source>
        <translation>Selecione um arquivo de atualização!</translation>
    </message>
</context>
<context>
    <name>COutputModeConfig</name>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Nome do canal</translation>
    </message>
    <message>
        <source>Channel Display</source>
        <translation>Exibição do canal</translation>
    </message>
    <message>
        <source>Time Display</source>
        <translation>Exibição da hora</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparência</translation>
    </message>
    <message>
        <source>Record Status</source>
        <translation>Estado da gravação</translation>
    </message>
    <message>
        <source>Alarm Status</source>
        <translation>Estado do alarme</translation>
    </message>
    <message>
        <source>Anti Shake</source>
        <translation>Antitremor</translation>
    </message>
    <message>
        <source>Region Mask Overlay</source>
        <translation>Máscaras de região</translation>
    </message>
    <message>
        <source>Unsupport character</source>
        <translation>Caractere não suportado</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CPTZConfig</name>
    <message>
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Taxa de transmissão</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Ímpar</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Bits de dados</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Bits de parada</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Paridade</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
    <name>CPlaybackRecordList</name>
    <message>
        <source>Device Name</source>
        <translation>Nome do dispositivo</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Nome do canal</translation>
    </message>
    <message>
        <source>Record Type</source>
        <translation>Tipo de gravação</translation>
    </message>
    <message>
        <source>Begin Time</source>
        <translation>Hora de início</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Hora de término</translation>
    </message>
    <message>
        <source>Record Length</source>
        <translation>Duração da gravação</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operação</translation>
    </message>
    <message>
        <source>channel:</source>
        <translation>canal:</translation>
    </message>
    <message>
        <source>no record file</source>
        <translation>nenhum arquivo de gravação</translation>
    </message>
    <message>
        <source>Function does not support</source>
        <translation>Função não suportada</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Time Download</source>
        <translation>Download por tempo</translation>
    </message>
    <message>
        <source>Go to File</source>
        <translation>Ir para o arquivo</translation>
    </message>
    <message>
        <source>Please select a record file!</source>
        <translation>Selecione um arquivo de gravação!</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Sure to cancel download?</source>
        <translation>Tem certeza de que deseja cancelar o download?</translation>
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
        <source>the record is downloading, please wait a moment</source>
        <translation>A gravação está sendo baixada, aguarde um momento</translation>
    </message>
    <message>
        <source>Cancel Download</source>
        <translation>Cancelar download</translation>
    </message>
    <message>
        <source>The current channel is being downloaded, please waiting!</source>
        <translation>O canal atual está sendo baixado, aguarde!</translation>
    </message>
    <message>
        <source>The download did not finish</source>
        <translation>O download não terminou</translation>
    </message>
    <message>
        <source>The download did not start</source>
        <translation>O download não começou</translation>
    </message>
    <message>
        <source>The download stopped, the device sends no more data</source>
        <translation>O download parou, o dispositivo não envia mais dados</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
</context>
<context>
    <name>CPlaybackRecordTime</name>
    <message>
        <source>This channel has not record!</source>
        <translation>Este canal não tem gravação!</translation>
    </message>
</context>
<context>
    <name>CPlaybackSearchDevice</name>
    <message>
        <source>the selected channel is too much, the selected channel cann&apos;t more the</source>
        <translation>Há canais demais selecionados; o número de canais não pode passar de</translation>
    </message>
    <message>
        <source>Some record is downloading, please wait</source>
        <translation>Uma gravação está sendo baixada, aguarde</translation>
    </message>
    <message>
        <source>The begin time should be earlier than the end time!</source>
        <translation>A hora de início deve ser anterior à hora de término!</translation>
    </message>
    <message>
        <source>Time mode can only search a day of record!</source>
        <translation>O modo por hora só pesquisa gravações de um dia!</translation>
    </message>
    <message>
        <source>Select Some Channels Please!</source>
        <translation>Selecione alguns canais!</translation>
    </message>
</context>
<context>
    <name>CPlaybackSearchLocal</name>
    <message>
        <source>The begin time should be earlier than the end time!</source>
        <translation>A hora de início deve ser anterior à hora de término!</translation>
    </message>
    <message>
        <source>Time mode can only search a day of record!</source>
        <translation>O modo por hora só pesquisa gravações de um dia!</translation>
    </message>
</context>
<context>
    <name>CPlaybackToolBtnPanel</name>
    <message>
        <source>Sync Play</source>
        <translation>Reprodução sincronizada</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Split 1</source>
        <translation>Divisão 1</translation>
    </message>
    <message>
        <source>Split 4</source>
        <translation>Divisão 4</translation>
    </message>
    <message>
        <source>Split 9</source>
        <translation>Divisão 9</translation>
    </message>
    <message>
        <source>Split 16</source>
        <translation>Divisão 16</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
</context>
<context>
    <name>CPlaybackWidget</name>
    <message>
        <source>Toggle</source>
        <translation>Alternar</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Device %1 channel %2 is playing, close this channel first please</source>
        <translation>O dispositivo %1 canal %2 está em reprodução, feche primeiro este canal</translation>
    </message>
    <message>
        <source>this window is playing, please close video first</source>
        <translation>Esta janela está em reprodução, feche primeiro o vídeo</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Record File</source>
        <translation>Arquivo de gravação</translation>
    </message>
    <message>
        <source>The record file %1 cannot be played</source>
        <translation>O arquivo de gravação %1 não pode ser reproduzido</translation>
    </message>
    <message>
        <source>Open file failed, the record file path was too long</source>
        <translation>Falha ao abrir o arquivo: o caminho do arquivo de gravação é longo demais</translation>
    </message>
    <message>
        <source>Open file failed, only local record files can be played</source>
        <translation>Falha ao abrir o arquivo: só é possível reproduzir arquivos de gravação locais</translation>
    </message>
</context>
<context>
    <name>CPointTourDialog</name>
    <message>
        <source>CPointTourDialog</source>
        <translation>Ronda de predefinições</translation>
    </message>
    <message>
        <source>Cruise:</source>
        <translation>Cruzeiro:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Predefinição:</translation>
    </message>
    <message>
        <source>Stay Time</source>
        <translation>Tempo de permanência</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Stay time must be more than 5 seconds</source>
        <translation>O tempo de permanência deve ser maior que 5 segundos</translation>
    </message>
    <message>
        <source>Add preset succeed</source>
        <translation>Predefinição adicionada com sucesso</translation>
    </message>
    <message>
        <source>Delete preset succeed</source>
        <translation>Predefinição excluída com sucesso</translation>
    </message>
    <message>
        <source>Clear preset succeed</source>
        <translation>Predefinições limpas com sucesso</translation>
    </message>
</context>
<context>
    <name>CPtzCtrlPanel</name>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Predefinição:</translation>
    </message>
    <message>
        <source>Cruise:</source>
        <translation>Cruzeiro:</translation>
    </message>
    <message>
        <source>ZoomReduce</source>
        <translation>Zoom -</translation>
    </message>
    <message>
        <source>ZoomAdd</source>
        <translation>Zoom +</translation>
    </message>
    <message>
        <source>IrisReduce</source>
        <translation>Íris -</translation>
    </message>
    <message>
        <source>IrisAdd</source>
        <translation>Íris +</translation>
    </message>
    <message>
        <source>FocusReduce</source>
        <translation>Foco -</translation>
    </message>
    <message>
        <source>FocusAdd</source>
        <translation>Foco +</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Íris</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
    </message>
</context>
<context>
    <name>CRealPlayWidget</name>
    <message>
        <source>Toggle</source>
        <translation>Alternar</translation>
    </message>
    <message>
        <source>Device offline</source>
        <translation>Dispositivo offline</translation>
    </message>
    <message>
        <source>View is added success</source>
        <translation>Visualização adicionada com sucesso</translation>
    </message>
    <message>
        <source>Edd view error,no video</source>
        <translation>Erro ao adicionar visualização: nenhum vídeo</translation>
    </message>
    <message>
        <source>Edd view error,name is exist</source>
        <translation>Erro ao adicionar visualização: o nome já existe</translation>
    </message>
    <message>
        <source>Read view info error</source>
        <translation>Erro ao ler as informações da visualização</translation>
    </message>
    <message>
        <source>Are you sure to restart device:</source>
        <translation>Tem certeza de que deseja reiniciar o dispositivo:</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Aviso</translation>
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
        <source>No tour projects</source>
        <translation>Nenhum projeto de ronda</translation>
    </message>
</context>
<context>
    <name>CRebootDialog</name>
    <message>
        <source>Reboot Device</source>
        <translation>Reiniciar dispositivo</translation>
    </message>
    <message>
        <source>Whether to restart immediately?</source>
        <translation>Reiniciar imediatamente?</translation>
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
    <name>CRecordConfig</name>
    <message>
        <source>Redundancy</source>
        <translation>Redundância</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>RecordLen</source>
        <translation>Duração da gravação</translation>
    </message>
    <message>
        <source>PreRecord</source>
        <translation>Pré-gravação</translation>
    </message>
    <message>
        <source>record length can&apos;t empty</source>
        <translation>A duração da gravação não pode ficar vazia</translation>
    </message>
    <message>
        <source>record length can&apos;t equal zero</source>
        <translation>A duração da gravação não pode ser zero</translation>
    </message>
    <message>
        <source>begin time bigger than or equal to the end time</source>
        <translation>A hora de início é maior ou igual à hora de término</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>Todos os dias</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Detecção</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Sexta-feira</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Segunda-feira</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Quinta-feira</translation>
    </message>
    <message>
        <source>TimeSection%1</source>
        <translation>Período %1</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Terça-feira</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Quarta-feira</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message numerus="yes">
        <source>minute(s)</source>
        <translation>
            <numerusform>minuto</numerusform>
            <numerusform>minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>second(s)</source>
        <translation>
            <numerusform>segundo</numerusform>
            <numerusform>segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CRecordSettings</name>
    <message>
        <source>Storage Setting</source>
        <translation>Configuração de armazenamento</translation>
    </message>
    <message>
        <source>Record Path</source>
        <translation>Caminho da gravação</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Goto</source>
        <translation>Ir</translation>
    </message>
    <message>
        <source>Disk Reserve Space:</source>
        <translation>Espaço reservado em disco:</translation>
    </message>
    <message>
        <source>File Packet Time:</source>
        <translation>Tempo de empacotamento do arquivo:</translation>
    </message>
    <message>
        <source>When the storage space is full</source>
        <translation>Quando o armazenamento estiver cheio</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Parar gravação</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescrever</translation>
    </message>
    <message>
        <source>Record Planing</source>
        <translation>Planejamento de gravação</translation>
    </message>
    <message>
        <source>RePlanEveryday</source>
        <translation>Todos os dias</translation>
    </message>
    <message>
        <source>RePlanMonday</source>
        <translation>Segunda-feira</translation>
    </message>
    <message>
        <source>RePlanTuesday</source>
        <translation>Terça-feira</translation>
    </message>
    <message>
        <source>RePlanWednesday</source>
        <translation>Quarta-feira</translation>
    </message>
    <message>
        <source>RePlanThursday</source>
        <translation>Quinta-feira</translation>
    </message>
    <message>
        <source>RePlanFriday</source>
        <translation>Sexta-feira</translation>
    </message>
    <message>
        <source>RePlanSaturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>RePlanSunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Record Setting</source>
        <translation>Configuração de gravação</translation>
    </message>
    <message>
        <source>Enable Record</source>
        <translation>Habilitar gravação</translation>
    </message>
    <message>
        <source>Time Span:</source>
        <translation>Intervalo:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>até</translation>
    </message>
    <message>
        <source>Copy Plan</source>
        <translation>Copiar plano</translation>
    </message>
    <message>
        <source>Paste Plan</source>
        <translation>Colar plano</translation>
    </message>
    <message>
        <source>Copy To Others</source>
        <translation>Copiar para outros</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Janelas</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Restaurar padrão</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>aviso</translation>
    </message>
    <message>
        <source>the start time is larger than or equal to the end time,please select the right time!</source>
        <translation>A hora de início é maior ou igual à hora de término, selecione o horário correto!</translation>
    </message>
    <message>
        <source>disk %1 was not enough free space, the free space must be more than 5GB</source>
        <translation>O disco %1 não tem espaço livre suficiente; o espaço livre deve ser maior que 5 GB</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Sucesso!</translation>
    </message>
    <message>
        <source>Please select a plan to copy first!</source>
        <translation>Selecione primeiro um plano para copiar!</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Do you want to delete the record plan?</source>
        <translation>Deseja excluir o plano de gravação?</translation>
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
        <source>The disks did not answer; the stored record disks are kept</source>
        <translation>Os discos não responderam; os discos de gravação salvos foram mantidos</translation>
    </message>
    <message>
        <source>Looking for the record disks...</source>
        <translation>Procurando os discos de gravação...</translation>
    </message>
    <message>
        <source>No disk can be recorded on</source>
        <translation>Nenhum disco pode receber gravações</translation>
    </message>
    <message>
        <source>%1 (records into %2)</source>
        <translation>%1 (grava em %2)</translation>
    </message>
    <message>
        <source>The record disks did not answer, nothing was stored</source>
        <translation>Os discos de gravação não responderam, nada foi salvo</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message numerus="yes">
        <source>%1-%n(minutes)</source>
        <translation>
            <numerusform>%1-%n(minuto)</numerusform>
            <numerusform>%1-%n(minutos)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CRemoteChannelCfgPanel</name>
    <message>
        <source>CofigureName</source>
        <translation>Nome da configuração</translation>
    </message>
    <message>
        <source>DeviceType</source>
        <translation>Tipo de dispositivo</translation>
    </message>
    <message>
        <source>Protocal</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>RemoteChannel</source>
        <translation>Canal remoto</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Fluxo</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Fluxo principal</translation>
    </message>
    <message>
        <source>Extern Stream</source>
        <translation>Fluxo extra</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>PassWord</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CRemoteChannelDlg</name>
    <message>
        <source>Remote Channel Config</source>
        <translation>Configuração de canal remoto</translation>
    </message>
    <message>
        <source>CfgName</source>
        <translation>Nome da conf.</translation>
    </message>
    <message>
        <source>DevType</source>
        <translation>Tipo de disp.</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>RemoteChannel</source>
        <translation>Canal remoto</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Fluxo</translation>
    </message>
    <message>
        <source>IPAddress</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>NetConfig</source>
        <translation>Configuração de rede</translation>
    </message>
    <message>
        <source>PortNum</source>
        <translation>Nº da porta</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nome do dispositivo</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Endereço IP</translation>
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
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <source>DVR</source>
        <translation>DVR</translation>
    </message>
    <message>
        <source>HVR</source>
        <translation>HVR</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>MainStream</source>
        <translation>Fluxo principal</translation>
    </message>
    <message>
        <source>ExtStream</source>
        <translation>Fluxo extra</translation>
    </message>
    <message>
        <source>SeriesID</source>
        <translation>ID de série</translation>
    </message>
    <message>
        <source>MACAddress</source>
        <translation>Endereço MAC</translation>
    </message>
    <message>
        <source>Modify Device IP failed!</source>
        <translation>Falha ao modificar o IP do dispositivo!</translation>
    </message>
    <message>
        <source>Modify Device IP Success!</source>
        <translation>IP do dispositivo modificado com sucesso!</translation>
    </message>
</context>
<context>
    <name>CRemoteNetSetDlg</name>
    <message>
        <source>Net Set</source>
        <translation>Configuração de rede</translation>
    </message>
    <message>
        <source>IPAddress</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>NetMask</source>
        <translation>Máscara de rede</translation>
    </message>
    <message>
        <source>DefaultGateWay</source>
        <translation>Gateway padrão</translation>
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
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CResumeDefaultConfig</name>
    <message>
        <source>General Config</source>
        <translation>Configuração geral</translation>
    </message>
    <message>
        <source>Encode Config</source>
        <translation>Configuração de codificação</translation>
    </message>
    <message>
        <source>Record Config</source>
        <translation>Configuração de gravação</translation>
    </message>
    <message>
        <source>Alarm Config</source>
        <translation>Configuração de alarme</translation>
    </message>
    <message>
        <source>Network Config</source>
        <translation>Configuração de rede</translation>
    </message>
    <message>
        <source>Network Service</source>
        <translation>Serviço de rede</translation>
    </message>
    <message>
        <source>Display Config</source>
        <translation>Configuração de exibição</translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation>Gerenciamento de usuários</translation>
    </message>
    <message>
        <source>Common Config</source>
        <translation>Configuração comum</translation>
    </message>
    <message>
        <source>Camera Parameter</source>
        <translation>Parâmetros da câmera</translation>
    </message>
    <message>
        <source>CResumeDefaultConfig</source>
        <translation>Restaurar configuração padrão</translation>
    </message>
    <message>
        <source>Please select the items you want to restore default!</source>
        <translation>Selecione os itens que deseja restaurar para o padrão!</translation>
    </message>
    <message>
        <source>All Default</source>
        <translation>Tudo padrão</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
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
        <source>Prompt</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Restore the chosen settings to their defaults?</source>
        <translation>Restaurar as configurações escolhidas para o padrão?</translation>
    </message>
</context>
<context>
    <name>CShowDimenCode</name>
    <message>
        <source>Device Name</source>
        <translation>Nome do dispositivo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>DimenCode</source>
        <translation>Código QR</translation>
    </message>
</context>
<context>
    <name>CSnapConfig</name>
    <message>
        <source>Pre Snap</source>
        <translation>Pré-captura</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>begin time bigger than or equal to the end time</source>
        <translation>A hora de início é maior ou igual à hora de término</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>Todos os dias</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Detecção</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Sexta-feira</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Segunda-feira</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Quinta-feira</translation>
    </message>
    <message>
        <source>TimeSection%1</source>
        <translation>Período %1</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Terça-feira</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Quarta-feira</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
    <name>CSysBaseConfig</name>
    <message>
        <source>SimpChinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>TradChinese</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>Portugues(Br)</source>
        <translation>Português (Brasil)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Log Saved Time</source>
        <translation>Tempo de retenção do registro</translation>
    </message>
    <message>
        <source>30days</source>
        <translation>30 dias</translation>
    </message>
    <message>
        <source>60days</source>
        <translation>60 dias</translation>
    </message>
    <message>
        <source>90days</source>
        <translation>90 dias</translation>
    </message>
    <message>
        <source>Alarm infomation number</source>
        <translation>Número de informações de alarme</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Fluency Level</source>
        <translation>Nível de fluidez</translation>
    </message>
    <message>
        <source>Most Fluency</source>
        <translation>Mais fluido</translation>
    </message>
    <message>
        <source>More Fluency</source>
        <translation>Bem fluido</translation>
    </message>
    <message>
        <source>Fluency</source>
        <translation>Fluido</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation>Tempo real</translation>
    </message>
    <message>
        <source>More Real Time</source>
        <translation>Mais em tempo real</translation>
    </message>
    <message>
        <source>Most Real Time</source>
        <translation>O mais em tempo real</translation>
    </message>
    <message>
        <source>Auto capture</source>
        <translation>Captura automática</translation>
    </message>
    <message>
        <source>Auto login</source>
        <translation>Login automático</translation>
    </message>
    <message>
        <source>Remember login password</source>
        <translation>Lembrar a senha de login</translation>
    </message>
    <message>
        <source>Auto start application</source>
        <translation>Iniciar o aplicativo automaticamente</translation>
    </message>
    <message>
        <source>Auto Switching between Sub Stream and Main Stream</source>
        <translation>Alternar automaticamente entre fluxo principal e secundário</translation>
    </message>
    <message>
        <source>Resume the last preview status</source>
        <translation>Retomar o último estado de visualização</translation>
    </message>
    <message>
        <source>Auto Synchronised the System Time</source>
        <translation>Sincronizar automaticamente a hora do sistema</translation>
    </message>
    <message>
        <source>Show Start Up Wizard</source>
        <translation>Mostrar o assistente na inicialização</translation>
    </message>
    <message>
        <source>Show Wizard</source>
        <translation>Mostrar assistente</translation>
    </message>
    <message>
        <source>Picture Path</source>
        <translation>Caminho das imagens</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Download Path</source>
        <translation>Caminho de download</translation>
    </message>
    <message>
        <source>Plate Picture Path</source>
        <translation>Caminho das imagens de placas</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Abrir diretório</translation>
    </message>
    <message>
        <source>Download path is too long, please reset the download path</source>
        <translation>O caminho de download é muito longo, redefina-o</translation>
    </message>
    <message>
        <source>Plate path is too long, please reset the plate path</source>
        <translation>O caminho das placas é muito longo, redefina-o</translation>
    </message>
    <message>
        <source>Auto capture time interval must be more than 30 seconds</source>
        <translation>O intervalo da captura automática deve ser maior que 30 segundos</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Sucesso!</translation>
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
    <message numerus="yes">
        <source>second(s)</source>
        <translation>
            <numerusform>segundo</numerusform>
            <numerusform>segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CSystemConfig</name>
    <message>
        <source>TimeZone</source>
        <translation>Fuso horário</translation>
    </message>
    <message>
        <source>System Time</source>
        <translation>Hora do sistema</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>Horário de verão</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>Formato de data</translation>
    </message>
    <message>
        <source>Date Separator</source>
        <translation>Separador de data</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>Formato de hora</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Operation When Disk Full</source>
        <translation>Ação quando o disco estiver cheio</translation>
    </message>
    <message>
        <source>Video Standard</source>
        <translation>Padrão de vídeo</translation>
    </message>
    <message>
        <source>Standby Time</source>
        <translation>Tempo de espera</translation>
    </message>
    <message numerus="yes">
        <source>Minutes</source>
        <translation>
            <numerusform>Minuto</numerusform>
            <numerusform>Minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>YYMMDD</source>
        <translation>AAMMDD</translation>
    </message>
    <message>
        <source>MMDDYY</source>
        <translation>MMDDAA</translation>
    </message>
    <message>
        <source>DDMMYY</source>
        <translation>DDMMAA</translation>
    </message>
    <message>
        <source>24H</source>
        <translation>24H</translation>
    </message>
    <message>
        <source>12H</source>
        <translation>12H</translation>
    </message>
    <message>
        <source>StopRecord</source>
        <translation>Parar gravação</translation>
    </message>
    <message>
        <source>OverWrite</source>
        <translation>Sobrescrever</translation>
    </message>
    <message>
        <source>[UTC-12:00]</source>
        <translation>[UTC-12:00]</translation>
    </message>
    <message>
        <source>[UTC-11:00]</source>
        <translation>[UTC-11:00]</translation>
    </message>
    <message>
        <source>[UTC-10:00]</source>
        <translation>[UTC-10:00]</translation>
    </message>
    <message>
        <source>[UTC-09:00]</source>
        <translation>[UTC-09:00]</translation>
    </message>
    <message>
        <source>[UTC-08:00]</source>
        <translation>[UTC-08:00]</translation>
    </message>
    <message>
        <source>[UTC-07:00]</source>
        <translation>[UTC-07:00]</translation>
    </message>
    <message>
        <source>[UTC-06:00]</source>
        <translation>[UTC-06:00]</translation>
    </message>
    <message>
        <source>[UTC-05:00]</source>
        <translation>[UTC-05:00]</translation>
    </message>
    <message>
        <source>[UTC-04:00]</source>
        <translation>[UTC-04:00]</translation>
    </message>
    <message>
        <source>[UTC-03:30]</source>
        <translation>[UTC-03:30]</translation>
    </message>
    <message>
        <source>[UTC-03:00]</source>
        <translation>[UTC-03:00]</translation>
    </message>
    <message>
        <source>[UTC-02:00]</source>
        <translation>[UTC-02:00]</translation>
    </message>
    <message>
        <source>[UTC-01:00]</source>
        <translation>[UTC-01:00]</translation>
    </message>
    <message>
        <source>[UTC+00:00]</source>
        <translation>[UTC+00:00]</translation>
    </message>
    <message>
        <source>[UTC+01:00]</source>
        <translation>[UTC+01:00]</translation>
    </message>
    <message>
        <source>[UTC+02:00]</source>
        <translation>[UTC+02:00]</translation>
    </message>
    <message>
        <source>[UTC+03:00]</source>
        <translation>[UTC+03:00]</translation>
    </message>
    <message>
        <source>[UTC+03:30]</source>
        <translation>[UTC+03:30]</translation>
    </message>
    <message>
        <source>[UTC+04:00]</source>
        <translation>[UTC+04:00]</translation>
    </message>
    <message>
        <source>[UTC+04:30]</source>
        <translation>[UTC+04:30]</translation>
    </message>
    <message>
        <source>[UTC+05:00]</source>
        <translation>[UTC+05:00]</translation>
    </message>
    <message>
        <source>[UTC+05:30]</source>
        <translation>[UTC+05:30]</translation>
    </message>
    <message>
        <source>[UTC+05:45]</source>
        <translation>[UTC+05:45]</translation>
    </message>
    <message>
        <source>[UTC+06:00]</source>
        <translation>[UTC+06:00]</translation>
    </message>
    <message>
        <source>[UTC+06:30]</source>
        <translation>[UTC+06:30]</translation>
    </message>
    <message>
        <source>[UTC+07:00]</source>
        <translation>[UTC+07:00]</translation>
    </message>
    <message>
        <source>[UTC+08:00]</source>
        <translation>[UTC+08:00]</translation>
    </message>
    <message>
        <source>[UTC+09:00]</source>
        <translation>[UTC+09:00]</translation>
    </message>
    <message>
        <source>[UTC+09:30]</source>
        <translation>[UTC+09:30]</translation>
    </message>
    <message>
        <source>[UTC+10:00]</source>
        <translation>[UTC+10:00]</translation>
    </message>
    <message>
        <source>[UTC+11:00]</source>
        <translation>[UTC+11:00]</translation>
    </message>
    <message>
        <source>[UTC+12:00]</source>
        <translation>[UTC+12:00]</translation>
    </message>
    <message>
        <source>[UTC+13:00]</source>
        <translation>[UTC+13:00]</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>SimpChinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>TradChinese</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonês</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemão</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polonês</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Romeno</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Húngaro</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finlandês</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estoniano</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Farsi</source>
        <translation>Persa</translation>
    </message>
    <message>
        <source>Dansk</source>
        <translation>Dinamarquês</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tailandês</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grego</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamita</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ucraniano</translation>
    </message>
    <message>
        <source>Brazilian</source>
        <translation>Português do Brasil</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebraico</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonésio</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Sueco</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tcheco</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Búlgaro</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Eslovaco</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Holandês</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CSystemConfigWidget</name>
    <message>
        <source>Basic Config</source>
        <translation>Configuração básica</translation>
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
    <name>CSystemVersion</name>
    <message>
        <source>Firmware Version</source>
        <translation>Versão do firmware</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nome do dispositivo</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>Cloud ID</source>
        <translation>ID na nuvem</translation>
    </message>
    <message>
        <source>Build Time</source>
        <translation>Data de compilação</translation>
    </message>
    <message>
        <source>Run Status</source>
        <translation>Estado de execução</translation>
    </message>
    <message>
        <source>Record Channels</source>
        <translation>Canais de gravação</translation>
    </message>
    <message>
        <source>Alarm In Channels</source>
        <translation>Canais de entrada de alarme</translation>
    </message>
    <message>
        <source>Alarm Out Channels</source>
        <translation>Canais de saída de alarme</translation>
    </message>
    <message>
        <source>Nat Status</source>
        <translation>Estado do NAT</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>Versão do hardware</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desabilitado</translation>
    </message>
    <message>
        <source>Detecting DNS</source>
        <translation>Detectando DNS</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
</context>
<context>
    <name>CThessorDeviceSetWidget</name>
    <message>
        <source>Device is not existing.</source>
        <translation>O dispositivo não existe.</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Do you want to add all channel of this device?</source>
        <translation>Deseja adicionar todos os canais deste dispositivo?</translation>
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
    <name>CThessorDiskSetWidget</name>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescrever</translation>
    </message>
    <message>
        <source>Disk Reserve Space:</source>
        <translation>Espaço reservado em disco:</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>File Packet Time:</source>
        <translation>Tempo de empacotamento do arquivo:</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Alarm Record Time</source>
        <translation>Tempo de gravação de alarme</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Disk No.</source>
        <translation>Nº do disco</translation>
    </message>
    <message>
        <source>Total Capacity(GB)</source>
        <translation>Capacidade total (GB)</translation>
    </message>
    <message>
        <source>Used Capacity(GB)</source>
        <translation>Capacidade usada (GB)</translation>
    </message>
    <message>
        <source>Remaining Capacity(GB)</source>
        <translation>Capacidade restante (GB)</translation>
    </message>
    <message>
        <source>Remaining Percentage(%)</source>
        <translation>Porcentagem restante (%)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The space is more than every disk space!Sure to Save?</source>
        <translation>O espaço é maior que o de cada disco! Deseja salvar?</translation>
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
        <source>Record Folder</source>
        <translation>Pasta de gravação</translation>
    </message>
    <message>
        <source>The disks did not answer; the stored record disks are kept</source>
        <translation>Os discos não responderam; os discos de gravação salvos foram mantidos</translation>
    </message>
    <message>
        <source>Looking for the record disks...</source>
        <translation>Procurando os discos de gravação...</translation>
    </message>
    <message>
        <source>No disk can be recorded on</source>
        <translation>Nenhum disco pode receber gravações</translation>
    </message>
    <message>
        <source>The packet time must be more than 10 and less than 60 minutes</source>
        <translation>O tempo de empacotamento deve ser de 10 a 60 minutos</translation>
    </message>
    <message>
        <source>The alarm record delay time must be more than 10 and less than 120 seconds</source>
        <translation>O tempo de gravação de alarme deve ser de 10 a 120 segundos</translation>
    </message>
</context>
<context>
    <name>CThessorPeriodWidget</name>
    <message>
        <source>Record Plan Time</source>
        <translation>Horário do plano de gravação</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Period%1</source>
        <translation>Período %1</translation>
    </message>
    <message>
        <source>Week Day</source>
        <translation>Dia da semana</translation>
    </message>
    <message>
        <source>All Week</source>
        <translation>Semana inteira</translation>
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
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Segunda-feira</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Terça-feira</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Quarta-feira</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Quinta-feira</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Sexta-feira</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
</context>
<context>
    <name>CThessorTimeSetWidget</name>
    <message>
        <source>Record Channel</source>
        <translation>Canal de gravação</translation>
    </message>
    <message>
        <source>Week Plan</source>
        <translation>Plano semanal</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Time config has changed!</source>
        <translation>A configuração de horário foi alterada!</translation>
    </message>
    <message>
        <source>Whether to save?</source>
        <translation>Deseja salvar?</translation>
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
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Save Success</source>
        <translation>Salvo com sucesso</translation>
    </message>
    <message>
        <source>Default Success</source>
        <translation>Padrão restaurado com sucesso</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Segunda-feira</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Terça-feira</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Quarta-feira</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Quinta-feira</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Sexta-feira</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
</context>
<context>
    <name>CThessorVersionWidget</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Thessor</source>
        <translation>Thessor</translation>
    </message>
    <message>
        <source>Max Support Channels</source>
        <translation>Máximo de canais suportados</translation>
    </message>
    <message>
        <source>36</source>
        <translation>36</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
</context>
<context>
    <name>CThessorWidget</name>
    <message>
        <source>Device Set</source>
        <translation>Configuração de dispositivos</translation>
    </message>
    <message>
        <source>Disk Set</source>
        <translation>Configuração de discos</translation>
    </message>
    <message>
        <source>Time Set</source>
        <translation>Configuração de horário</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Record Plan</source>
        <translation>Plano de gravação</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Gravando</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Em execução</translation>
    </message>
    <message>
        <source>is not started</source>
        <translation>não foi iniciado</translation>
    </message>
    <message>
        <source>start</source>
        <translation>iniciar</translation>
    </message>
    <message>
        <source>logging in</source>
        <translation>fazendo login</translation>
    </message>
    <message>
        <source>login failed</source>
        <translation>falha no login</translation>
    </message>
    <message>
        <source>is running</source>
        <translation>está em execução</translation>
    </message>
    <message>
        <source>no power</source>
        <translation>sem permissão</translation>
    </message>
    <message>
        <source>is stopping</source>
        <translation>está parando</translation>
    </message>
    <message>
        <source>has stopped</source>
        <translation>parou</translation>
    </message>
    <message>
        <source>Run status</source>
        <translation>Estado de execução</translation>
    </message>
    <message>
        <source>is starting</source>
        <translation>está iniciando</translation>
    </message>
    <message>
        <source>is recording</source>
        <translation>está gravando</translation>
    </message>
    <message>
        <source>Record function</source>
        <translation>Função de gravação</translation>
    </message>
</context>
<context>
    <name>CTimePanel</name>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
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
    <name>CToolManagerConfig</name>
    <message>
        <source>Resume Default</source>
        <translation>Restaurar padrão</translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation>Gerenciamento de usuários</translation>
    </message>
    <message>
        <source>Other Function</source>
        <translation>Outras funções</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CTourConfigWidget</name>
    <message>
        <source>Config Tour List</source>
        <translation>Configurar lista de rondas</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>please stop tour first</source>
        <translation>Pare a ronda primeiro</translation>
    </message>
</context>
<context>
    <name>CTourNodeWidget</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Permanência</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
</context>
<context>
    <name>CTourProjectConfig</name>
    <message>
        <source>Tour Config</source>
        <translation>Configuração de ronda</translation>
    </message>
    <message>
        <source>Save And Continue</source>
        <translation>Salvar e continuar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>StayTime:</source>
        <translation>Tempo de permanência:</translation>
    </message>
    <message>
        <source>(Seconds)</source>
        <translation>(segundos)</translation>
    </message>
    <message>
        <source>Unbinding Channel</source>
        <translation>Canal não vinculado</translation>
    </message>
    <message>
        <source>Channel has been binded!</source>
        <translation>O canal já está vinculado!</translation>
    </message>
    <message>
        <source>Max Window Num is</source>
        <translation>O número máximo de janelas é</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projeto</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Fluxo secundário</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Fluxo principal</translation>
    </message>
    <message>
        <source>Bind at least one camera !</source>
        <translation>Vincule pelo menos uma câmera!</translation>
    </message>
    <message>
        <source>stay time max more than</source>
        <translation>O tempo de permanência não pode passar de</translation>
    </message>
    <message>
        <source>Tour name already exist !</source>
        <translation>O nome da ronda já existe!</translation>
    </message>
    <message>
        <source>name can&apos;t contains American single quotes!</source>
        <translation>O nome não pode conter aspas simples!</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CTourViewWidget</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>CUserAuthorityWidget</name>
    <message>
        <source>User Rights</source>
        <translation>Direitos do usuário</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>Autoridade</translation>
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
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Reprodução</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>DeviceConfig</source>
        <translation>Configuração do dispositivo</translation>
    </message>
    <message>
        <source>DeviceManger</source>
        <translation>Gerenciador de dispositivos</translation>
    </message>
    <message>
        <source>ClientLog</source>
        <translation>Registro do cliente</translation>
    </message>
    <message>
        <source>AlarmConfig</source>
        <translation>Configuração de alarme</translation>
    </message>
    <message>
        <source>Emap</source>
        <translation>Mapa eletrônico</translation>
    </message>
    <message>
        <source>ClientConfig</source>
        <translation>Configuração do cliente</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravação</translation>
    </message>
</context>
<context>
    <name>CUserInfoWidget</name>
    <message>
        <source>Click to Setup the User Rights.</source>
        <translation>Clique para configurar os direitos do usuário.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Confirm:</source>
        <translation>Confirmar:</translation>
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
        <source>Input username please!</source>
        <translation>Digite o nome de usuário!</translation>
    </message>
    <message>
        <source>Two input password inconsistency!</source>
        <translation>As duas senhas digitadas não coincidem!</translation>
    </message>
    <message>
        <source>user name an not begin with &amp;</source>
        <translation>O nome de usuário não pode começar com &amp;</translation>
    </message>
    <message>
        <source>User name can not contain </source>
        <translation>O nome de usuário não pode conter </translation>
    </message>
    <message>
        <source>the user was exist</source>
        <translation>o usuário já existe</translation>
    </message>
    <message>
        <source>User edit error!</source>
        <translation>Erro ao editar o usuário!</translation>
    </message>
</context>
<context>
    <name>CUserListWidget</name>
    <message>
        <source>User List</source>
        <translation>Lista de usuários</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
</context>
<context>
    <name>CUserManagerAddGroup</name>
    <message>
        <source>GroupName</source>
        <translation>Nome do grupo</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Observação</translation>
    </message>
    <message>
        <source>SelectAll</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Group name can not contain .[ ] %\ can not begin with &amp;, also can not be empty</source>
        <translation>O nome do grupo não pode conter .[ ] %\, não pode começar com &amp; e não pode ficar vazio</translation>
    </message>
    <message>
        <source>Empty Authority</source>
        <translation>Autoridade vazia</translation>
    </message>
    <message>
        <source>Add Group Success!</source>
        <translation>Grupo adicionado com sucesso!</translation>
    </message>
    <message>
        <source>Add Group Failed!</source>
        <translation>Falha ao adicionar o grupo!</translation>
    </message>
    <message>
        <source>Modify Group Success!</source>
        <translation>Grupo modificado com sucesso!</translation>
    </message>
    <message>
        <source>Modify Group Failed!</source>
        <translation>Falha ao modificar o grupo!</translation>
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
        <source>No.</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>Autoridade</translation>
    </message>
</context>
<context>
    <name>CUserManagerAddUser</name>
    <message>
        <source>UserName</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Sharable</source>
        <translation>Compartilhável</translation>
    </message>
    <message>
        <source>User Password</source>
        <translation>Senha do usuário</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Confirmar senha</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Observação</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>SelectAll</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>User name can not contain .[ ] %\ can not begin with &amp;, also can not be empty</source>
        <translation>O nome de usuário não pode conter .[ ] %\, não pode começar com &amp; e não pode ficar vazio</translation>
    </message>
    <message>
        <source>The Password is not the same with the Confirm Password !</source>
        <translation>A senha não coincide com a confirmação!</translation>
    </message>
    <message>
        <source>Empty Authority</source>
        <translation>Autoridade vazia</translation>
    </message>
    <message>
        <source>Add User Success!</source>
        <translation>Usuário adicionado com sucesso!</translation>
    </message>
    <message>
        <source>Add User Failed!</source>
        <translation>Falha ao adicionar o usuário!</translation>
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
        <source>No.</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>Autoridade</translation>
    </message>
</context>
<context>
    <name>CUserManagerConfig</name>
    <message>
        <source>Modify User</source>
        <translation>Modificar usuário</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>Modificar grupo</translation>
    </message>
    <message>
        <source>Modify Password</source>
        <translation>Alterar senha</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Adicionar usuário</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Adicionar grupo</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Excluir usuário</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Excluir grupo</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Delete User Success!</source>
        <translation>Usuário excluído com sucesso!</translation>
    </message>
    <message>
        <source>Delete User Failed!</source>
        <translation>Falha ao excluir o usuário!</translation>
    </message>
    <message>
        <source>The number of users isn&apos;t more than 60 !</source>
        <translation>O número de usuários não pode passar de 60!</translation>
    </message>
    <message>
        <source>Add User Dlg</source>
        <translation>Adicionar usuário</translation>
    </message>
    <message>
        <source>The number of groups isn&apos;t more than 50 !</source>
        <translation>O número de grupos não pode passar de 50!</translation>
    </message>
    <message>
        <source>Add Group Dlg</source>
        <translation>Adicionar grupo</translation>
    </message>
    <message>
        <source>Modify User Dlg</source>
        <translation>Modificar usuário</translation>
    </message>
    <message>
        <source>Modify Group Dlg</source>
        <translation>Modificar grupo</translation>
    </message>
    <message>
        <source>Modify Password Dlg</source>
        <translation>Alterar senha</translation>
    </message>
    <message>
        <source>Delete Group Dlg</source>
        <translation>Excluir grupo</translation>
    </message>
    <message>
        <source>Please Select One User!</source>
        <translation>Selecione um usuário!</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Are you sure to delete this User?</source>
        <translation>Tem certeza de que deseja excluir este usuário?</translation>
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
        <source>Unknown Error!</source>
        <translation>Erro desconhecido!</translation>
    </message>
    <message>
        <source>The User is Existing!</source>
        <translation>O usuário já existe!</translation>
    </message>
    <message>
        <source>This Group is Existing!</source>
        <translation>Este grupo já existe!</translation>
    </message>
    <message>
        <source>The User is not Existing!</source>
        <translation>O usuário não existe!</translation>
    </message>
    <message>
        <source>The Password is Error!</source>
        <translation>Senha incorreta!</translation>
    </message>
    <message>
        <source>The User is Reserved!</source>
        <translation>O usuário é reservado!</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Contas</translation>
    </message>
    <message>
        <source>AlarmConfig</source>
        <translation>Configuração de alarme</translation>
    </message>
    <message>
        <source>AlarmIO</source>
        <translation>E/S de alarme</translation>
    </message>
    <message>
        <source>AutoMaintain</source>
        <translation>Manutenção automática</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>ChannelTitle</source>
        <translation>Títulos de canal</translation>
    </message>
    <message>
        <source>CommConfig</source>
        <translation>Configuração serial</translation>
    </message>
    <message>
        <source>CtrlPanel</source>
        <translation>Painel de controle</translation>
    </message>
    <message>
        <source>DefaultConfig</source>
        <translation>Configuração padrão</translation>
    </message>
    <message>
        <source>DelLog</source>
        <translation>Excluir registro</translation>
    </message>
    <message>
        <source>EncodeConfig</source>
        <translation>Configuração de codificação</translation>
    </message>
    <message>
        <source>GeneralConfig</source>
        <translation>Configuração geral</translation>
    </message>
    <message>
        <source>ModifyLanguage</source>
        <translation>Alterar idioma</translation>
    </message>
    <message>
        <source>ModifyVideoMode</source>
        <translation>Alterar padrão de vídeo</translation>
    </message>
    <message>
        <source>Monitor_01</source>
        <translation>Monitor_01</translation>
    </message>
    <message>
        <source>Monitor_02</source>
        <translation>Monitor_02</translation>
    </message>
    <message>
        <source>Monitor_03</source>
        <translation>Monitor_03</translation>
    </message>
    <message>
        <source>Monitor_04</source>
        <translation>Monitor_04</translation>
    </message>
    <message>
        <source>Monitor_05</source>
        <translation>Monitor_05</translation>
    </message>
    <message>
        <source>Monitor_06</source>
        <translation>Monitor_06</translation>
    </message>
    <message>
        <source>Monitor_07</source>
        <translation>Monitor_07</translation>
    </message>
    <message>
        <source>Monitor_08</source>
        <translation>Monitor_08</translation>
    </message>
    <message>
        <source>Monitor_09</source>
        <translation>Monitor_09</translation>
    </message>
    <message>
        <source>Monitor_10</source>
        <translation>Monitor_10</translation>
    </message>
    <message>
        <source>Monitor_11</source>
        <translation>Monitor_11</translation>
    </message>
    <message>
        <source>Monitor_12</source>
        <translation>Monitor_12</translation>
    </message>
    <message>
        <source>Monitor_13</source>
        <translation>Monitor_13</translation>
    </message>
    <message>
        <source>Monitor_14</source>
        <translation>Monitor_14</translation>
    </message>
    <message>
        <source>Monitor_15</source>
        <translation>Monitor_15</translation>
    </message>
    <message>
        <source>Monitor_16</source>
        <translation>Monitor_16</translation>
    </message>
    <message>
        <source>Monitor_17</source>
        <translation>Monitor_17</translation>
    </message>
    <message>
        <source>Monitor_18</source>
        <translation>Monitor_18</translation>
    </message>
    <message>
        <source>Monitor_19</source>
        <translation>Monitor_19</translation>
    </message>
    <message>
        <source>Monitor_20</source>
        <translation>Monitor_20</translation>
    </message>
    <message>
        <source>Monitor_21</source>
        <translation>Monitor_21</translation>
    </message>
    <message>
        <source>Monitor_22</source>
        <translation>Monitor_22</translation>
    </message>
    <message>
        <source>Monitor_23</source>
        <translation>Monitor_23</translation>
    </message>
    <message>
        <source>Monitor_24</source>
        <translation>Monitor_24</translation>
    </message>
    <message>
        <source>Monitor_25</source>
        <translation>Monitor_25</translation>
    </message>
    <message>
        <source>Monitor_26</source>
        <translation>Monitor_26</translation>
    </message>
    <message>
        <source>Monitor_27</source>
        <translation>Monitor_27</translation>
    </message>
    <message>
        <source>Monitor_28</source>
        <translation>Monitor_28</translation>
    </message>
    <message>
        <source>Monitor_29</source>
        <translation>Monitor_29</translation>
    </message>
    <message>
        <source>Monitor_30</source>
        <translation>Monitor_30</translation>
    </message>
    <message>
        <source>Monitor_31</source>
        <translation>Monitor_31</translation>
    </message>
    <message>
        <source>Monitor_32</source>
        <translation>Monitor_32</translation>
    </message>
    <message>
        <source>NetConfig</source>
        <translation>Configuração de rede</translation>
    </message>
    <message>
        <source>OutputConfig</source>
        <translation>Configuração de saída</translation>
    </message>
    <message>
        <source>PTZControl</source>
        <translation>Controle PTZ</translation>
    </message>
    <message>
        <source>PtzConfig</source>
        <translation>Configuração PTZ</translation>
    </message>
    <message>
        <source>QueryLog</source>
        <translation>Consultar registro</translation>
    </message>
    <message>
        <source>TourConfig</source>
        <translation>Configuração de ronda</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>RecordConfig</source>
        <translation>Configuração de gravação</translation>
    </message>
    <message>
        <source>Replay_01</source>
        <translation>Reprodução_01</translation>
    </message>
    <message>
        <source>Replay_02</source>
        <translation>Reprodução_02</translation>
    </message>
    <message>
        <source>Replay_03</source>
        <translation>Reprodução_03</translation>
    </message>
    <message>
        <source>Replay_04</source>
        <translation>Reprodução_04</translation>
    </message>
    <message>
        <source>Replay_05</source>
        <translation>Reprodução_05</translation>
    </message>
    <message>
        <source>Replay_06</source>
        <translation>Reprodução_06</translation>
    </message>
    <message>
        <source>Replay_07</source>
        <translation>Reprodução_07</translation>
    </message>
    <message>
        <source>Replay_08</source>
        <translation>Reprodução_08</translation>
    </message>
    <message>
        <source>Replay_09</source>
        <translation>Reprodução_09</translation>
    </message>
    <message>
        <source>Replay_10</source>
        <translation>Reprodução_10</translation>
    </message>
    <message>
        <source>Replay_11</source>
        <translation>Reprodução_11</translation>
    </message>
    <message>
        <source>Replay_12</source>
        <translation>Reprodução_12</translation>
    </message>
    <message>
        <source>Replay_13</source>
        <translation>Reprodução_13</translation>
    </message>
    <message>
        <source>Replay_14</source>
        <translation>Reprodução_14</translation>
    </message>
    <message>
        <source>Replay_15</source>
        <translation>Reprodução_15</translation>
    </message>
    <message>
        <source>Replay_16</source>
        <translation>Reprodução_16</translation>
    </message>
    <message>
        <source>Replay_17</source>
        <translation>Reprodução_17</translation>
    </message>
    <message>
        <source>Replay_18</source>
        <translation>Reprodução_18</translation>
    </message>
    <message>
        <source>Replay_19</source>
        <translation>Reprodução_19</translation>
    </message>
    <message>
        <source>Replay_20</source>
        <translation>Reprodução_20</translation>
    </message>
    <message>
        <source>Replay_21</source>
        <translation>Reprodução_21</translation>
    </message>
    <message>
        <source>Replay_22</source>
        <translation>Reprodução_22</translation>
    </message>
    <message>
        <source>Replay_23</source>
        <translation>Reprodução_23</translation>
    </message>
    <message>
        <source>Replay_24</source>
        <translation>Reprodução_24</translation>
    </message>
    <message>
        <source>Replay_25</source>
        <translation>Reprodução_25</translation>
    </message>
    <message>
        <source>Replay_26</source>
        <translation>Reprodução_26</translation>
    </message>
    <message>
        <source>Replay_27</source>
        <translation>Reprodução_27</translation>
    </message>
    <message>
        <source>Replay_28</source>
        <translation>Reprodução_28</translation>
    </message>
    <message>
        <source>Replay_29</source>
        <translation>Reprodução_29</translation>
    </message>
    <message>
        <source>Replay_30</source>
        <translation>Reprodução_30</translation>
    </message>
    <message>
        <source>Replay_31</source>
        <translation>Reprodução_31</translation>
    </message>
    <message>
        <source>Replay_32</source>
        <translation>Reprodução_32</translation>
    </message>
    <message>
        <source>ShutDown</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>StorageManager</source>
        <translation>Gerenciamento de armazenamento</translation>
    </message>
    <message>
        <source>SysInfo</source>
        <translation>Informações do sistema</translation>
    </message>
    <message>
        <source>SysUpgrade</source>
        <translation>Atualização do sistema</translation>
    </message>
    <message>
        <source>Talk_01</source>
        <translation>Conversa_01</translation>
    </message>
    <message>
        <source>VideoConfig</source>
        <translation>Configuração de vídeo</translation>
    </message>
    <message>
        <source>IPCCamera</source>
        <translation>Câmera IPC</translation>
    </message>
    <message>
        <source>DigitalManager</source>
        <translation>Gerenciamento digital</translation>
    </message>
    <message>
        <source>ColorConfig</source>
        <translation>Configuração de cor</translation>
    </message>
    <message>
        <source>TVadjustConfig</source>
        <translation>Ajuste de TV</translation>
    </message>
    <message>
        <source>AlarmOutConfig</source>
        <translation>Configuração de saída de alarme</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Reprodução</translation>
    </message>
    <message>
        <source>ImExport</source>
        <translation>Importar e exportar</translation>
    </message>
</context>
<context>
    <name>CUserManagerDeleteGroup</name>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>GroupName</source>
        <translation>Nome do grupo</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Observação</translation>
    </message>
    <message>
        <source>Delete Group Success!</source>
        <translation>Grupo excluído com sucesso!</translation>
    </message>
    <message>
        <source>It exists Users in this Group!</source>
        <translation>Existem usuários neste grupo!</translation>
    </message>
    <message>
        <source>This Group is not existing!</source>
        <translation>Este grupo não existe!</translation>
    </message>
    <message>
        <source>Delete Group Failed!</source>
        <translation>Falha ao excluir o grupo!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CUserManagerModifyGroup</name>
    <message>
        <source>No.</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>Autoridade</translation>
    </message>
</context>
<context>
    <name>CUserManagerModifyPassword</name>
    <message>
        <source>UserName</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Old Password</source>
        <translation>Senha antiga</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nova senha</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Confirmar senha</translation>
    </message>
    <message>
        <source>The New Password is not the same with the Confirm Password !</source>
        <translation>A nova senha não coincide com a confirmação!</translation>
    </message>
    <message>
        <source>Modify Password Success!</source>
        <translation>Senha alterada com sucesso!</translation>
    </message>
    <message>
        <source>Modify Password Failed!</source>
        <translation>Falha ao alterar a senha!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CUserManagerModifyUser</name>
    <message>
        <source>UserName</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <source>Sharable</source>
        <translation>Compartilhável</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Observação</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>SelectAll</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>User name can not contain .[ ] %\ can not begin with &amp;, also can not be empty</source>
        <translation>O nome de usuário não pode conter .[ ] %\, não pode começar com &amp; e não pode ficar vazio</translation>
    </message>
    <message>
        <source>Empty Authority</source>
        <translation>Autoridade vazia</translation>
    </message>
    <message>
        <source>Modify User Success!</source>
        <translation>Usuário modificado com sucesso!</translation>
    </message>
    <message>
        <source>Modify User Failed!</source>
        <translation>Falha ao modificar o usuário!</translation>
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
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>Autoridade</translation>
    </message>
</context>
<context>
    <name>CVDBlindDetect</name>
    <message>
        <source>Period</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>s</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>Saída de alarme</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>Ronda</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Atraso</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>Ativação PTZ</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>Mostrar mensagem</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Enviar e-mail</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>Gravar registro</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Campainha</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>Relatório por telefone</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Mínima</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Muito alta</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Máxima</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilidade</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>DESLIGADO</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>LIGADO</translation>
    </message>
</context>
<context>
    <name>CVDMotionDetect</name>
    <message>
        <source>Lowest</source>
        <translation>Mínima</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Muito alta</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Máxima</translation>
    </message>
    <message>
        <source>HumanoidDetect</source>
        <translation>Detecção humanoide</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilidade</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Região</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>DESLIGADO</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>LIGADO</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>Saída de alarme</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Campainha</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Atraso</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>Ativação PTZ</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>Relatório por telefone</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Enviar e-mail</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>Mostrar mensagem</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>Ronda</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>Gravar registro</translation>
    </message>
</context>
<context>
    <name>CVDVideoLoss</name>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>DESLIGADO</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>LIGADO</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>Saída de alarme</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Campainha</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Atraso</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>Ativação PTZ</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>Relatório por telefone</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Enviar e-mail</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>Mostrar mensagem</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>Ronda</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>Gravar registro</translation>
    </message>
</context>
<context>
    <name>CVRToolWidget</name>
    <message>
        <source>Ball</source>
        <translation>Esfera</translation>
    </message>
    <message>
        <source>Ball_Hat</source>
        <translation>Esfera com chapéu</translation>
    </message>
    <message>
        <source>Ball_Bowl</source>
        <translation>Esfera em tigela</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cilindro</translation>
    </message>
    <message>
        <source>Cylinders</source>
        <translation>Cilindros</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>Rectangle_2R</source>
        <translation>Retângulo 2R</translation>
    </message>
    <message>
        <source>Grid_4R</source>
        <translation>Grade 4R</translation>
    </message>
    <message>
        <source>Grid_1O_5R</source>
        <translation>Grade 1O+5R</translation>
    </message>
    <message>
        <source>Grid_1L_2R</source>
        <translation>Grade 1L+2R</translation>
    </message>
    <message>
        <source>Grid_3R</source>
        <translation>Grade 3R</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Teto</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Parede</translation>
    </message>
</context>
<context>
    <name>CVToolBtnPanel</name>
    <message>
        <source>Split</source>
        <translation>Divisão</translation>
    </message>
    <message>
        <source>Maximize Window</source>
        <translation>Maximizar janela</translation>
    </message>
    <message>
        <source>Save View</source>
        <translation>Salvar visualização</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>Ronda</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
</context>
<context>
    <name>CVideoDetectConfig</name>
    <message>
        <source>Motion Detect</source>
        <translation>Detecção de movimento</translation>
    </message>
    <message>
        <source>Camera Masking</source>
        <translation>Máscara de câmera</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>Perda de vídeo</translation>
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
    <name>CWeekScheduleGrid</name>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Segunda-feira</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Terça-feira</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Quarta-feira</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Quinta-feira</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Sexta-feira</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>Todos os dias</translation>
    </message>
</context>
<context>
    <name>CWexAreaSelect</name>
    <message>
        <source>Area Selection Setting</source>
        <translation>Configuração de seleção de área</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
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
        <source>UnSelect</source>
        <translation>Não selecionado</translation>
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
    <name>PlaybackSearchDevice</name>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fim</translation>
    </message>
</context>
<context>
    <name>PlaybackSearchLocal</name>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fim</translation>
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
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QSubWidget</name>
    <message>
        <source>VR Tools</source>
        <translation>Ferramentas VR</translation>
    </message>
</context>
<context>
    <name>QTVWallScene</name>
    <message>
        <source>Not Edit Status!</source>
        <translation>Fora do modo de edição!</translation>
    </message>
</context>
<context>
    <name>RecordType</name>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>IOAlarm</source>
        <translation>Alarme IO</translation>
    </message>
    <message>
        <source>MotionAlarm</source>
        <translation>Alarme de movimento</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Programada</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
</context>
<context>
    <name>UserDataBackup</name>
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
</context>
<context>
    <name>cLightControlDialog</name>
    <message>
        <source>Shut down</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Adjust the brightness</source>
        <translation>Ajustar o brilho</translation>
    </message>
</context>
<context>
    <name>cuartconfig</name>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Ímpar</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Bits de dados</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Bits de parada</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Paridade</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Função</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Taxa de transmissão</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Ranging</source>
        <translation>Medição de distância</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparente</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
