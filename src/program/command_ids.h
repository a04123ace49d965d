#pragma once

// Command identifiers of the menu, the toolbar, the accelerators and the
// commands the program sends itself. Stored nowhere, but other programs
// ("Update") and the views rely on the numbers, so they never change.
namespace dz::cmd {

inline constexpr int New = 40001;             // 新規
inline constexpr int Open = 40002;            // 開く
inline constexpr int CopyFile = 40003;        // ｺﾋﾟｰ (ﾌｧｲﾙ)
inline constexpr int Import = 40004;          // ｲﾝﾎﾟｰﾄ
inline constexpr int Export = 40005;          // ｴｸｽﾎﾟｰﾄ
inline constexpr int DeleteRange = 40006;     // 削除 (ﾌｧｲﾙ)
inline constexpr int Exit = 40007;            // 終了
inline constexpr int Cut = 40008;             // ｶｯﾄ
inline constexpr int Copy = 40009;            // ｺﾋﾟｰ (編集)
inline constexpr int Paste = 40010;           // ﾍﾟｰｽﾄ
inline constexpr int Index = 40011;           // 索引
inline constexpr int About = 40012;           // ﾊﾞｰｼﾞｮﾝ情報
inline constexpr int Undo = 40013;            // 戻す
inline constexpr int FullScreen = 40014;      // 全画面
inline constexpr int MonthView = 40015;       // 月間
inline constexpr int WeekView = 40016;        // 週間
inline constexpr int ScheduleView = 40017;    // 日程
inline constexpr int DeleteItem = 40018;      // 削除 (編集)
inline constexpr int ThreeMonthView = 40019;  // 三ヶ月
inline constexpr int Close = 40020;           // 閉じる
inline constexpr int Input = 40021;           // 入力
inline constexpr int Options = 40022;         // ｵﾌﾟｼｮﾝ
inline constexpr int JumpToDate = 40023;      // 日付
inline constexpr int Find = 40024;            // 検索
inline constexpr int ToDoView = 40025;        // ToDo (閲覧)
inline constexpr int Secret = 40027;          // ひみつ
inline constexpr int Memo = 40028;            // ﾒﾓ
inline constexpr int ToDoInput = 40029;       // ToDo (編集)
inline constexpr int Alternate = 40030;       // 代替
inline constexpr int SaveText = 40031;        // 保存
inline constexpr int InsertText = 40032;      // 挿入
inline constexpr int OutlookExport = 40100;   // OutLookへ出力
// Beyond the device: a desktop calendar file read into the schedule.
inline constexpr int CalendarImport = 40101;  // ｶﾚﾝﾀﾞｰ取込
// Beyond the device: the zoom of a desktop window's fonts.
inline constexpr int ZoomIn = 40102;     // 拡大
inline constexpr int ZoomOut = 40103;    // 縮小
inline constexpr int PlainZoom = 40104;  // 標準の大きさ
// Beyond the device: the schedule synced with a calendar folder (vdir).
inline constexpr int Sync = 40105;  // 同期

}  // namespace dz::cmd
