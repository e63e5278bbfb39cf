<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
  <context>
    <name>MainForm</name>
    <message>
      <source>Setup</source>
      <comment>MainForm.Caption</comment>
      <translation>Configuración</translation>
    </message>
    <message>
      <source>&amp;Baud Multiplier</source>
      <comment>ClockHighlight.Title</comment>
      <translation>&amp;Multiplicador de velocidad en baudios</translation>
    </message>
    <message>
      <source>&amp;Port Termination</source>
      <comment>TermHighlightA1.Title</comment>
      <translation>Terminación del &amp;puerto</translation>
    </message>
    <message>
      <source>&amp;Port Termination</source>
      <comment>TermHighlightA2.Title</comment>
      <translation>Terminación del &amp;puerto</translation>
    </message>
    <message>
      <source>&amp;Port Termination</source>
      <comment>TermHighlightB1.Title</comment>
      <translation>Terminación del &amp;puerto</translation>
    </message>
    <message>
      <source>&amp;Port Termination</source>
      <comment>TermHighlightB2.Title</comment>
      <translation>Terminación del &amp;puerto</translation>
    </message>
    <message>
      <source>&amp;Port Termination</source>
      <comment>TermHighlightC1.Title</comment>
      <translation>Terminación del &amp;puerto</translation>
    </message>
    <message>
      <source>&amp;Port Termination</source>
      <comment>TermHighlightC2.Title</comment>
      <translation>Terminación del &amp;puerto</translation>
    </message>
    <message>
      <source>&amp;Port Termination</source>
      <comment>TermHighlightD1.Title</comment>
      <translation>Terminación del &amp;puerto</translation>
    </message>
    <message>
      <source>&amp;Port Termination</source>
      <comment>TermHighlightD2.Title</comment>
      <translation>Terminación del &amp;puerto</translation>
    </message>
    <message>
      <source>A crystal oscillator is located on the card. This oscillator permits selection of baud rates up to 115,200. 921,600 (8X UART clock) can be achieved by requesting this option through the factory.</source>
      <comment>ClockPanel.Lines</comment>
      <translation>La tarjeta lleva un oscilador de cristal. Permite elegir velocidades en baudios de hasta 115.200. 921.600 (reloj UART ×8) se consigue pidiendo esta opción a fábrica.</translation>
    </message>
    <message>
      <source>COMx</source>
      <comment>Label14.Caption</comment>
      <translation>COMx</translation>
    </message>
    <message>
      <source>X1</source>
      <comment>ClockBox.Items</comment>
      <translation>X1</translation>
    </message>
    <message>
      <source>X8</source>
      <comment>ClockBox.Items</comment>
      <translation>X8</translation>
    </message>
    <message>
      <source>A transmission line should be terminated at the receiving end in its characteristic impedance. Installing a jumper at the locations labeled LDxO (where x is the port letter) applies a 120 ohm load across the transmit/receive input/output for RS-485 operation. In RS-485 operations where there are multiple terminals, only the RS-485 ports at each end of the network should have terminating impedance as described above.</source>
      <comment>TerminPanel.Lines</comment>
      <translation>Una línea de transmisión debe terminarse en el extremo receptor con su impedancia característica. Colocar un puente (jumper) en las posiciones marcadas LDxO (donde x es la letra del puerto) pone una resistencia de terminación de 120 ohmios en la entrada/salida de transmisión/recepción para el funcionamiento en RS-485. En RS-485 con varios terminales, solo los puertos RS-485 de cada extremo de la red deben tener resistencia de terminación como se describe arriba.</translation>
    </message>
    <message>
      <source>LDxO</source>
      <comment>Label17.Caption</comment>
      <translation>LDxO</translation>
    </message>
    <message>
      <source>LDxI</source>
      <comment>Label18.Caption</comment>
      <translation>LDxI</translation>
    </message>
    <message>
      <source>Terminate Neither</source>
      <comment>LDBox.Items</comment>
      <translation>Sin terminación</translation>
    </message>
    <message>
      <source>Terminate Tx</source>
      <comment>LDBox.Items</comment>
      <translation>Terminación Tx</translation>
    </message>
    <message>
      <source>Terminate Rx</source>
      <comment>LDBox.Items</comment>
      <translation>Terminación Rx</translation>
    </message>
    <message>
      <source>Terminate Both</source>
      <comment>LDBox.Items</comment>
      <translation>Terminación Tx y Rx</translation>
    </message>
    <message>
      <source>&amp;File</source>
      <comment>File1.Caption</comment>
      <translation>&amp;Archivo</translation>
    </message>
    <message>
      <source>&amp;Exit</source>
      <comment>Exit2.Caption</comment>
      <translation>&amp;Salir</translation>
    </message>
    <message>
      <source>&amp;Help</source>
      <comment>Help1.Caption</comment>
      <translation>A&amp;yuda</translation>
    </message>
    <message>
      <source>H&amp;ow to use this program</source>
      <comment>Howtousethisprogram1.Caption</comment>
      <translation>&amp;Cómo usar este programa</translation>
    </message>
    <message>
      <source>&amp;Technical Support</source>
      <comment>TechnicalSupport1.Caption</comment>
      <translation>Asistencia &amp;técnica</translation>
    </message>
    <message>
      <source>between 8 am and 5 pm Pacific Time at (555) 555-0147</source>
      <comment>SetSup.CallHow</comment>
      <translation>entre las 8 y las 17 h, hora del Pacífico, al (555) 555-0147</translation>
    </message>
  </context>
  <context>
    <name>CommandLine</name>
    <message>
      <source>usage: %1 [--help | --version | --sheet FILE.pdf]</source>
      <translation>uso: %1 [--help | --version | --sheet ARCHIVO.pdf]</translation>
    </message>
    <message>
      <source>%1: shows the KORVEL VELUM-4 serial card (four RS-422/RS-485 ports, PCI)
with its jumper blocks marked, and explains each jumper setting. Start it from a
desktop session without options.

  -h, --help              show this text and exit
  -v, --version           show the name and version and exit
  --sheet FILE.pdf        write the bench sheet (every setting with its jumpers,
                          to tick off as you set them) as a PDF file and exit;
                          needs no display

Starting it again while it runs brings the running guide to the front.

Report problems to %2.
</source>
      <translation>%1: muestra la tarjeta serie KORVEL VELUM-4 (cuatro puertos RS-422/RS-485, PCI)
con sus bloques de puentes marcados y explica cada ajuste de puente. Ejecútelo
sin opciones desde una sesión de escritorio.

  -h, --help              mostrar este texto y salir
  -v, --version           mostrar el nombre y la versión y salir
  --sheet ARCHIVO.pdf     escribir la hoja de banco (cada ajuste con sus
                          puentes, para marcar a medida que se ajustan) como
                          PDF y salir; no necesita pantalla

Ejecutarlo de nuevo mientras está abierto trae la guía al frente.

Informe de los problemas a %2.
</translation>
    </message>
    <message>
      <source>--sheet needs the name of the PDF file to write</source>
      <translation>--sheet necesita el nombre del archivo PDF que se va a escribir</translation>
    </message>
    <message>
      <source>unknown argument '%1'</source>
      <translation>argumento desconocido «%1»</translation>
    </message>
  </context>
  <context>
    <name>TMainForm</name>
    <message>
      <source>&amp;About</source>
      <translation>Acerca &amp;de</translation>
    </message>
    <message>
      <source>About %1</source>
      <translation>Acerca de %1</translation>
    </message>
    <message>
      <source>Guides you through the jumper settings of the %1 %2 serial card.</source>
      <translation>Le guía en la configuración de los puentes de la tarjeta serie %1 %2.</translation>
    </message>
    <message>
      <source>Released under the MIT licence.</source>
      <translation>Publicado bajo la licencia MIT.</translation>
    </message>
    <message>
      <source>Made by %1.</source>
      <translation>Fabricado por %1.</translation>
    </message>
    <message>
      <source>%1 settings</source>
      <translation>Ajustes de %1</translation>
    </message>
    <message>
      <source>&amp;Print...</source>
      <translation>&amp;Imprimir...</translation>
    </message>
    <message>
      <source>Export Sheet as P&amp;DF...</source>
      <translation>Exportar la hoja como P&amp;DF...</translation>
    </message>
    <message>
      <source>The sheet cannot be printed: %1</source>
      <translation>No se puede imprimir la hoja: %1</translation>
    </message>
    <message>
      <source>Print</source>
      <translation>Imprimir</translation>
    </message>
    <message>
      <source>Export Sheet as PDF</source>
      <translation>Exportar la hoja como PDF</translation>
    </message>
    <message>
      <source>The sheet cannot be written to %1: %2</source>
      <translation>No se puede escribir la hoja en %1: %2</translation>
    </message>
  </context>
  <context>
    <name>WriteSheetPdf</name>
    <message>
      <source>cannot write the sheet to '%1': %2</source>
      <translation>no se puede escribir la hoja en «%1»: %2</translation>
    </message>
  </context>
  <context>
    <name>TApplication</name>
    <message>
      <source>Setup</source>
      <translation>Configuración</translation>
    </message>
    <message>
      <source>The main window's stored layout</source>
      <translation>El diseño guardado de la ventana principal</translation>
    </message>
    <message>
      <source>Unknown error</source>
      <translation>Error desconocido</translation>
    </message>
    <message>
      <source>%1 cannot be loaded: %2</source>
      <translation>%1 no se puede cargar: %2</translation>
    </message>
  </context>
  <context>
    <name>TBoardHighlight</name>
    <message>
      <source>%1, %2</source>
      <comment>setting, place</comment>
      <translation>%1, %2</translation>
    </message>
    <message>
      <source>Opens the %1 window</source>
      <translation>Abre la ventana %1</translation>
    </message>
  </context>
  <context>
    <name>THighlightType</name>
    <message>
      <source>&amp;Options</source>
      <translation>&amp;Opciones</translation>
    </message>
    <message>
      <source>Blue</source>
      <translation>azul</translation>
    </message>
    <message>
      <source>information on standard and optional features</source>
      <translation>información sobre funciones estándar y opcionales</translation>
    </message>
    <message>
      <source>&amp;Settings</source>
      <translation>Aj&amp;ustes</translation>
    </message>
    <message>
      <source>Yellow</source>
      <translation>amarillo</translation>
    </message>
    <message>
      <source>jumpers and switches to set</source>
      <translation>puentes e interruptores que ajustar</translation>
    </message>
    <message>
      <source>&amp;Calibration</source>
      <translation>&amp;Calibración</translation>
    </message>
    <message>
      <source>Red</source>
      <translation>rojo</translation>
    </message>
    <message>
      <source>calibration, run with the card installed</source>
      <translation>calibración, con la tarjeta instalada</translation>
    </message>
  </context>
  <context>
    <name>TPopupForm</name>
    <message>
      <source>Previous</source>
      <translation>Anterior</translation>
    </message>
    <message>
      <source>Next</source>
      <translation>Siguiente</translation>
    </message>
    <message>
      <source>Done</source>
      <translation>Terminar</translation>
    </message>
    <message>
      <source>About %1</source>
      <translation>Acerca de %1</translation>
    </message>
  </context>
  <context>
    <name>TJumperBase</name>
    <message>
      <source>%1, %2</source>
      <translation>%1, %2</translation>
    </message>
    <message>
      <source>Jumper</source>
      <translation>Puente</translation>
    </message>
    <message>
      <source>%1 jumper</source>
      <translation>Puente %1</translation>
    </message>
    <message>
      <source>no shunt</source>
      <translation>sin puente (shunt)</translation>
    </message>
    <message>
      <source>shunt on left pair</source>
      <translation>puente en el par izquierdo</translation>
    </message>
    <message>
      <source>shunt on right pair</source>
      <translation>puente en el par derecho</translation>
    </message>
    <message>
      <source>shunt on upper pair</source>
      <translation>puente en el par superior</translation>
    </message>
    <message>
      <source>shunt on lower pair</source>
      <translation>puente en el par inferior</translation>
    </message>
    <message>
      <source>closed</source>
      <translation>cerrado</translation>
    </message>
    <message>
      <source>open</source>
      <translation>abierto</translation>
    </message>
  </context>
  <context>
    <name>TBenchSheet</name>
    <message>
      <source>pin 1 on the left</source>
      <translation>pin 1 a la izquierda</translation>
    </message>
    <message>
      <source>pin 1 at the top</source>
      <translation>pin 1 arriba</translation>
    </message>
    <message>
      <source>%1, %2</source>
      <comment>setting, place</comment>
      <translation>%1, %2</translation>
    </message>
    <message>
      <source>Page %1</source>
      <translation>Página %1</translation>
    </message>
    <message>
      <source>Colours of the circles</source>
      <translation>Colores de los círculos</translation>
    </message>
    <message>
      <source>%1 circle: %2 (the %3 menu)</source>
      <translation>Círculo %1: %2 (menú %3)</translation>
    </message>
    <message>
      <source>The jumper drawings</source>
      <translation>Los dibujos de los puentes</translation>
    </message>
    <message>
      <source>Dark red bar: the shunt (the small plug) on the pins it covers. Pins without it are open; a two-pin jumper with it is installed (closed).</source>
      <translation>Barra rojo oscuro: el puente (shunt, la pequeña pieza) sobre los pines que cubre. Los pines sin él están abiertos; un puente de dos pines con él está colocado (cerrado).</translation>
    </message>
    <message>
      <source>1 marks pin 1 of a three-pin jumper, as on the card: the drawing stands upright, so its upper pair is pins 1 and 2, and its lower pair pins 2 and 3, wherever the block lies on the card.</source>
      <translation>1 marca el pin 1 de un puente de tres pines, como en la tarjeta: el dibujo está en vertical, así que su par superior son los pines 1 y 2 y su par inferior los pines 2 y 3, esté donde esté el bloque en la tarjeta.</translation>
    </message>
    <message>
      <source>This card</source>
      <translation>Esta tarjeta</translation>
    </message>
    <message>
      <source>Serial number</source>
      <translation>Número de serie</translation>
    </message>
    <message>
      <source>Date</source>
      <translation>Fecha</translation>
    </message>
    <message>
      <source>Set by</source>
      <translation>Ajustada por</translation>
    </message>
    <message>
      <source>Set each jumper as its table shows and tick the box when it is done.</source>
      <translation>Ajuste cada puente como indica su tabla y marque la casilla cuando esté hecho.</translation>
    </message>
    <message>
      <source>Option</source>
      <translation>Opción</translation>
    </message>
    <message>
      <source>Jumpers</source>
      <translation>Puentes</translation>
    </message>
    <message>
      <source>In the guide</source>
      <translation>En la guía</translation>
    </message>
    <message>
      <source>Done</source>
      <translation>Hecho</translation>
    </message>
    <message>
      <source>Tick the option set on each %1:</source>
      <translation>Marque la opción ajustada en cada %1:</translation>
    </message>
    <message>
      <source>%1 (continued)</source>
      <translation>%1 (continuación)</translation>
    </message>
    <message>
      <source>chosen now</source>
      <translation>elegida ahora</translation>
    </message>
  </context>
  <context>
    <name>TSetupSupporter</name>
    <message>
      <source>Total A/D failure. The card may not be installed, or it may be installed at a different base address.</source>
      <translation>Fallo total del convertidor A/D. Puede que la tarjeta no esté instalada o que esté instalada en otra dirección base.</translation>
    </message>
    <message>
      <source>Total A/D failure</source>
      <translation>Fallo total del convertidor A/D</translation>
    </message>
    <message>
      <source>Channel %1</source>
      <translation>Canal %1</translation>
    </message>
    <message>
      <source>Start</source>
      <translation>Inicio</translation>
    </message>
    <message>
      <source> Series</source>
      <translation> serie</translation>
    </message>
    <message>
      <source>%1 %2%3 Settings Program</source>
      <translation>Programa de ajustes de %1 %2%3</translation>
    </message>
    <message>
      <source>This program will help you configure the option jumpers and settings associated with this product. You should have the product in-hand when first using this program.</source>
      <translation>Este programa le ayuda a configurar los puentes de opciones y los ajustes de este producto. Tenga el producto a mano la primera vez que use este programa.</translation>
    </message>
    <message>
      <source>{\cf1\fs24\b Yellow circles} provide information on configuring jumpers and switches.</source>
      <translation>{\cf1\fs24\b Los círculos amarillos} informan sobre cómo configurar puentes e interruptores.</translation>
    </message>
    <message>
      <source>{\cf2\fs24\b Blue circles} are informational only. They provide information on standard and optional features of the product family.</source>
      <translation>{\cf2\fs24\b Los círculos azules} son solo informativos. Informan sobre las funciones estándar y opcionales de la familia de productos.</translation>
    </message>
    <message>
      <source>{\cf3\fs24\b Red circles} handle calibration and types of configuration that require actually controlling the hardware device. Run this settings program again once the card is installed. Repeat the {\cf1 setup circles} (using the same settings) to configure this program, then perform the {\cf3 calibration circles}.</source>
      <translation>{\cf3\fs24\b Los círculos rojos} tratan la calibración y los ajustes que requieren controlar realmente el dispositivo. Vuelva a ejecutar este programa de ajustes cuando la tarjeta esté instalada. Repita los {\cf1 círculos de ajuste} (con los mismos ajustes) para configurar este programa y luego realice los {\cf3 círculos de calibración}.</translation>
    </message>
    <message>
      <source>Mouse over the highlight circles to see configuration or information popups for {\cf1 setup}, {\cf2 features}, and {\cf3 calibration}. Click a highlight circle to make its popup remain on-screen. You can have all or as many of these popups onscreen at the same time as you desire.</source>
      <translation>Pase el ratón sobre los círculos para ver las ventanas de {\cf1 ajuste}, {\cf2 funciones} y {\cf3 calibración}. Haga clic en un círculo para que su ventana permanezca en pantalla. Puede tener abiertas a la vez todas las ventanas que desee.</translation>
    </message>
    <message>
      <source>{\fs32\b Note:} Make sure to set the jumpers for each option group \emdash  the configuration options for each port are handled identically; this program only shows the setup once, but you need to perform this setup for each group of options on your device.</source>
      <translation>{\fs32\b Nota:} ajuste los puentes de cada grupo de opciones \emdash  las opciones de cada puerto se ajustan igual; este programa muestra el ajuste una sola vez, pero debe hacerlo para cada grupo de opciones de su dispositivo.</translation>
    </message>
    <message>
      <source>To see a list of %1 cards installed, click "%2" under the File menu.</source>
      <translation>Para ver la lista de tarjetas %1 instaladas, pulse "%2" en el menú Archivo.</translation>
    </message>
    <message>
      <source>Display %1 Cards Installed</source>
      <translation>Mostrar las tarjetas %1 instaladas</translation>
    </message>
    <message>
      <source>There are several ways to get technical support. First and fastest is to skim the relevant sections of the manual. However, some questions require personal assistance, and %1 stands ready to provide that help. You can call us %2 for any of your product questions.</source>
      <translation>Hay varias formas de obtener asistencia técnica. La primera y más rápida es revisar las secciones correspondientes del manual. Sin embargo, algunas preguntas requieren ayuda personal, y %1 está preparado para prestarla. Puede llamarnos %2 para cualquier pregunta sobre el producto.</translation>
    </message>
    <message>
      <source>In order to provide the best and fastest support possible, we ask that you be at your computer when you call, and have the %1 product manual and Software Master CD at hand.</source>
      <translation>Para ofrecerle la mejor y más rápida asistencia, le pedimos que esté frente a su ordenador cuando llame y que tenga a mano el manual del producto %1 y el CD Software Master.</translation>
    </message>
    <message>
      <source>%1%2 Settings Program</source>
      <translation>Programa de ajustes de %1%2</translation>
    </message>
    <message>
      <source>No %1 Series Card Found</source>
      <translation>No se encontró ninguna tarjeta de la serie %1</translation>
    </message>
    <message>
      <source>No %1 Found</source>
      <translation>No se encontró %1</translation>
    </message>
    <message>
      <source>Instructions for Settings utility</source>
      <translation>Instrucciones del programa de ajustes</translation>
    </message>
    <message>
      <source>How to use this program</source>
      <translation>Cómo usar este programa</translation>
    </message>
    <message>
      <source>Listing the installed cards failed: %1</source>
      <translation>No se pudieron listar las tarjetas instaladas: %1</translation>
    </message>
    <message>
      <source>unknown error</source>
      <translation>error desconocido</translation>
    </message>
    <message>
      <source>(%1 more card reported by the driver, not listed)</source>
      <translation>(%1 tarjeta más indicada por el controlador, no listada)</translation>
    </message>
    <message>
      <source>(%1 more cards reported by the driver, not listed)</source>
      <translation>(%1 tarjetas más indicadas por el controlador, no listadas)</translation>
    </message>
    <message>
      <source>%1 Cards installed</source>
      <translation>Tarjetas %1 instaladas</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>Cerrar</translation>
    </message>
    <message>
      <source>No Card Found</source>
      <translation>No se encontró ninguna tarjeta</translation>
    </message>
    <message>
      <source>%1 %2%3 card</source>
      <translation>Tarjeta %1 %2%3</translation>
    </message>
    <message>
      <source>Technical Support</source>
      <translation>Asistencia técnica</translation>
    </message>
    <message>
      <source>How to get technical support</source>
      <translation>Cómo obtener asistencia técnica</translation>
    </message>
  </context>
  <context>
    <name>TFileReplacement</name>
    <message>
      <source>it is a symbolic link, which is not followed; only a regular file is replaced</source>
      <translation>es un enlace simbólico, que no se sigue; solo se reemplaza un archivo normal</translation>
    </message>
    <message>
      <source>it is a folder</source>
      <translation>es una carpeta</translation>
    </message>
    <message>
      <source>it is not a regular file</source>
      <translation>no es un archivo normal</translation>
    </message>
    <message>
      <source>its folder takes no new files</source>
      <translation>su carpeta no admite archivos nuevos</translation>
    </message>
    <message>
      <source>cannot make a file in its folder: %1</source>
      <translation>no se puede crear un archivo en su carpeta: %1</translation>
    </message>
    <message>
      <source>written, but its folder could not be synced: %1</source>
      <translation>escrita, pero no se pudo sincronizar su carpeta: %1</translation>
    </message>
  </context>
  <context>
    <name>TSheetPrinter</name>
    <message>
      <source>PDF documents (*.pdf)</source>
      <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
      <source>the PDF could not be started</source>
      <translation>no se pudo empezar el PDF</translation>
    </message>
    <message>
      <source>the PDF could not be finished</source>
      <translation>no se pudo terminar el PDF</translation>
    </message>
    <message>
      <source>Print %1</source>
      <translation>Imprimir %1</translation>
    </message>
  </context>
  <context>
    <name>ProgramIdentity</name>
    <message>
      <source>VELUM-4 Setup Guide</source>
      <comment>DisplayName</comment>
      <translation>Guía de configuración de VELUM-4</translation>
    </message>
    <message>
      <source>KORVEL technical support, between 8 am and 5 pm Pacific Time at (555) 555-0147</source>
      <comment>Support</comment>
      <translation>la asistencia técnica de KORVEL, entre las 8 y las 17 h, hora del Pacífico, al (555) 555-0147</translation>
    </message>
  </context>
</TS>
