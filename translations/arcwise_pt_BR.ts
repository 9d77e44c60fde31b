<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show the windows through the Qt platform plugin &lt;name&gt;, such as xcb, wayland or offscreen.</source>
        <translation>Mostra as janelas pelo plugin de plataforma do Qt &lt;name&gt;, como xcb, wayland ou offscreen.</translation>
    </message>
    <message>
        <source>Lay the windows out from right to left.</source>
        <translation>Dispõe as janelas da direita para a esquerda.</translation>
    </message>
    <message>
        <source>Arcwise, a laboratory for the flight of projectiles under gravity.
Without options it opens its windows on the desktop.</source>
        <translation>Arcwise, um laboratório do voo de projéteis sob a ação da gravidade.
Sem opções, abre suas janelas na área de trabalho.</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Print the program&apos;s name and version and exit.</source>
        <translation>Mostra o nome e a versão do programa e sai.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado “%1”.</translation>
    </message>
    <message>
        <source>there is no display to show the windows on: set DISPLAY for X11 or WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.</source>
        <translation>não há tela onde mostrar as janelas: defina DISPLAY para X11 ou WAYLAND_DISPLAY para Wayland, ou escolha outra plataforma do Qt com QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <source>the display could not be reached to show the windows on: check DISPLAY for X11 or WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.</source>
        <translation>não foi possível acessar a tela onde mostrar as janelas: verifique DISPLAY para X11 ou WAYLAND_DISPLAY para Wayland, ou escolha outra plataforma do Qt com QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <source>Start at a zoom of &lt;percent&gt;, taken to the nearest of 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250 and 300, or with &quot;fit&quot; at the largest that shows both fields whole on the screen. Ctrl+Plus, Ctrl+Minus and Ctrl+0 change the zoom in every window.</source>
        <translation>Inicia com um zoom de &lt;percent&gt;, levado ao mais próximo de 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250 e 300, ou com “fit” no maior que mostra os dois campos inteiros na tela. Ctrl+Mais, Ctrl+Menos e Ctrl+0 mudam o zoom em todas as janelas.</translation>
    </message>
    <message>
        <source>The zoom &apos;%1&apos; is neither a percentage nor &quot;fit&quot;.</source>
        <translation>O zoom “%1” não é uma porcentagem nem “fit”.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written from right to left (Arabic), &quot;LTR&quot; for every other.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Arcwise</source>
        <translation>Arcwise</translation>
    </message>
    <message>
        <source>F10 takes the keyboard to the menu bar; where the browser keeps F10 for itself, press Alt+M. Browser zoom (Ctrl+Plus) makes the laboratory larger.</source>
        <translation>F10 leva o teclado à barra de menus; onde o navegador reserva F10 para si, pressione Alt+M. O zoom do navegador (Ctrl+Mais) aumenta o laboratório.</translation>
    </message>
    <message>
        <source>With a screen reader, keep its focus (forms) mode on in the laboratory: Tab and Shift+Tab move between the controls, the arrow keys choose among options and step along the plot&apos;s dots, P plays the flight and M turns its sound off or on.</source>
        <translation>Com um leitor de tela, mantenha o modo de foco (formulários) dele ativado no laboratório: Tab e Shift+Tab passam de um controle a outro, as setas escolhem entre as opções e percorrem os pontos do gráfico, P toca o voo e M desliga ou liga o som dele.</translation>
    </message>
    <message>
        <source>Loading Arcwise…</source>
        <translation>Carregando o Arcwise…</translation>
    </message>
    <message>
        <source>Loaded: %1 %</source>
        <translation>Carregado: %1 %</translation>
    </message>
    <message>
        <source>Starting Arcwise…</source>
        <translation>Iniciando o Arcwise…</translation>
    </message>
    <message>
        <source>This browser cannot run Arcwise</source>
        <translation>Este navegador não consegue executar o Arcwise</translation>
    </message>
    <message>
        <source>Arcwise in the browser needs WebAssembly and WebGL. Please use a recent Chrome, Edge, Firefox or Safari with hardware acceleration allowed, or install the desktop program for Linux or Windows.</source>
        <translation>O Arcwise no navegador precisa de WebAssembly e WebGL. Use um Chrome, Edge, Firefox ou Safari recente com a aceleração de hardware permitida, ou instale o programa de desktop para Linux ou Windows.</translation>
    </message>
    <message>
        <source>Arcwise stopped</source>
        <translation>O Arcwise parou</translation>
    </message>
    <message>
        <source>The program stopped: %1</source>
        <translation>O programa parou: %1</translation>
    </message>
    <message>
        <source>Arcwise has ended</source>
        <translation>O Arcwise foi encerrado</translation>
    </message>
    <message>
        <source>Start Arcwise again</source>
        <translation>Iniciar o Arcwise novamente</translation>
    </message>
</context>
<context>
    <name>field1::frmField</name>
    <message>
        <source>Start/Plot</source>
        <translation>Traçar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation>Novos dados</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Cálculos</translation>
    </message>
    <message>
        <source>Time(sec)</source>
        <translation>Tempo(s)</translation>
    </message>
    <message>
        <source>Y Magnifier</source>
        <translation>Ampliação Y</translation>
    </message>
    <message>
        <source>Velocity(m/sec)</source>
        <translation>Velocidade(m/s)</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>Escala vertical</translation>
    </message>
    <message>
        <source>Floor Adjust</source>
        <translation>Chão</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>Escala horiz.</translation>
    </message>
    <message>
        <source>Motion Types</source>
        <translation>Tipos de movimento</translation>
    </message>
    <message>
        <source>Vertical Only</source>
        <translation>Só vertical</translation>
    </message>
    <message>
        <source>Horizontal Only</source>
        <translation>Só horizontal</translation>
    </message>
    <message>
        <source>Horizontal and Vertical</source>
        <translation>Horizontal e vertical</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nada</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>H-Dist.(m)</source>
        <translation>Dist. H(m)</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Cálculo</translation>
    </message>
    <message>
        <source>V-Dist.(m)</source>
        <translation>Queda(m)</translation>
    </message>
    <message>
        <source>Horizontal distance line</source>
        <translation>Linha da distância horizontal</translation>
    </message>
    <message>
        <source>Vertical distance line</source>
        <translation>Linha da distância vertical</translation>
    </message>
    <message>
        <source>Floor line</source>
        <translation>Linha do chão</translation>
    </message>
    <message>
        <source>Field1</source>
        <translation>Campo 1</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>Equações do movimento</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Exercícios</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>nenhum cálculo</translation>
    </message>
    <message>
        <source>%1 metres across, %2 metres down</source>
        <extracomment>The answers for one time: the horizontal, then the vertical distance in metres.</extracomment>
        <translation>%1 metros na horizontal, %2 metros para baixo</translation>
    </message>
    <message>
        <source>1 second</source>
        <extracomment>The dot of the first second, named by its time.</extracomment>
        <translation>1 segundo</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>A dot of the plot, named by its time.</extracomment>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>field2::Trajectory</name>
    <message>
        <source>t=</source>
        <extracomment>The symbol of the time and its equals sign, before a time in seconds on the plot.</extracomment>
        <translation>t=</translation>
    </message>
</context>
<context>
    <name>field2::frmField2</name>
    <message>
        <source>Start/Plot</source>
        <translation>Traçar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation>Novos dados</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Cálculo</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>Escala horiz.</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>Escala vertical</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>Rótulos</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nada</translation>
    </message>
    <message>
        <source>Interval Only</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Time Only</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Time/Interval</source>
        <translation>Tempo/interv.</translation>
    </message>
    <message>
        <source>Motion Types</source>
        <translation>Tipos de movimento</translation>
    </message>
    <message>
        <source>Vertical Only</source>
        <translation>Só vertical</translation>
    </message>
    <message>
        <source>Horizontal and Vertical</source>
        <translation>Horizontal e vertical</translation>
    </message>
    <message>
        <source>Horizontal Only</source>
        <translation>Só horizontal</translation>
    </message>
    <message>
        <source>H-Dist.(m)</source>
        <translation>Dist. H(m)</translation>
    </message>
    <message>
        <source>V-Dist.(m)</source>
        <translation>Altura(m)</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Angle(degrees)</source>
        <translation>Ângulo(graus)</translation>
    </message>
    <message>
        <source>Velocity(m/s)</source>
        <translation>Velocidade(m/s)</translation>
    </message>
    <message>
        <source>Time Intervals</source>
        <translation>Intervalos</translation>
    </message>
    <message>
        <source>Time Int.(sec)</source>
        <translation>Passo Δt(s)</translation>
    </message>
    <message>
        <source>Magnifiers</source>
        <translation>Ampliações</translation>
    </message>
    <message>
        <source>H-Direction</source>
        <translation>Direção H</translation>
    </message>
    <message>
        <source>V-Direction</source>
        <translation>Direção V</translation>
    </message>
    <message>
        <source>Horizontal crosshair position</source>
        <translation>Posição horizontal da cruz</translation>
    </message>
    <message>
        <source>Vertical crosshair position</source>
        <translation>Posição vertical da cruz</translation>
    </message>
    <message>
        <source>Field2</source>
        <translation>Campo 2</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>Equações do movimento</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Exercícios</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>interval %1, %2 seconds</source>
        <extracomment>A dot of the plot, named by its interval number and its time.</extracomment>
        <translation>intervalo %1, %2 segundos</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>nenhum cálculo</translation>
    </message>
    <message>
        <source>%1 metres across, %2 metres up</source>
        <extracomment>The answers for one interval: the horizontal distance, then the height, in metres.</extracomment>
        <translation>%1 metros na horizontal, %2 metros de altura</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp2</name>
    <message>
        <source>1. Field 1 represents a projectile fired in the horizontal position from the top of an elevation. Its motion in the horizontal direction is determined only by its horizontal velocity. Its  motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation>1. O Campo 1 representa um lançamento horizontal: um projétil é lançado horizontalmente do alto de uma elevação. Seu movimento na direção horizontal é determinado apenas por sua velocidade horizontal. Seu movimento na direção vertical é determinado pela lei da gravidade. A combinação desses dois movimentos produz sua trajetória.</translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation>2. As linhas vermelhas horizontal e vertical são movidas pelas duas barras de rolagem, e a posição do projétil é exibida. Você pode verificar a precisão da sua medida clicando no botão “Cálculos”.</translation>
    </message>
    <message>
        <source>3.The Start/Plot button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation>3. O botão “Traçar” exibe as posições do projétil. Você pode traçar apenas o movimento horizontal, apenas o vertical ou a combinação dos movimentos horizontal e vertical.</translation>
    </message>
    <message>
        <source>4. If the plot is erased while you are moving the red lines, it can be re-plotted using the Plot button. </source>
        <translation>4. Se o traçado for apagado enquanto você move as linhas vermelhas, ele pode ser traçado de novo com o botão “Traçar”.</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the instructional sample.</source>
        <translation>5. Use o botão “Limpar” para apagar o traçado antes do próximo. Use o botão “Restaurar” para voltar aos valores originais do exemplo.</translation>
    </message>
    <message>
        <source>6. To determine the exact  position Answer, use the interval option and plot the projectile. Enter the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation>6. Para determinar a posição exata, escolha a opção “Tempo” e trace o projétil. Digite o segundo desejado na caixa “Intervalo” e clique em “Cálculos” para ver os resultados.</translation>
    </message>
    <message>
        <source>7. The floor position (black line) can be adjusted using the far right slide.</source>
        <translation>7. A posição do chão (linha preta) é ajustada com a barra de rolagem da extrema direita.</translation>
    </message>
    <message>
        <source>Help 2 - Field 1 Information</source>
        <translation>Ajuda 2 - Informações do Campo 1</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp4</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 1. This will give you a new projectile</source>
        <translation>1. Quando dominar o uso das várias ferramentas do Campo 1, clique em “Novos dados”. Você receberá um novo projétil.</translation>
    </message>
    <message>
        <source>2. Adjust the time and Y-Magnifier so that the trajectory fills the whole field. Raise or lower the floor so that the last position of the projectile shows the projectile resting on the floor.</source>
        <translation>2. Ajuste o tempo e a ampliação Y (decimais com ponto) para que a trajetória ocupe todo o campo. Suba ou desça o chão para que a última posição mostre o projétil pousado no chão.</translation>
    </message>
    <message>
        <source>3. Select one picture of the motion. Move the horizontal and vertical Red lines until they intersect the picture at the center.</source>
        <translation>3. Escolha uma imagem do movimento. Mova as linhas vermelhas horizontal e vertical até que se cruzem no centro dela.</translation>
    </message>
    <message>
        <source>4. Determine the time interval and put that value in the Time Interval box.</source>
        <translation>4. Determine o tempo e digite esse valor na caixa “Intervalo”.</translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation>5. Clique em “Cálculos” para ver a posição exata do projétil no tempo escolhido.</translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation>Ajuda: exercícios</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp5</name>
    <message>
        <source>1. Field 2 represents a projectile fired at an angle. Its motion in the horizontal direction is determined only by its horizontal velocity. Its motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation>1. O Campo 2 representa um lançamento oblíquo: um projétil é lançado com um ângulo. Seu movimento na direção horizontal é determinado apenas por sua velocidade horizontal. Seu movimento na direção vertical é determinado pela lei da gravidade. A combinação desses dois movimentos produz sua trajetória.</translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation>2. As linhas vermelhas horizontal e vertical são movidas pelas duas barras de rolagem, e a posição do projétil é exibida. Você pode verificar a precisão da sua medida clicando no botão “Cálculo”.</translation>
    </message>
    <message>
        <source>3.The Start/Plot  button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation>3. O botão “Traçar” exibe as posições do projétil. Você pode traçar apenas o movimento horizontal, apenas o vertical ou a combinação dos movimentos horizontal e vertical.</translation>
    </message>
    <message>
        <source>4. If the graph is erased while you are moving the red lines, it can be re-plotted using the Start/Plot button. </source>
        <translation>4. Se o gráfico for apagado enquanto você move as linhas vermelhas, ele pode ser traçado de novo com o botão “Traçar”.</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the sample.</source>
        <translation>5. Use o botão “Limpar” para apagar o traçado antes do próximo. Use o botão “Restaurar” para voltar aos valores originais do exemplo.</translation>
    </message>
    <message>
        <source>6. To determine the exact  position values, use the interval option and plot the projectile. Enter  the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation>6. Para determinar os valores exatos da posição, escolha um rótulo com intervalo e trace o projétil. Digite o intervalo na caixa “Intervalo” e clique em “Cálculo” para ver os resultados.</translation>
    </message>
    <message>
        <source>7. The horizontal and vertical amplifiers can be used to adjust the position of the trajectory on the screen. </source>
        <translation>7. As ampliações horizontal e vertical (decimais com ponto, p. ex. 0.5) ajustam a posição da trajetória na tela.</translation>
    </message>
    <message>
        <source>Help5 - Field 2 Information</source>
        <translation>Ajuda 5 - Informações do Campo 2</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp6</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 2. This will give you a new projectile</source>
        <translation>1. Quando dominar o uso das várias ferramentas do Campo 2, clique em “Novos dados”. Você receberá um novo projétil.</translation>
    </message>
    <message>
        <source>2. Adjust the time  intervals and XY-Magnifier so that the trajectory fills the whole field. </source>
        <translation>2. Ajuste os intervalos de tempo e as ampliações para que a trajetória ocupe todo o campo.</translation>
    </message>
    <message>
        <source>3.Select a picture of the trajectory. Move the horizontal and vertical Red lines until they intersect the picture at the center</source>
        <translation>3. Escolha uma imagem da trajetória. Mova as linhas vermelhas horizontal e vertical até que se cruzem no centro dela.</translation>
    </message>
    <message>
        <source>4. Determine the time interval and enter that value in the Time Interval box.</source>
        <translation>4. Determine o intervalo de tempo e digite esse valor na caixa “Intervalo”.</translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation>5. Clique em “Cálculo” para ver a posição exata do projétil no intervalo de tempo escolhido.</translation>
    </message>
    <message>
        <source>Note: You may have to use decimal values such as 0.15 or 0.2 for the XY Magnifiers when the velocity values are very large.</source>
        <translation>Observação: com velocidades muito grandes, as ampliações podem precisar de valores decimais como 0.15 ou 0.2 (com ponto).</translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation>Ajuda: exercícios</translation>
    </message>
</context>
<context>
    <name>instructions::frmInstruction</name>
    <message>
        <source>Exit</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>instructions::frmTheory1</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation>1. A posição horizontal do projétil é determinada pela velocidade horizontal. A equação do movimento é:</translation>
    </message>
    <message>
        <source>x = vt</source>
        <translation>x = vt</translation>
    </message>
    <message>
        <source>x = the horizontal distance</source>
        <translation>x = distância horizontal</translation>
    </message>
    <message>
        <source>v = the horizontal velocity</source>
        <translation>v = velocidade horizontal</translation>
    </message>
    <message>
        <source>t = time</source>
        <translation>t = tempo</translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined soley by the force of gravity. The equation of motion is:</source>
        <translation>2. A posição vertical do projétil é determinada pela velocidade vertical. Esta, por sua vez, é determinada apenas pela força da gravidade. A equação do movimento é:</translation>
    </message>
    <message>
        <source>y = 1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>y = 1/2 gt</translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation>y = distância vertical</translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>g = 9.8 m/sec</translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation>3. A combinação desses dois movimentos produz a equação da trajetória, que é uma parábola.</translation>
    </message>
    <message>
        <source>Projectile Euqations</source>
        <translation>Equações do movimento</translation>
    </message>
</context>
<context>
    <name>instructions::frmthe2</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation>1. A posição horizontal do projétil é determinada pela velocidade horizontal. A equação do movimento é:</translation>
    </message>
    <message>
        <source>x = (vcosA)t</source>
        <translation>x = (vcosA)t</translation>
    </message>
    <message>
        <source>x = the horizontal distance</source>
        <translation>x = distância horizontal</translation>
    </message>
    <message>
        <source>v = the velocity  at which the projectile is fired</source>
        <translation>v = velocidade de lançamento do projétil</translation>
    </message>
    <message>
        <source>vcosA = the horizontal velocity</source>
        <translation>vcosA = velocidade horizontal</translation>
    </message>
    <message>
        <source>A = the initial angle of elevation of the projectile</source>
        <translation>A = ângulo de elevação inicial do projétil</translation>
    </message>
    <message>
        <source>t = time</source>
        <translation>t = tempo</translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined  by the initial vertical velocity and force of gravity. The equation of motion is:</source>
        <translation>2. A posição vertical do projétil é determinada pela velocidade vertical. Esta, por sua vez, é determinada pela velocidade vertical inicial e pela força da gravidade. A equação do movimento é:</translation>
    </message>
    <message>
        <source>y = (vsinA)t -1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>y = (vsenA)t -1/2 gt</translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation>y = distância vertical</translation>
    </message>
    <message>
        <source>vsinA = the initial vertical  velocity</source>
        <translation>vsenA = velocidade vertical inicial</translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>g = 9.8 m/sec</translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation>3. A combinação desses dois movimentos produz a equação da trajetória, que é uma parábola.</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>Equações do movimento</translation>
    </message>
</context>
<context>
    <name>lab::PlotMenu</name>
    <message>
        <source>Copy Picture</source>
        <translation>Copiar imagem</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>Salvar imagem…</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>Copiar tabela</translation>
    </message>
    <message>
        <source>Save Table…</source>
        <translation>Salvar tabela…</translation>
    </message>
    <message>
        <source>Nothing is plotted, so there is no table yet.</source>
        <translation>Nada foi traçado, então ainda não há tabela.</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Segundo</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Tempo (s)</translation>
    </message>
    <message>
        <source>Horizontal distance (m)</source>
        <translation>Distância horizontal (m)</translation>
    </message>
    <message>
        <source>Vertical distance (m)</source>
        <translation>Distância vertical (m)</translation>
    </message>
    <message>
        <source>Picture saved as %1</source>
        <translation>Imagem salva como %1</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>Não foi possível salvar %1</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>Imagem copiada</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>PNG image at twice the size, for print (*.png)</source>
        <translation>Imagem PNG no dobro do tamanho, para impressão (*.png)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tabela CSV (*.csv)</translation>
    </message>
    <message numerus="yes">
        <source>Table of %n dots copied</source>
        <translation>
            <numerusform>Tabela de %n ponto copiada</numerusform>
            <numerusform>Tabela de %n pontos copiada</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Table of %n dots saved as %1</source>
        <translation>
            <numerusform>Tabela de %n ponto salva como %1</numerusform>
            <numerusform>Tabela de %n pontos salva como %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lab::PlotRecord</name>
    <message>
        <source>plot cleared</source>
        <translation>traçado apagado</translation>
    </message>
    <message>
        <source>nothing plotted</source>
        <translation>nada traçado</translation>
    </message>
    <message>
        <source>1 dot, at %1 seconds</source>
        <translation>1 ponto, aos %1 segundos</translation>
    </message>
    <message>
        <source>on the dot at %1</source>
        <translation>sobre o ponto de %1</translation>
    </message>
    <message>
        <source>on the dots at %1</source>
        <translation>sobre os pontos de %1</translation>
    </message>
    <message>
        <source>1 dot, at 1 second</source>
        <translation>1 ponto, a 1 segundo</translation>
    </message>
    <message numerus="yes">
        <source>%n dots, %1 to %2 seconds</source>
        <extracomment>The count of dots has the language&apos;s plural forms; the times may have decimals.</extracomment>
        <translation>
            <numerusform>%n ponto, de %1 a %2 segundos</numerusform>
            <numerusform>%n pontos, de %1 a %2 segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the right edge</source>
        <extracomment>How many of the dots lie beyond the edge.</extracomment>
        <translation>
            <numerusform>%n além da borda direita</numerusform>
            <numerusform>%n além da borda direita</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the bottom edge</source>
        <translation>
            <numerusform>%n além da borda inferior</numerusform>
            <numerusform>%n além da borda inferior</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the left edge</source>
        <translation>
            <numerusform>%n além da borda esquerda</numerusform>
            <numerusform>%n além da borda esquerda</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the top edge</source>
        <translation>
            <numerusform>%n além da borda superior</numerusform>
            <numerusform>%n além da borda superior</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lab::PlotStop</name>
    <message>
        <source>Plot</source>
        <translation>Traçado</translation>
    </message>
</context>
<context>
    <name>lab::Program</name>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1, %2 and %3 are the major, minor and revision numbers.</extracomment>
        <translation>Versão %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>lab::Sound</name>
    <message>
        <source>sound on</source>
        <translation>som ligado</translation>
    </message>
    <message>
        <source>sound off</source>
        <translation>som desligado</translation>
    </message>
</context>
<context>
    <name>shell::MDIForm1</name>
    <message>
        <source>MDIForm1</source>
        <extracomment>The main window&apos;s own name, in its title bar.</extracomment>
        <translation>MDIForm1</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Field 1</source>
        <translation>Campo 1</translation>
    </message>
    <message>
        <source>Field 2</source>
        <translation>Campo 2</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>shell::SysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>As informações do sistema não estão disponíveis no momento</translation>
    </message>
</context>
<context>
    <name>shell::frmAbout</name>
    <message>
        <source>This program may be copied freely for teaching, but not sold.</source>
        <translation>Este programa pode ser copiado livremente para o ensino, mas não vendido.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info. do &amp;sistema...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Sobre o %1</translation>
    </message>
</context>
<context>
    <name>shell::frmWelcome</name>
    <message>
        <source>Welcome</source>
        <translation>Boas-vindas</translation>
    </message>
</context>
<context>
    <name>shell::frmhelp</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>Ajuda 1 -- Informações gerais</translation>
    </message>
    <message>
        <source>2. Select either the Demonstration or the Practice session.</source>
        <translation>2. Escolha a demonstração ou a sessão de prática.</translation>
    </message>
    <message>
        <source>3. Other software is available at:  </source>
        <translation>3. Outros programas em:</translation>
    </message>
    <message>
        <source>4. This program was designed by Pellmore</source>
        <translation>4. Este programa foi projetado pela Pellmore</translation>
    </message>
    <message>
        <source>5. Direct all questions to:</source>
        <translation>5. Envie suas perguntas para:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Fechar</translation>
    </message>
</context>
</TS>
