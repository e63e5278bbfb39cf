<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
  <context>
    <name>MainForm</name>
    <message>
      <source>Setup</source>
      <comment>MainForm.Caption</comment>
      <translation>セットアップ</translation>
    </message>
    <message>
      <source>&amp;Baud Multiplier</source>
      <comment>ClockHighlight.Title</comment>
      <translation>ボーレート逓倍(&amp;B)</translation>
    </message>
    <message>
      <source>&amp;Port Termination</source>
      <comment>TermHighlightA1.Title</comment>
      <translation>ポートの終端(&amp;P)</translation>
    </message>
    <message>
      <source>&amp;Port Termination</source>
      <comment>TermHighlightA2.Title</comment>
      <translation>ポートの終端(&amp;P)</translation>
    </message>
    <message>
      <source>&amp;Port Termination</source>
      <comment>TermHighlightB1.Title</comment>
      <translation>ポートの終端(&amp;P)</translation>
    </message>
    <message>
      <source>&amp;Port Termination</source>
      <comment>TermHighlightB2.Title</comment>
      <translation>ポートの終端(&amp;P)</translation>
    </message>
    <message>
      <source>&amp;Port Termination</source>
      <comment>TermHighlightC1.Title</comment>
      <translation>ポートの終端(&amp;P)</translation>
    </message>
    <message>
      <source>&amp;Port Termination</source>
      <comment>TermHighlightC2.Title</comment>
      <translation>ポートの終端(&amp;P)</translation>
    </message>
    <message>
      <source>&amp;Port Termination</source>
      <comment>TermHighlightD1.Title</comment>
      <translation>ポートの終端(&amp;P)</translation>
    </message>
    <message>
      <source>&amp;Port Termination</source>
      <comment>TermHighlightD2.Title</comment>
      <translation>ポートの終端(&amp;P)</translation>
    </message>
    <message>
      <source>A crystal oscillator is located on the card. This oscillator permits selection of baud rates up to 115,200. 921,600 (8X UART clock) can be achieved by requesting this option through the factory.</source>
      <comment>ClockPanel.Lines</comment>
      <translation>カードには水晶発振器が搭載されています。この発振器で 115,200 までのボーレートを選択できます。921,600(UARTクロック 8 倍)は、このオプションを工場に依頼すると使用できます。</translation>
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
      <translation>伝送線路は受信端でその特性インピーダンスで終端する必要があります。LDxO(x はポートの文字)と表示された位置にジャンパを取り付けると、RS-485 動作用に送信/受信の入出力間に 120 Ω の終端抵抗が入ります。複数の端末がある RS-485 動作では、上記のような終端抵抗を持たせるのはネットワークの両端の RS-485 ポートだけにしてください。</translation>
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
      <translation>終端なし</translation>
    </message>
    <message>
      <source>Terminate Tx</source>
      <comment>LDBox.Items</comment>
      <translation>Tx を終端</translation>
    </message>
    <message>
      <source>Terminate Rx</source>
      <comment>LDBox.Items</comment>
      <translation>Rx を終端</translation>
    </message>
    <message>
      <source>Terminate Both</source>
      <comment>LDBox.Items</comment>
      <translation>両方を終端</translation>
    </message>
    <message>
      <source>&amp;File</source>
      <comment>File1.Caption</comment>
      <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
      <source>&amp;Exit</source>
      <comment>Exit2.Caption</comment>
      <translation>終了(&amp;X)</translation>
    </message>
    <message>
      <source>&amp;Help</source>
      <comment>Help1.Caption</comment>
      <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
      <source>H&amp;ow to use this program</source>
      <comment>Howtousethisprogram1.Caption</comment>
      <translation>このプログラムの使い方(&amp;O)</translation>
    </message>
    <message>
      <source>&amp;Technical Support</source>
      <comment>TechnicalSupport1.Caption</comment>
      <translation>テクニカルサポート(&amp;T)</translation>
    </message>
    <message>
      <source>between 8 am and 5 pm Pacific Time at (555) 555-0147</source>
      <comment>SetSup.CallHow</comment>
      <translation>太平洋時間の午前 8 時から午後 5 時まで (555) 555-0147 で</translation>
    </message>
  </context>
  <context>
    <name>CommandLine</name>
    <message>
      <source>usage: %1 [--help | --version | --sheet FILE.pdf]</source>
      <translation>使い方: %1 [--help | --version | --sheet FILE.pdf]</translation>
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
      <translation>%1: KORVEL VELUM-4 シリアルカード(RS-422/RS-485 ポート 4 個、PCI)を
ジャンパブロックに印を付けて表示し、各ジャンパ設定を説明します。
デスクトップセッションからオプションなしで起動してください。

  -h, --help              このテキストを表示して終了
  -v, --version           名前とバージョンを表示して終了
  --sheet FILE.pdf        作業シート(設定ごとのジャンパ、設定しながら
                          チェックするもの)を PDF ファイルに書いて終了。
                          ディスプレイは不要

実行中にもう一度起動すると、実行中のガイドが前面に出ます。

問題は %2 に報告してください。
</translation>
    </message>
    <message>
      <source>--sheet needs the name of the PDF file to write</source>
      <translation>--sheet には書き込む PDF ファイルの名前が必要です</translation>
    </message>
    <message>
      <source>unknown argument '%1'</source>
      <translation>不明な引数「%1」</translation>
    </message>
  </context>
  <context>
    <name>TMainForm</name>
    <message>
      <source>&amp;About</source>
      <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
      <source>About %1</source>
      <translation>%1 について</translation>
    </message>
    <message>
      <source>Guides you through the jumper settings of the %1 %2 serial card.</source>
      <translation>%1 %2 シリアルカードのジャンパ設定を案内します。</translation>
    </message>
    <message>
      <source>Released under the MIT licence.</source>
      <translation>MIT ライセンスで公開されています。</translation>
    </message>
    <message>
      <source>Made by %1.</source>
      <translation>製造元: %1</translation>
    </message>
    <message>
      <source>%1 settings</source>
      <translation>%1 の設定</translation>
    </message>
    <message>
      <source>&amp;Print...</source>
      <translation>印刷(&amp;P)...</translation>
    </message>
    <message>
      <source>Export Sheet as P&amp;DF...</source>
      <translation>シートを PDF にエクスポート(&amp;D)...</translation>
    </message>
    <message>
      <source>The sheet cannot be printed: %1</source>
      <translation>シートを印刷できません: %1</translation>
    </message>
    <message>
      <source>Print</source>
      <translation>印刷</translation>
    </message>
    <message>
      <source>Export Sheet as PDF</source>
      <translation>シートを PDF にエクスポート</translation>
    </message>
    <message>
      <source>The sheet cannot be written to %1: %2</source>
      <translation>シートを %1 に書き込めません: %2</translation>
    </message>
  </context>
  <context>
    <name>WriteSheetPdf</name>
    <message>
      <source>cannot write the sheet to '%1': %2</source>
      <translation>シートを「%1」に書き込めません: %2</translation>
    </message>
  </context>
  <context>
    <name>TApplication</name>
    <message>
      <source>Setup</source>
      <translation>セットアップ</translation>
    </message>
    <message>
      <source>The main window's stored layout</source>
      <translation>メインウィンドウの保存済みレイアウト</translation>
    </message>
    <message>
      <source>Unknown error</source>
      <translation>不明なエラー</translation>
    </message>
    <message>
      <source>%1 cannot be loaded: %2</source>
      <translation>%1を読み込めません: %2</translation>
    </message>
  </context>
  <context>
    <name>TBoardHighlight</name>
    <message>
      <source>%1, %2</source>
      <comment>setting, place</comment>
      <translation>%1、%2</translation>
    </message>
    <message>
      <source>Opens the %1 window</source>
      <translation>%1 ウィンドウを開きます</translation>
    </message>
  </context>
  <context>
    <name>THighlightType</name>
    <message>
      <source>&amp;Options</source>
      <translation>オプション(&amp;O)</translation>
    </message>
    <message>
      <source>Blue</source>
      <translation>青色</translation>
    </message>
    <message>
      <source>information on standard and optional features</source>
      <translation>標準機能とオプション機能の情報</translation>
    </message>
    <message>
      <source>&amp;Settings</source>
      <translation>設定(&amp;S)</translation>
    </message>
    <message>
      <source>Yellow</source>
      <translation>黄色</translation>
    </message>
    <message>
      <source>jumpers and switches to set</source>
      <translation>設定するジャンパとスイッチ</translation>
    </message>
    <message>
      <source>&amp;Calibration</source>
      <translation>キャリブレーション(&amp;C)</translation>
    </message>
    <message>
      <source>Red</source>
      <translation>赤色</translation>
    </message>
    <message>
      <source>calibration, run with the card installed</source>
      <translation>キャリブレーション(カードを取り付けた状態で実行)</translation>
    </message>
  </context>
  <context>
    <name>TPopupForm</name>
    <message>
      <source>Previous</source>
      <translation>前へ</translation>
    </message>
    <message>
      <source>Next</source>
      <translation>次へ</translation>
    </message>
    <message>
      <source>Done</source>
      <translation>完了</translation>
    </message>
    <message>
      <source>About %1</source>
      <translation>%1 について</translation>
    </message>
  </context>
  <context>
    <name>TJumperBase</name>
    <message>
      <source>%1, %2</source>
      <translation>%1、%2</translation>
    </message>
    <message>
      <source>Jumper</source>
      <translation>ジャンパ</translation>
    </message>
    <message>
      <source>%1 jumper</source>
      <translation>%1 ジャンパ</translation>
    </message>
    <message>
      <source>no shunt</source>
      <translation>ジャンパ(ショート)ピンなし</translation>
    </message>
    <message>
      <source>shunt on left pair</source>
      <translation>左側のペアにジャンパ(ショート)ピン</translation>
    </message>
    <message>
      <source>shunt on right pair</source>
      <translation>右側のペアにジャンパ(ショート)ピン</translation>
    </message>
    <message>
      <source>shunt on upper pair</source>
      <translation>上側のペアにジャンパ(ショート)ピン</translation>
    </message>
    <message>
      <source>shunt on lower pair</source>
      <translation>下側のペアにジャンパ(ショート)ピン</translation>
    </message>
    <message>
      <source>closed</source>
      <translation>ショート</translation>
    </message>
    <message>
      <source>open</source>
      <translation>オープン</translation>
    </message>
  </context>
  <context>
    <name>TBenchSheet</name>
    <message>
      <source>pin 1 on the left</source>
      <translation>1 番ピンが左</translation>
    </message>
    <message>
      <source>pin 1 at the top</source>
      <translation>1 番ピンが上</translation>
    </message>
    <message>
      <source>%1, %2</source>
      <comment>setting, place</comment>
      <translation>%1、%2</translation>
    </message>
    <message>
      <source>Page %1</source>
      <translation>%1 ページ</translation>
    </message>
    <message>
      <source>Colours of the circles</source>
      <translation>円の色</translation>
    </message>
    <message>
      <source>%1 circle: %2 (the %3 menu)</source>
      <translation>%1の円: %2(%3メニュー)</translation>
    </message>
    <message>
      <source>The jumper drawings</source>
      <translation>ジャンパの図</translation>
    </message>
    <message>
      <source>Dark red bar: the shunt (the small plug) on the pins it covers. Pins without it are open; a two-pin jumper with it is installed (closed).</source>
      <translation>濃い赤の帯: ジャンパ(ショート)ピン(小さなプラグ)とそれがかかるピン。かかっていないピンはオープンです。これが付いた 2 ピンのジャンパは取り付け済み(ショート)です。</translation>
    </message>
    <message>
      <source>1 marks pin 1 of a three-pin jumper, as on the card: the drawing stands upright, so its upper pair is pins 1 and 2, and its lower pair pins 2 and 3, wherever the block lies on the card.</source>
      <translation>1 はカード上と同じく 3 ピンジャンパの 1 番ピンを示します。図は縦向きなので、カード上でブロックがどの向きにあっても、上側のペアは 1 番と 2 番ピン、下側のペアは 2 番と 3 番ピンです。</translation>
    </message>
    <message>
      <source>This card</source>
      <translation>このカード</translation>
    </message>
    <message>
      <source>Serial number</source>
      <translation>シリアル番号</translation>
    </message>
    <message>
      <source>Date</source>
      <translation>日付</translation>
    </message>
    <message>
      <source>Set by</source>
      <translation>設定者</translation>
    </message>
    <message>
      <source>Set each jumper as its table shows and tick the box when it is done.</source>
      <translation>各ジャンパを表のとおりに設定し、終わったらチェックボックスに印を付けてください。</translation>
    </message>
    <message>
      <source>Option</source>
      <translation>オプション</translation>
    </message>
    <message>
      <source>Jumpers</source>
      <translation>ジャンパ</translation>
    </message>
    <message>
      <source>In the guide</source>
      <translation>ガイド上</translation>
    </message>
    <message>
      <source>Done</source>
      <translation>済</translation>
    </message>
    <message>
      <source>Tick the option set on each %1:</source>
      <translation>各 %1 で設定したオプションに印を付けてください:</translation>
    </message>
    <message>
      <source>%1 (continued)</source>
      <translation>%1(続き)</translation>
    </message>
    <message>
      <source>chosen now</source>
      <translation>現在の選択</translation>
    </message>
  </context>
  <context>
    <name>TSetupSupporter</name>
    <message>
      <source>Total A/D failure. The card may not be installed, or it may be installed at a different base address.</source>
      <translation>A/D が完全に故障しています。カードが取り付けられていないか、別のベースアドレスで取り付けられている可能性があります。</translation>
    </message>
    <message>
      <source>Total A/D failure</source>
      <translation>A/D の完全な故障</translation>
    </message>
    <message>
      <source>Channel %1</source>
      <translation>チャネル %1</translation>
    </message>
    <message>
      <source>Start</source>
      <translation>スタート</translation>
    </message>
    <message>
      <source> Series</source>
      <translation> シリーズ</translation>
    </message>
    <message>
      <source>%1 %2%3 Settings Program</source>
      <translation>%1 %2%3 設定プログラム</translation>
    </message>
    <message>
      <source>This program will help you configure the option jumpers and settings associated with this product. You should have the product in-hand when first using this program.</source>
      <translation>このプログラムは、この製品のオプションジャンパと設定の構成を支援します。初めて使用するときは、製品を手元に用意してください。</translation>
    </message>
    <message>
      <source>{\cf1\fs24\b Yellow circles} provide information on configuring jumpers and switches.</source>
      <translation>{\cf1\fs24\b 黄色の円}では、ジャンパとスイッチの設定について説明します。</translation>
    </message>
    <message>
      <source>{\cf2\fs24\b Blue circles} are informational only. They provide information on standard and optional features of the product family.</source>
      <translation>{\cf2\fs24\b 青色の円}は情報の提供のみです。製品ファミリの標準機能とオプション機能について説明します。</translation>
    </message>
    <message>
      <source>{\cf3\fs24\b Red circles} handle calibration and types of configuration that require actually controlling the hardware device. Run this settings program again once the card is installed. Repeat the {\cf1 setup circles} (using the same settings) to configure this program, then perform the {\cf3 calibration circles}.</source>
      <translation>{\cf3\fs24\b 赤色の円}は、キャリブレーションなど、実際にハードウェアを制御する必要がある設定を扱います。カードを取り付けたら、この設定プログラムをもう一度実行してください。{\cf1 設定の円}を(同じ設定で)繰り返してこのプログラムを構成し、次に{\cf3 キャリブレーションの円}を実行します。</translation>
    </message>
    <message>
      <source>Mouse over the highlight circles to see configuration or information popups for {\cf1 setup}, {\cf2 features}, and {\cf3 calibration}. Click a highlight circle to make its popup remain on-screen. You can have all or as many of these popups onscreen at the same time as you desire.</source>
      <translation>円の上にマウスを置くと、{\cf1 設定}、{\cf2 機能}、{\cf3 キャリブレーション}のポップアップが表示されます。円をクリックすると、そのポップアップが画面に残ります。ポップアップはいくつでも同時に表示できます。</translation>
    </message>
    <message>
      <source>{\fs32\b Note:} Make sure to set the jumpers for each option group \emdash  the configuration options for each port are handled identically; this program only shows the setup once, but you need to perform this setup for each group of options on your device.</source>
      <translation>{\fs32\b 注意:} オプショングループごとにジャンパを設定してください \emdash  各ポートの設定方法は同じです。このプログラムでは設定を一度しか表示しませんが、デバイスのオプショングループごとに設定を行う必要があります。</translation>
    </message>
    <message>
      <source>To see a list of %1 cards installed, click "%2" under the File menu.</source>
      <translation>取り付けられている %1 カードの一覧は、[ファイル] メニューの "%2" をクリックすると表示されます。</translation>
    </message>
    <message>
      <source>Display %1 Cards Installed</source>
      <translation>取り付け済みの %1 カードを表示</translation>
    </message>
    <message>
      <source>There are several ways to get technical support. First and fastest is to skim the relevant sections of the manual. However, some questions require personal assistance, and %1 stands ready to provide that help. You can call us %2 for any of your product questions.</source>
      <translation>テクニカルサポートを受ける方法はいくつかあります。最初の最も早い方法は、マニュアルの該当箇所に目を通すことです。ただし、個別の支援が必要な質問もあり、%1 はそのお手伝いをいたします。製品に関するご質問は、%2 お電話ください。</translation>
    </message>
    <message>
      <source>In order to provide the best and fastest support possible, we ask that you be at your computer when you call, and have the %1 product manual and Software Master CD at hand.</source>
      <translation>できるだけ迅速で的確なサポートのため、お電話の際はコンピュータの前で、%1 の製品マニュアルと Software Master CD をお手元にご用意ください。</translation>
    </message>
    <message>
      <source>%1%2 Settings Program</source>
      <translation>%1%2 設定プログラム</translation>
    </message>
    <message>
      <source>No %1 Series Card Found</source>
      <translation>%1 シリーズのカードが見つかりません</translation>
    </message>
    <message>
      <source>No %1 Found</source>
      <translation>%1 が見つかりません</translation>
    </message>
    <message>
      <source>Instructions for Settings utility</source>
      <translation>設定ユーティリティの説明</translation>
    </message>
    <message>
      <source>How to use this program</source>
      <translation>このプログラムの使い方</translation>
    </message>
    <message>
      <source>Listing the installed cards failed: %1</source>
      <translation>取り付け済みのカードを一覧にできませんでした: %1</translation>
    </message>
    <message>
      <source>unknown error</source>
      <translation>不明なエラー</translation>
    </message>
    <message>
      <source>(%1 more card reported by the driver, not listed)</source>
      <translation>(ドライバーが報告した他の %1 枚のカードは一覧にありません)</translation>
    </message>
    <message>
      <source>(%1 more cards reported by the driver, not listed)</source>
      <translation>(ドライバーが報告した他の %1 枚のカードは一覧にありません)</translation>
    </message>
    <message>
      <source>%1 Cards installed</source>
      <translation>取り付け済みの %1 カード</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>閉じる</translation>
    </message>
    <message>
      <source>No Card Found</source>
      <translation>カードが見つかりません</translation>
    </message>
    <message>
      <source>%1 %2%3 card</source>
      <translation>%1 %2%3 カード</translation>
    </message>
    <message>
      <source>Technical Support</source>
      <translation>テクニカルサポート</translation>
    </message>
    <message>
      <source>How to get technical support</source>
      <translation>テクニカルサポートを受けるには</translation>
    </message>
  </context>
  <context>
    <name>TFileReplacement</name>
    <message>
      <source>it is a symbolic link, which is not followed; only a regular file is replaced</source>
      <translation>シンボリックリンクです。リンクはたどらず、置き換えるのは通常のファイルだけです</translation>
    </message>
    <message>
      <source>it is a folder</source>
      <translation>フォルダーです</translation>
    </message>
    <message>
      <source>it is not a regular file</source>
      <translation>通常のファイルではありません</translation>
    </message>
    <message>
      <source>its folder takes no new files</source>
      <translation>そのフォルダーには新しいファイルを作れません</translation>
    </message>
    <message>
      <source>cannot make a file in its folder: %1</source>
      <translation>そのフォルダーにファイルを作れません: %1</translation>
    </message>
    <message>
      <source>written, but its folder could not be synced: %1</source>
      <translation>書き込みましたが、フォルダーを同期できませんでした: %1</translation>
    </message>
  </context>
  <context>
    <name>TSheetPrinter</name>
    <message>
      <source>PDF documents (*.pdf)</source>
      <translation>PDF 文書 (*.pdf)</translation>
    </message>
    <message>
      <source>the PDF could not be started</source>
      <translation>PDF を開始できませんでした</translation>
    </message>
    <message>
      <source>the PDF could not be finished</source>
      <translation>PDF を完成できませんでした</translation>
    </message>
    <message>
      <source>Print %1</source>
      <translation>%1 を印刷</translation>
    </message>
  </context>
  <context>
    <name>ProgramIdentity</name>
    <message>
      <source>VELUM-4 Setup Guide</source>
      <comment>DisplayName</comment>
      <translation>VELUM-4 セットアップガイド</translation>
    </message>
    <message>
      <source>KORVEL technical support, between 8 am and 5 pm Pacific Time at (555) 555-0147</source>
      <comment>Support</comment>
      <translation>KORVEL テクニカルサポート (太平洋時間の午前 8 時から午後 5 時まで、(555) 555-0147)</translation>
    </message>
  </context>
</TS>
