<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
  <context>
    <name>MainForm</name>
    <message>
      <source>Setup</source>
      <comment>MainForm.Caption</comment>
      <translation>设置</translation>
    </message>
    <message>
      <source>&amp;Baud Multiplier</source>
      <comment>ClockHighlight.Title</comment>
      <translation>波特率倍频(&amp;B)</translation>
    </message>
    <message>
      <source>&amp;Port Termination</source>
      <comment>TermHighlightA1.Title</comment>
      <translation>端口终端(&amp;P)</translation>
    </message>
    <message>
      <source>&amp;Port Termination</source>
      <comment>TermHighlightA2.Title</comment>
      <translation>端口终端(&amp;P)</translation>
    </message>
    <message>
      <source>&amp;Port Termination</source>
      <comment>TermHighlightB1.Title</comment>
      <translation>端口终端(&amp;P)</translation>
    </message>
    <message>
      <source>&amp;Port Termination</source>
      <comment>TermHighlightB2.Title</comment>
      <translation>端口终端(&amp;P)</translation>
    </message>
    <message>
      <source>&amp;Port Termination</source>
      <comment>TermHighlightC1.Title</comment>
      <translation>端口终端(&amp;P)</translation>
    </message>
    <message>
      <source>&amp;Port Termination</source>
      <comment>TermHighlightC2.Title</comment>
      <translation>端口终端(&amp;P)</translation>
    </message>
    <message>
      <source>&amp;Port Termination</source>
      <comment>TermHighlightD1.Title</comment>
      <translation>端口终端(&amp;P)</translation>
    </message>
    <message>
      <source>&amp;Port Termination</source>
      <comment>TermHighlightD2.Title</comment>
      <translation>端口终端(&amp;P)</translation>
    </message>
    <message>
      <source>A crystal oscillator is located on the card. This oscillator permits selection of baud rates up to 115,200. 921,600 (8X UART clock) can be achieved by requesting this option through the factory.</source>
      <comment>ClockPanel.Lines</comment>
      <translation>卡上装有一个晶体振荡器。该振荡器允许选择最高 115,200 的波特率。向工厂订购此选项后可达到 921,600（8 倍 UART 时钟）。</translation>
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
      <translation>传输线应在接收端以其特性阻抗进行终端匹配。在标有 LDxO（x 为端口字母）的位置安装跳线，会在 RS-485 工作时于发送/接收输入/输出之间接入 120 欧姆的终端电阻。在有多个终端设备的 RS-485 网络中，只有网络两端的 RS-485 端口才应按上述方式接入终端电阻。</translation>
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
      <translation>均不终端</translation>
    </message>
    <message>
      <source>Terminate Tx</source>
      <comment>LDBox.Items</comment>
      <translation>终端 Tx</translation>
    </message>
    <message>
      <source>Terminate Rx</source>
      <comment>LDBox.Items</comment>
      <translation>终端 Rx</translation>
    </message>
    <message>
      <source>Terminate Both</source>
      <comment>LDBox.Items</comment>
      <translation>两者均终端</translation>
    </message>
    <message>
      <source>&amp;File</source>
      <comment>File1.Caption</comment>
      <translation>文件(&amp;F)</translation>
    </message>
    <message>
      <source>&amp;Exit</source>
      <comment>Exit2.Caption</comment>
      <translation>退出(&amp;X)</translation>
    </message>
    <message>
      <source>&amp;Help</source>
      <comment>Help1.Caption</comment>
      <translation>帮助(&amp;H)</translation>
    </message>
    <message>
      <source>H&amp;ow to use this program</source>
      <comment>Howtousethisprogram1.Caption</comment>
      <translation>如何使用本程序(&amp;O)</translation>
    </message>
    <message>
      <source>&amp;Technical Support</source>
      <comment>TechnicalSupport1.Caption</comment>
      <translation>技术支持(&amp;T)</translation>
    </message>
    <message>
      <source>between 8 am and 5 pm Pacific Time at (555) 555-0147</source>
      <comment>SetSup.CallHow</comment>
      <translation>于太平洋时间上午 8 点至下午 5 点拨打 (555) 555-0147</translation>
    </message>
  </context>
  <context>
    <name>CommandLine</name>
    <message>
      <source>usage: %1 [--help | --version | --sheet FILE.pdf]</source>
      <translation>用法：%1 [--help | --version | --sheet FILE.pdf]</translation>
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
      <translation>%1：显示 KORVEL VELUM-4 串口卡（四个 RS-422/RS-485 端口，PCI），
标出其跳线座，并说明每项跳线设置。请在桌面会话中不带选项启动。

  -h, --help              显示本说明并退出
  -v, --version           显示名称和版本并退出
  --sheet FILE.pdf        将工作单（每项设置及其跳线，设置时逐项勾选）
                          写入 PDF 文件并退出；不需要显示器

在运行时再次启动会将正在运行的向导带到前台。

请将问题报告给 %2。
</translation>
    </message>
    <message>
      <source>--sheet needs the name of the PDF file to write</source>
      <translation>--sheet 需要要写入的 PDF 文件名</translation>
    </message>
    <message>
      <source>unknown argument '%1'</source>
      <translation>未知参数“%1”</translation>
    </message>
  </context>
  <context>
    <name>TMainForm</name>
    <message>
      <source>&amp;About</source>
      <translation>关于(&amp;A)</translation>
    </message>
    <message>
      <source>About %1</source>
      <translation>关于 %1</translation>
    </message>
    <message>
      <source>Guides you through the jumper settings of the %1 %2 serial card.</source>
      <translation>引导您完成 %1 %2 串口卡的跳线设置。</translation>
    </message>
    <message>
      <source>Released under the MIT licence.</source>
      <translation>以 MIT 许可证发布。</translation>
    </message>
    <message>
      <source>Made by %1.</source>
      <translation>制造商：%1。</translation>
    </message>
    <message>
      <source>%1 settings</source>
      <translation>%1 设置</translation>
    </message>
    <message>
      <source>&amp;Print...</source>
      <translation>打印(&amp;P)...</translation>
    </message>
    <message>
      <source>Export Sheet as P&amp;DF...</source>
      <translation>将工作单导出为 PDF(&amp;D)...</translation>
    </message>
    <message>
      <source>The sheet cannot be printed: %1</source>
      <translation>无法打印工作单：%1</translation>
    </message>
    <message>
      <source>Print</source>
      <translation>打印</translation>
    </message>
    <message>
      <source>Export Sheet as PDF</source>
      <translation>将工作单导出为 PDF</translation>
    </message>
    <message>
      <source>The sheet cannot be written to %1: %2</source>
      <translation>无法将工作单写入 %1:%2</translation>
    </message>
  </context>
  <context>
    <name>WriteSheetPdf</name>
    <message>
      <source>cannot write the sheet to '%1': %2</source>
      <translation>无法将工作单写入“%1”：%2</translation>
    </message>
  </context>
  <context>
    <name>TApplication</name>
    <message>
      <source>Setup</source>
      <translation>设置</translation>
    </message>
    <message>
      <source>The main window's stored layout</source>
      <translation>主窗口保存的布局</translation>
    </message>
    <message>
      <source>Unknown error</source>
      <translation>未知错误</translation>
    </message>
    <message>
      <source>%1 cannot be loaded: %2</source>
      <translation>无法加载%1：%2</translation>
    </message>
  </context>
  <context>
    <name>TBoardHighlight</name>
    <message>
      <source>%1, %2</source>
      <comment>setting, place</comment>
      <translation>%1，%2</translation>
    </message>
    <message>
      <source>Opens the %1 window</source>
      <translation>打开“%1”窗口</translation>
    </message>
  </context>
  <context>
    <name>THighlightType</name>
    <message>
      <source>&amp;Options</source>
      <translation>选项(&amp;O)</translation>
    </message>
    <message>
      <source>Blue</source>
      <translation>蓝色</translation>
    </message>
    <message>
      <source>information on standard and optional features</source>
      <translation>标准功能和可选功能的信息</translation>
    </message>
    <message>
      <source>&amp;Settings</source>
      <translation>设置(&amp;S)</translation>
    </message>
    <message>
      <source>Yellow</source>
      <translation>黄色</translation>
    </message>
    <message>
      <source>jumpers and switches to set</source>
      <translation>需要设置的跳线和开关</translation>
    </message>
    <message>
      <source>&amp;Calibration</source>
      <translation>校准(&amp;C)</translation>
    </message>
    <message>
      <source>Red</source>
      <translation>红色</translation>
    </message>
    <message>
      <source>calibration, run with the card installed</source>
      <translation>校准，需在安装卡后进行</translation>
    </message>
  </context>
  <context>
    <name>TPopupForm</name>
    <message>
      <source>Previous</source>
      <translation>上一步</translation>
    </message>
    <message>
      <source>Next</source>
      <translation>下一步</translation>
    </message>
    <message>
      <source>Done</source>
      <translation>完成</translation>
    </message>
    <message>
      <source>About %1</source>
      <translation>关于 %1</translation>
    </message>
  </context>
  <context>
    <name>TJumperBase</name>
    <message>
      <source>%1, %2</source>
      <translation>%1,%2</translation>
    </message>
    <message>
      <source>Jumper</source>
      <translation>跳线</translation>
    </message>
    <message>
      <source>%1 jumper</source>
      <translation>%1 跳线</translation>
    </message>
    <message>
      <source>no shunt</source>
      <translation>无跳线帽</translation>
    </message>
    <message>
      <source>shunt on left pair</source>
      <translation>跳线帽在左侧一对</translation>
    </message>
    <message>
      <source>shunt on right pair</source>
      <translation>跳线帽在右侧一对</translation>
    </message>
    <message>
      <source>shunt on upper pair</source>
      <translation>跳线帽在上方一对</translation>
    </message>
    <message>
      <source>shunt on lower pair</source>
      <translation>跳线帽在下方一对</translation>
    </message>
    <message>
      <source>closed</source>
      <translation>闭合</translation>
    </message>
    <message>
      <source>open</source>
      <translation>断开</translation>
    </message>
  </context>
  <context>
    <name>TBenchSheet</name>
    <message>
      <source>pin 1 on the left</source>
      <translation>1 号引脚在左侧</translation>
    </message>
    <message>
      <source>pin 1 at the top</source>
      <translation>1 号引脚在上方</translation>
    </message>
    <message>
      <source>%1, %2</source>
      <comment>setting, place</comment>
      <translation>%1，%2</translation>
    </message>
    <message>
      <source>Page %1</source>
      <translation>第 %1 页</translation>
    </message>
    <message>
      <source>Colours of the circles</source>
      <translation>圆圈的颜色</translation>
    </message>
    <message>
      <source>%1 circle: %2 (the %3 menu)</source>
      <translation>%1圆圈：%2（%3 菜单）</translation>
    </message>
    <message>
      <source>The jumper drawings</source>
      <translation>跳线图</translation>
    </message>
    <message>
      <source>Dark red bar: the shunt (the small plug) on the pins it covers. Pins without it are open; a two-pin jumper with it is installed (closed).</source>
      <translation>深红色条：跳线帽（小插头）及其覆盖的引脚。没有跳线帽的引脚为断开；装有跳线帽的两针跳线为已安装（闭合）。</translation>
    </message>
    <message>
      <source>1 marks pin 1 of a three-pin jumper, as on the card: the drawing stands upright, so its upper pair is pins 1 and 2, and its lower pair pins 2 and 3, wherever the block lies on the card.</source>
      <translation>1 表示三针跳线的 1 号引脚，与卡上一致：图是竖直的，因此无论跳线座在卡上朝向如何，上方一对是 1 号和 2 号引脚，下方一对是 2 号和 3 号引脚。</translation>
    </message>
    <message>
      <source>This card</source>
      <translation>此卡</translation>
    </message>
    <message>
      <source>Serial number</source>
      <translation>序列号</translation>
    </message>
    <message>
      <source>Date</source>
      <translation>日期</translation>
    </message>
    <message>
      <source>Set by</source>
      <translation>设置人</translation>
    </message>
    <message>
      <source>Set each jumper as its table shows and tick the box when it is done.</source>
      <translation>按表格所示设置每个跳线，完成后勾选方框。</translation>
    </message>
    <message>
      <source>Option</source>
      <translation>选项</translation>
    </message>
    <message>
      <source>Jumpers</source>
      <translation>跳线</translation>
    </message>
    <message>
      <source>In the guide</source>
      <translation>在向导中</translation>
    </message>
    <message>
      <source>Done</source>
      <translation>已完成</translation>
    </message>
    <message>
      <source>Tick the option set on each %1:</source>
      <translation>勾选每个 %1 上设置的选项：</translation>
    </message>
    <message>
      <source>%1 (continued)</source>
      <translation>%1（续）</translation>
    </message>
    <message>
      <source>chosen now</source>
      <translation>当前所选</translation>
    </message>
  </context>
  <context>
    <name>TSetupSupporter</name>
    <message>
      <source>Total A/D failure. The card may not be installed, or it may be installed at a different base address.</source>
      <translation>A/D 完全失效。该卡可能未安装，或安装在其他基地址。</translation>
    </message>
    <message>
      <source>Total A/D failure</source>
      <translation>A/D 完全失效</translation>
    </message>
    <message>
      <source>Channel %1</source>
      <translation>通道 %1</translation>
    </message>
    <message>
      <source>Start</source>
      <translation>开始</translation>
    </message>
    <message>
      <source> Series</source>
      <translation> 系列</translation>
    </message>
    <message>
      <source>%1 %2%3 Settings Program</source>
      <translation>%1 %2%3 设置程序</translation>
    </message>
    <message>
      <source>This program will help you configure the option jumpers and settings associated with this product. You should have the product in-hand when first using this program.</source>
      <translation>本程序帮助您配置本产品的选项跳线和设置。首次使用本程序时，请将产品放在手边。</translation>
    </message>
    <message>
      <source>{\cf1\fs24\b Yellow circles} provide information on configuring jumpers and switches.</source>
      <translation>{\cf1\fs24\b 黄色圆圈}介绍如何配置跳线和开关。</translation>
    </message>
    <message>
      <source>{\cf2\fs24\b Blue circles} are informational only. They provide information on standard and optional features of the product family.</source>
      <translation>{\cf2\fs24\b 蓝色圆圈}仅供参考。它们介绍本产品系列的标准功能和可选功能。</translation>
    </message>
    <message>
      <source>{\cf3\fs24\b Red circles} handle calibration and types of configuration that require actually controlling the hardware device. Run this settings program again once the card is installed. Repeat the {\cf1 setup circles} (using the same settings) to configure this program, then perform the {\cf3 calibration circles}.</source>
      <translation>{\cf3\fs24\b 红色圆圈}处理校准以及需要实际控制硬件设备的配置。安装好卡后，请再次运行本设置程序。重复{\cf1 设置圆圈}（使用相同设置）以配置本程序，然后执行{\cf3 校准圆圈}。</translation>
    </message>
    <message>
      <source>Mouse over the highlight circles to see configuration or information popups for {\cf1 setup}, {\cf2 features}, and {\cf3 calibration}. Click a highlight circle to make its popup remain on-screen. You can have all or as many of these popups onscreen at the same time as you desire.</source>
      <translation>将鼠标移到圆圈上，可查看{\cf1 设置}、{\cf2 功能}和{\cf3 校准}的弹出窗口。单击圆圈可使其弹出窗口保留在屏幕上。您可以同时打开任意多个弹出窗口。</translation>
    </message>
    <message>
      <source>{\fs32\b Note:} Make sure to set the jumpers for each option group \emdash  the configuration options for each port are handled identically; this program only shows the setup once, but you need to perform this setup for each group of options on your device.</source>
      <translation>{\fs32\b 注意：}请为每个选项组设置跳线 \emdash  每个端口的配置方式相同；本程序只显示一次设置，但您需要为设备上的每个选项组进行此设置。</translation>
    </message>
    <message>
      <source>To see a list of %1 cards installed, click "%2" under the File menu.</source>
      <translation>要查看已安装的 %1 卡列表，请单击“文件”菜单中的“%2”。</translation>
    </message>
    <message>
      <source>Display %1 Cards Installed</source>
      <translation>显示已安装的 %1 卡</translation>
    </message>
    <message>
      <source>There are several ways to get technical support. First and fastest is to skim the relevant sections of the manual. However, some questions require personal assistance, and %1 stands ready to provide that help. You can call us %2 for any of your product questions.</source>
      <translation>获取技术支持有多种途径。第一种也是最快的一种是浏览手册的相关章节。不过，有些问题需要人工协助，%1 随时准备提供帮助。如有任何产品问题，您可以%2致电我们。</translation>
    </message>
    <message>
      <source>In order to provide the best and fastest support possible, we ask that you be at your computer when you call, and have the %1 product manual and Software Master CD at hand.</source>
      <translation>为了提供尽可能好、尽可能快的支持，请您在致电时坐在计算机旁，并备好 %1 产品手册和 Software Master CD。</translation>
    </message>
    <message>
      <source>%1%2 Settings Program</source>
      <translation>%1%2 设置程序</translation>
    </message>
    <message>
      <source>No %1 Series Card Found</source>
      <translation>未找到 %1 系列卡</translation>
    </message>
    <message>
      <source>No %1 Found</source>
      <translation>未找到 %1</translation>
    </message>
    <message>
      <source>Instructions for Settings utility</source>
      <translation>设置工具说明</translation>
    </message>
    <message>
      <source>How to use this program</source>
      <translation>如何使用本程序</translation>
    </message>
    <message>
      <source>Listing the installed cards failed: %1</source>
      <translation>无法列出已安装的卡：%1</translation>
    </message>
    <message>
      <source>unknown error</source>
      <translation>未知错误</translation>
    </message>
    <message>
      <source>(%1 more card reported by the driver, not listed)</source>
      <translation>（驱动程序报告的另外 %1 张卡未列出）</translation>
    </message>
    <message>
      <source>(%1 more cards reported by the driver, not listed)</source>
      <translation>（驱动程序报告的另外 %1 张卡未列出）</translation>
    </message>
    <message>
      <source>%1 Cards installed</source>
      <translation>已安装的 %1 卡</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>关闭</translation>
    </message>
    <message>
      <source>No Card Found</source>
      <translation>未找到卡</translation>
    </message>
    <message>
      <source>%1 %2%3 card</source>
      <translation>%1 %2%3 卡</translation>
    </message>
    <message>
      <source>Technical Support</source>
      <translation>技术支持</translation>
    </message>
    <message>
      <source>How to get technical support</source>
      <translation>如何获取技术支持</translation>
    </message>
  </context>
  <context>
    <name>TFileReplacement</name>
    <message>
      <source>it is a symbolic link, which is not followed; only a regular file is replaced</source>
      <translation>它是符号链接，不会跟随；只替换普通文件</translation>
    </message>
    <message>
      <source>it is a folder</source>
      <translation>它是文件夹</translation>
    </message>
    <message>
      <source>it is not a regular file</source>
      <translation>它不是普通文件</translation>
    </message>
    <message>
      <source>its folder takes no new files</source>
      <translation>其所在文件夹不接受新文件</translation>
    </message>
    <message>
      <source>cannot make a file in its folder: %1</source>
      <translation>无法在其所在文件夹中创建文件：%1</translation>
    </message>
    <message>
      <source>written, but its folder could not be synced: %1</source>
      <translation>已写入，但无法同步其所在文件夹：%1</translation>
    </message>
  </context>
  <context>
    <name>TSheetPrinter</name>
    <message>
      <source>PDF documents (*.pdf)</source>
      <translation>PDF 文档 (*.pdf)</translation>
    </message>
    <message>
      <source>the PDF could not be started</source>
      <translation>无法开始生成 PDF</translation>
    </message>
    <message>
      <source>the PDF could not be finished</source>
      <translation>无法完成 PDF</translation>
    </message>
    <message>
      <source>Print %1</source>
      <translation>打印%1</translation>
    </message>
  </context>
  <context>
    <name>ProgramIdentity</name>
    <message>
      <source>VELUM-4 Setup Guide</source>
      <comment>DisplayName</comment>
      <translation>VELUM-4 设置向导</translation>
    </message>
    <message>
      <source>KORVEL technical support, between 8 am and 5 pm Pacific Time at (555) 555-0147</source>
      <comment>Support</comment>
      <translation>KORVEL 技术支持（太平洋时间上午 8 点至下午 5 点，电话 (555) 555-0147）</translation>
    </message>
  </context>
</TS>
