<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message>
        <source>balance_popup_available_txt</source>
        <translation>Available</translation>
    </message>
    <message>
        <source>balance_popup_balance_txt</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>balance_popup_in_play_txt</source>
        <translation>In play</translation>
    </message>
    <message>
        <source>balance_popup_total_txt</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>btn_cancel_txt</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>btn_cashier_txt</source>
        <translation>Cashier</translation>
    </message>
    <message>
        <source>btn_close_txt</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>btn_deposit_txt</source>
        <translation>Deposit</translation>
    </message>
    <message>
        <source>btn_join_table_txt</source>
        <translation>Join Table</translation>
    </message>
    <message>
        <source>btn_my_account_txt</source>
        <translation>My Account</translation>
    </message>
    <message>
        <source>btn_ok_txt</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>btn_rebuy_txt</source>
        <translation>Rebuy</translation>
    </message>
    <message>
        <source>change_avatar_txt</source>
        <translation>Change Avatar</translation>
    </message>
    <message>
        <source>common_games_button_play_txt</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>disconnection_dialog_force_restart_txt</source>
        <translation>The connection to the server was lost. The client restarts in {@seconds} s.</translation>
    </message>
    <message>
        <source>disconnection_dialog_restart_txt</source>
        <translation>The connection to the server was lost. Restart the client to reconnect.</translation>
    </message>
    <message>
        <source>disconnection_dialog_txt</source>
        <translation>The connection to the server was lost. Reconnecting…</translation>
    </message>
    <message>
        <source>disconnection_no_internet_txt</source>
        <translation>No internet connection. Check your network; the client keeps trying.</translation>
    </message>
    <message>
        <source>disconnection_restart_btn_txt</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>footer_connected_txt</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>footer_contact_us_txt</source>
        <translation>Contact Us</translation>
    </message>
    <message>
        <source>footer_disconnected_txt</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>footer_help_txt</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>footer_players_online_txt</source>
        <translation>{@count} players online</translation>
    </message>
    <message>
        <source>footer_support_chat_txt</source>
        <translation>Live Chat</translation>
    </message>
    <message>
        <source>free_blinds_txt</source>
        <translation>Free Blinds</translation>
    </message>
    <message>
        <source>games_tab_filter_realfun_real_txt</source>
        <translation>Real Money</translation>
    </message>
    <message>
        <source>header_balance_txt</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>header_coins_qml_txt</source>
        <translation>Coins</translation>
    </message>
    <message>
        <source>header_icon_bonus_txt</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>header_icon_casino_txt</source>
        <translation>Casino</translation>
    </message>
    <message>
        <source>header_icon_loyalty_txt</source>
        <translation>Loyalty</translation>
    </message>
    <message>
        <source>header_icon_missions_txt</source>
        <translation>Missions</translation>
    </message>
    <message>
        <source>header_icon_rewards_txt</source>
        <translation>Rewards</translation>
    </message>
    <message>
        <source>header_icon_store_txt</source>
        <translation>Store</translation>
    </message>
    <message>
        <source>header_icon_vip_txt</source>
        <translation>VIP</translation>
    </message>
    <message>
        <source>lobby_connecting_txt</source>
        <translation>Connecting to the poker server…</translation>
    </message>
    <message>
        <source>lobby_logo_subtitle_txt</source>
        <translation>ROOM</translation>
    </message>
    <message>
        <source>lobby_logo_title_txt</source>
        <translation>POKER</translation>
    </message>
    <message>
        <source>lobby_welcome_body_txt</source>
        <translation>Pick a game from the menu above to find your seat.</translation>
    </message>
    <message>
        <source>lobby_welcome_title_txt</source>
        <translation>Welcome to the tables</translation>
    </message>
    <message>
        <source>menu_item_casino_games_txt</source>
        <translation>Casino</translation>
    </message>
    <message>
        <source>menu_item_events_txt</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>menu_item_games_txt</source>
        <translation>Poker</translation>
    </message>
    <message>
        <source>menu_item_home_txt</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>menu_item_leaderboards_txt</source>
        <translation>Leaderboards</translation>
    </message>
    <message>
        <source>menu_item_my_poker_txt</source>
        <translation>My Poker</translation>
    </message>
    <message>
        <source>menu_item_promotions_txt</source>
        <translation>Promotions</translation>
    </message>
    <message>
        <source>my_poker_buttons_favorites_txt</source>
        <translation>Favorites</translation>
    </message>
    <message>
        <source>my_poker_buttons_myaccount_txt</source>
        <translation>My Account</translation>
    </message>
    <message>
        <source>remember_txt</source>
        <translation>Don't ask again</translation>
    </message>
    <message>
        <source>reward_txt</source>
        <translation>reward</translation>
    </message>
    <message>
        <source>rewards_txt</source>
        <translation>rewards</translation>
    </message>
    <message>
        <source>settings_txt</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>table_time_left_txt</source>
        <translation>Time left</translation>
    </message>
    <message>
        <source>time_local_txt</source>
        <translation>Local time</translation>
    </message>
    <message>
        <source>time_server_txt</source>
        <translation>Server time</translation>
    </message>
    <message>
        <source>time_utc_txt</source>
        <translation>UTC</translation>
    </message>
    <message>
        <source>tour_na_txt</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>txt_lobby_balance_casino_bonuses</source>
        <translation>Casino bonuses</translation>
    </message>
    <message>
        <source>txt_lobby_balance_casino_fenced_funds</source>
        <translation>Casino funds</translation>
    </message>
    <message>
        <source>txt_missions_title</source>
        <translation>Missions</translation>
    </message>
    <message>
        <source>btn_help_txt</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>cash_games_tab_txt</source>
        <translation>Cash Games</translation>
    </message>
    <message>
        <source>contact_us_txt</source>
        <translation>Contact Us</translation>
    </message>
    <message>
        <source>ebs_bonus_text_txt</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>end_gambling_session_txt</source>
        <translation>End Session</translation>
    </message>
    <message>
        <source>game_type_2_7_triple_draw_txt</source>
        <translation>2-7 Triple Draw</translation>
    </message>
    <message>
        <source>game_type_5_card_draw_txt</source>
        <translation>5 Card Draw</translation>
    </message>
    <message>
        <source>game_type_holdem_short_txt</source>
        <translation>Hold'em</translation>
    </message>
    <message>
        <source>game_type_omaha_txt</source>
        <translation>Omaha</translation>
    </message>
    <message>
        <source>games_tab_filter_stud_txt</source>
        <translation>Stud</translation>
    </message>
    <message>
        <source>games_tab_menu_kalvira_tab_txt</source>
        <translation>Lottery Sit &amp; Go</translation>
    </message>
    <message>
        <source>games_tab_my_tourney_filter_txt</source>
        <translation>My Tournaments</translation>
    </message>
    <message>
        <source>games_tables_widget_six_plus_title_txt</source>
        <translation>Six Plus Hold'em</translation>
    </message>
    <message>
        <source>games_tables_widget_speed_tile_title_txt</source>
        <translation>Speed Poker</translation>
    </message>
    <message>
        <source>menu_loyalty_txt</source>
        <translation>Loyalty</translation>
    </message>
    <message>
        <source>my_poker_buttons_bingo_txt</source>
        <translation>Poker Bingo</translation>
    </message>
    <message>
        <source>my_poker_buttons_history_txt</source>
        <translation>History</translation>
    </message>
    <message>
        <source>my_poker_buttons_inbox_txt</source>
        <translation>Inbox</translation>
    </message>
    <message>
        <source>my_poker_buttons_store_txt</source>
        <translation>Store</translation>
    </message>
    <message>
        <source>my_poker_favorites_removed_dlg_title_txt</source>
        <translation>Favorites</translation>
    </message>
    <message>
        <source>panic_btn_txt</source>
        <translation>Panic Button</translation>
    </message>
    <message>
        <source>points_cashout_points_exchange_txt</source>
        <translation>Points Exchange</translation>
    </message>
    <message>
        <source>poker_company_title_txt</source>
        <translation>Company Info</translation>
    </message>
    <message>
        <source>poker_school_title_txt</source>
        <translation>Poker School</translation>
    </message>
    <message>
        <source>random_rewards_txt</source>
        <translation>Random Rewards</translation>
    </message>
    <message>
        <source>rg_title_txt</source>
        <translation>Responsible Gaming</translation>
    </message>
    <message>
        <source>session_summary_txt</source>
        <translation>Session Summary</translation>
    </message>
    <message>
        <source>settings_main_chat_tab_txt</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>settings_main_tournaments_tab_txt</source>
        <translation>Tournaments</translation>
    </message>
    <message>
        <source>sit_and_gos_txt</source>
        <translation>Sit &amp; Go</translation>
    </message>
    <message>
        <source>support_txt</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>sweden_regulation_footer_txt</source>
        <translation>Take a Break</translation>
    </message>
    <message>
        <source>table_tickets_txt</source>
        <translation>Tickets</translation>
    </message>
    <message>
        <source>time_limit_title_txt</source>
        <translation>Time Limits</translation>
    </message>
    <message>
        <source>video_tutorials_title_txt</source>
        <translation>Video Tutorials</translation>
    </message>
    <message>
        <source>vip_title_txt</source>
        <translation>VIP</translation>
    </message>
</context>
</TS>
