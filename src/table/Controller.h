#pragma once

#include "cards/GameType.h"
#include "core/DisposableGroup.h"
#include "core/LifeToken.h"
#include "core/Shared.h"
#include "table/Dealer.h"
#include "table/Pots.h"
#include "table/PublicCardRow.h"
#include "table/Seat.h"
#include "table/SeatLayout.h"
#include "ui/pool/PooledView.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/Image.h"
#include "ui/toolkit/Text.h"
#include "ui/toolkit/ViewBase.h"

#include <QPointF>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace brivane {

class ChatBubbleView;
class ConnectingCover;
class Player;
class RoomSettings;
class SNGBtn;
class TableEvents;

/// The one controller of the table scene: the header texts (room, limits, blinds, time
/// left), the seats for the table size and the players in them, the five public cards, the
/// start and see-remaining-cards buttons, the info banner, the chat buttons, the pots and
/// the dealer button. It follows the shared room state and the push events for as long as it
/// lives (the table scene's life). It installs itself as the table scene
/// (`Controller::Shared()`) for that life: one scene at a time.
class Controller : public ui::ViewBase, public SharedInstance<Controller> {
public:
    /// The scene's named items.
    struct Views {
        ui::View GameScene;    ///< the scene; its parent (the controller's root) holds the whole table
        ui::View LoadingModal; ///< the connecting cover, on the UI layer over the whole table, once shown
        ui::Button startButton;
        ui::Image TableBg, StartBg; ///< the table picture and the start button's face, in the chosen theme
        std::vector<ui::View> PublicCardContainers; ///< five, left to right
        std::vector<ui::Text> gameInfoTexts;        ///< room name, limits or table, insurance
        std::vector<ui::Image> cardBorders;
        ui::Text infoText; ///< its parent is the banner
        ui::View BBGo, TimeLeftGo;
        ui::Text BBValue, TimeLeftValue;
        ui::View InviteCodeGo, Logo;
        ui::Image matchLogo;
        ui::Button MenuButton, SNGBtn, SNGMsgButton, OwnerButton, HoldCardsButton, ExpressionButton, ChatButton,
            TalkButton;
        ui::Text SNGBtnMsg, SNGBtnLabel; ///< the place on the rank button, its label without one
        ui::Image SNGBtnBackground;
        ui::Button SeeLeftCard;
        ui::Text SeeCardFee; ///< the fee on SeeLeftCard
        ui::View SeeCardTable;
        ui::View PublicCardRow; ///< the five slots
        ui::View BoardNotes;    ///< the banner, the start and the see-remaining-cards buttons
    };

    /// Where folded cards fly to: the table logo, in scene coordinates (taken when the
    /// scene is made).
    QPointF LogoVector;
    /// `LogoVector` of the table scene; the scene's origin when there is none.
    static QPointF FoldTarget();
    static constexpr float TopMargin = SeatLayout::TopMargin;
    /// The table's chat line stands over the pot, below the top seats.
    static constexpr QPointF kChatLinePosition{0, 260};

    /// Takes the view for a seated player from the pool under their seat and binds it; nullptr
    /// when there is none. The player views stand above the table (PlayerViews::Install).
    using PlayerViewSpawner = std::function<ui::PooledView*(const std::shared_ptr<Player>&, Seat&)>;

    /// Makes the scene on the UI layer; the pool and the table's templates are made ready.
    /// Seated players get their views from `spawnPlayerView`.
    explicit Controller(PlayerViewSpawner spawnPlayerView);
    ~Controller() override;

    /// The one-time set-up when the scene is first shown: header and buttons, the
    /// subscriptions to the room and the events (once for the controller's life), the dealer
    /// button, the host's chat options, the first-run guide.
    void init();
    /// The table is shown (again) after the loading screen: the first time the full set-up,
    /// later a refresh of the header, buttons and chat options.
    void ReEnter();
    /// Refreshes the header and buttons after the room state was (re)loaded.
    void gameReload();
    bool IsReady() const { return isReady_; }

    // Header, banner and buttons.
    void setRoomSetting();
    void setBBText();
    void setNotStarted();
    /// Writes the banner text, shows the banner and hides the start button.
    void setInfoText(const QString& text);
    void HideInfo();
    /// Shows the connecting cover over everything of the table, or hides it.
    void ShowConnecting(bool shown);
    /// Shows `text` in the table's chat line (logged when the bubbles are not plugged in).
    void ShowChatLine(const QString& text);
    bool InfoShown() const;
    /// Shows or hides the start button; the empty card places show while it is hidden.
    void setStartButton(bool active);
    void OnStartClick();
    void OnClickSeeCard();
    void SeeCardBtnActive();
    static void setText(const ui::View& holder, const QString& text);
    void setOptions();
    void showChatBtn();
    void TalkLimit(bool limit);
    void setIconByType(GameType type);
    /// The buttons of pages that later parts build: the rank and match buttons in a
    /// tournament room, the owner's button in a cash room for its owner, each only while its
    /// page is plugged in (`TablePlugins`).
    void RefreshPageButtons();
    /// In a multi-table tournament room without players: asks which table the user plays at.
    void getRoomEnter();

    // Seats.
    /// Makes the nine seat views once and places the first `n` for a table of `n` seats.
    void setupSeats(int n);
    /// The seat layout of a table of `total` seats on the current canvas.
    static SeatLayout::Result getVectors(int total);
    /// Turns the table so that seat `index` is at the bottom centre.
    void changePositions(int index, bool animate);
    const std::vector<std::unique_ptr<Seat>>& Seats() const { return seats_; }
    /// The player view in seat `index`, or nullptr.
    ui::PooledView* PlayerViewAt(int index) const;

    const Views& views() const { return views_; }
    /// Empty once the controller is gone (for answers that arrive late).
    LifeToken::Watch Life() const { return life_.Observe(); }
    PublicCardRow& publicCards() { return *publicCards_; }
    Pots& pots() { return *pots_; }
    Dealer& dealer() { return *dealer_; }

private:
    void BindPageButtons();
    /// Places the public cards and the notes under them for a table of `seats`.
    void PlaceBoard(int seats);
    /// The chat button and, while its page is plugged in, the talk button.
    void ShowTalkButtons(bool shown);
    void registerEvents();
    void subsPlayer();
    void ShowPlayer(const std::shared_ptr<Player>& player);
    void EnableSeat(int index);
    void setupDealer();
    void EnsureSeats();

    Views views_;
    std::vector<std::unique_ptr<Seat>> seats_;
    std::vector<QPointF> anchorPositions_;
    PlayerViewSpawner spawnPlayerView_;
    std::array<ui::PooledView*, 9> playerViews_{};
    std::unique_ptr<Pots> pots_;
    std::unique_ptr<Dealer> dealer_;
    std::unique_ptr<SNGBtn> rankButton_;
    std::unique_ptr<ConnectingCover> cover_;
    std::unique_ptr<ui::ViewBase> insureToast_, waitForAudit_;
    std::unique_ptr<ChatBubbleView> chatLine_;
    std::unique_ptr<PublicCardRow> publicCards_;
    std::unique_ptr<RoomSettings> roomSettings_;
    std::unique_ptr<TableEvents> events_;
    bool isReady_ = false;
    bool requesting_ = false;
    /// Answers of remote calls may arrive after the controller is gone.
    LifeToken life_;
    /// Installed for the scene's life; declared last so that it ends first.
    Scope scope_{*this};
};

} // namespace brivane
