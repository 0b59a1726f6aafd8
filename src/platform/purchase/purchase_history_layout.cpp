#include "platform/purchase/purchase_history.h"
#include "screen/widgets.h"

namespace Lumo {
namespace {

using namespace ui;

Node Columns(Node date, Node title, Node paid, Node free) {
  return Row({date.Width(220), title.Grow(), paid.Align(Anchor::Right).Width(110),
              free.Align(Anchor::Right).Width(110)})
      .Gap(12)
      .Padding(16, 0);
}

}  // namespace

Node PurchaseHistoryController::Layout() {
  UseBackground("bg_room");
  return Page(
      Stack({View<PurchasePlayKitCoinLog>(),
             FromLeft(Button(Glyph::Help, "お問い合わせ").OnTap(this, &PurchaseHistoryController::OnClickContact))
                 .Size(300, 60)
                 .At(Anchor::BottomLeft)}));
}

Node PurchasePlayKitCoinLog::Layout() {
  using Self = PurchasePlayKitCoinLog;
  const Node balance =
      Column({
                 Panel(Column({Heading("所持zar"), Stat("有償", Number().As(txtPurchaseNum)),
                               Stat("無償", Number().As(txtPresentNum))})
                           .Gap(10)),
                 Panel(Column({Paragraph("購入したzarが届かない\nときは更新してください。").FontSize(TypeSize::Small),
                               Button("更新", Hue::Gold).OnTap(this, &Self::OnClickReload)})
                           .Gap(12)),
                 Spacer(),
             })
          .Gap(12);
  const Node pager =
      Row({Stack({SmallButton("前へ").As(PrevButton).OnTap(this, &Self::LoadPrevPage).Hidden()}).Size(140, 44),
           Label().As(txtPageNo).Align(Anchor::Center).Width(100),
           Stack({SmallButton("次へ").As(NextButton).OnTap(this, &Self::LoadNextPage).Hidden()}).Size(140, 44)})
          .Align(Anchor::Center);
  const Node history = Panel(Column({Columns(Caption("日時"), Caption("内容"), Caption("有償"), Caption("無償")),
                                     Well(Scroll(Column().As(objListParent))).Grow(), pager})
                                 .Gap(8));
  return Row({FromLeft(balance).Width(300), FromRight(history).Grow()})
      .Gap(16)
      .With<PurchasePlayKitUnfinishedOrder>()
      .As(purchasePlayKitUnfinishedOrder);
}

Node PurchaseHistoryElementPrefab::Layout() {
  return Column({Divider().As(objLineTop),
                 Columns(Small().As(txtUseDate), Label().As(txtUseTitle), Number().As(txtCharge), Number().As(txtFree))
                     .Height(42),
                 Divider()});
}

}  // namespace Lumo
