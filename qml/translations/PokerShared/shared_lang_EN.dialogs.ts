<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message>
        <source>btn_ok_txt</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>btn_cancel_txt</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>btn_close_txt</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>btn_yes_txt</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>btn_no_txt</source>
        <translation>No</translation>
    </message>
    <message>
        <source>btn_cashier_txt</source>
        <translation>Cashier</translation>
    </message>
    <message>
        <source>btn_confirm_txt</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>btn_accept_txt</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>btn_decline_txt</source>
        <translation>Decline</translation>
    </message>
    <message>
        <source>btn_agree_txt</source>
        <translation>I agree</translation>
    </message>
    <message>
        <source>btn_disagree_txt</source>
        <translation>I disagree</translation>
    </message>
    <message>
        <source>btn_continue_session_txt</source>
        <translation>Continue session</translation>
    </message>
    <message>
        <source>btn_coninue_txt</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>btn_exit_txt</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>btn_extend_txt</source>
        <translation>Extend</translation>
    </message>
    <message>
        <source>btn_fold_txt</source>
        <translation>Fold</translation>
    </message>
    <message>
        <source>btn_check_txt</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>btn_log_out_txt</source>
        <translation>Log out</translation>
    </message>
    <message>
        <source>btn_next_txt</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>btn_prev_txt</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>btn_quick_deposit_txt</source>
        <translation>Quick deposit</translation>
    </message>
    <message>
        <source>btn_reset_txt</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>btn_sit_back_in_txt</source>
        <translation>I'm back</translation>
    </message>
    <message>
        <source>btn_stay_logged_in_txt</source>
        <translation>Stay logged in</translation>
    </message>
    <message>
        <source>btn_sat_goto_lobby_txt</source>
        <translation>Go to lobby</translation>
    </message>
    <message>
        <source>claim_now_btn_txt</source>
        <translation>Claim now</translation>
    </message>
    <message>
        <source>common_games_button_play_txt</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>dialog_buy_chips_btn_txt</source>
        <translation>Buy chips</translation>
    </message>
    <message>
        <source>dialog_back_to_play_btn_txt</source>
        <translation>Back to play</translation>
    </message>
    <message>
        <source>go_to_app_settings_txt</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>kalvira_info_button_txt</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>dialog_overview_txt</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>dialog_prizes_txt</source>
        <translation>Prizes</translation>
    </message>
    <message>
        <source>table_time_left_txt</source>
        <translation>Time left</translation>
    </message>
    <message>
        <source>table_dont_show_again_txt</source>
        <translation>Don't show this again</translation>
    </message>
    <message>
        <source>real_money_txt</source>
        <translation>Real money</translation>
    </message>
    <message>
        <source>play_money_txt</source>
        <translation>Play money</translation>
    </message>
    <message>
        <source>balance_short_txt</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>table_buy_chips_header_txt</source>
        <translation>Buy chips</translation>
    </message>
    <message>
        <source>table_buy_chips_min_txt</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>table_buy_chips_max_txt</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>table_buy_chips_remember_txt</source>
        <translation>Remember this buy-in for this table</translation>
    </message>
    <message>
        <source>table_buy_chips_above_maximum_buyin_error_text</source>
        <translation>The amount is above the table's maximum buy-in.</translation>
    </message>
    <message>
        <source>table_buy_chips_bellow_minimum_buyin_error_text</source>
        <translation>The amount is below the table's minimum buy-in.</translation>
    </message>
    <message>
        <source>table_buy_chips_buyin_none_error_text</source>
        <translation>Enter an amount to buy in.</translation>
    </message>
    <message>
        <source>table_deposit_add_chips_txt</source>
        <translation>Your balance is too low for this table. Deposit to add chips.</translation>
    </message>
    <message>
        <source>table_auto_topup_header_txt</source>
        <translation>Auto top-up</translation>
    </message>
    <message>
        <source>table_auto_topup_txt</source>
        <translation>Auto top-up my stack to the buy-in</translation>
    </message>
    <message>
        <source>table_auto_topup_options_txt</source>
        <translation>Auto top-up options</translation>
    </message>
    <message>
        <source>table_auto_topup_amount_txt</source>
        <translation>Choose the amount to top up to</translation>
    </message>
    <message>
        <source>table_auto_topup_table_min_txt</source>
        <translation>The table minimum</translation>
    </message>
    <message>
        <source>table_auto_topup_table_max_txt</source>
        <translation>The table maximum</translation>
    </message>
    <message>
        <source>table_auto_topup_initial_buyin_txt</source>
        <translation>My initial buy-in</translation>
    </message>
    <message>
        <source>table_auto_topup_custom_txt</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>table_auto_topup_when_txt</source>
        <translation>Top up</translation>
    </message>
    <message>
        <source>table_auto_topup_out_of_chips_txt</source>
        <translation>When I run out of chips</translation>
    </message>
    <message>
        <source>table_auto_topup_fall_below_txt</source>
        <translation>When my stack falls below the chosen amount</translation>
    </message>
    <message>
        <source>table_auto_topup_less_than_txt</source>
        <translation>When my stack is less than</translation>
    </message>
    <message>
        <source>table_big_blinds_txt</source>
        <translation>big blinds</translation>
    </message>
    <message>
        <source>table_big_bets_txt</source>
        <translation>big bets</translation>
    </message>
    <message>
        <source>antes_txt</source>
        <translation>antes</translation>
    </message>
    <message>
        <source>table_features_header_txt</source>
        <translation>Table features</translation>
    </message>
    <message>
        <source>table_features_rit_title_txt</source>
        <translation>Run it twice</translation>
    </message>
    <message>
        <source>table_features_aict_title_txt</source>
        <translation>All-in cash out</translation>
    </message>
    <message>
        <source>table_features_rit_txt</source>
        <translation>When all players are all in, the rest of the board can be dealt twice and the pot split between the runs.</translation>
    </message>
    <message>
        <source>table_features_aict_txt</source>
        <translation>When you are all in, you can take your equity in the pot now.</translation>
    </message>
    <message>
        <source>table_features_aict_fee_txt</source>
        <translation>When you are all in, you can take your equity in the pot now, for a small fee.</translation>
    </message>
    <message>
        <source>table_features_settings_txt</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>my_poker_out_of_money_title_txt</source>
        <translation>Not enough money</translation>
    </message>
    <message>
        <source>my_poker_out_of_money_dlg_txt</source>
        <translation>Your balance is too low to play at this table. Would you like to deposit?</translation>
    </message>
    <message>
        <source>txt_no_quick_deposit_text</source>
        <translation>Quick deposit is not available right now. Please use the cashier.</translation>
    </message>
    <message>
        <source>tickets_low_balance_txt</source>
        <translation>Your balance is too low to register with this ticket.</translation>
    </message>
    <message>
        <source>dialog_rebuy_title</source>
        <translation>Rebuy</translation>
    </message>
    <message>
        <source>dialog_addon_title</source>
        <translation>Add-on</translation>
    </message>
    <message>
        <source>rebuy_dialog_single_rebuy_txt</source>
        <translation>Single rebuy</translation>
    </message>
    <message>
        <source>rebuy_dialog_double_rebuy_txt</source>
        <translation>Double rebuy</translation>
    </message>
    <message>
        <source>addon_rebuy_balance_txt</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>addon_rebuy_dialog_currency_exchange_txt</source>
        <translation>Amounts are converted at the current exchange rate.</translation>
    </message>
    <message>
        <source>addon_dialog_addon_cash_txt</source>
        <translation>Pay with cash</translation>
    </message>
    <message>
        <source>addon_dialog_addon_points_txt</source>
        <translation>Pay with points</translation>
    </message>
    <message>
        <source>table_rebuy_insufficentfunds_txt</source>
        <translation>You do not have enough funds to rebuy.</translation>
    </message>
    <message>
        <source>automatic_rebuy_not_sufficient_funds_txt</source>
        <translation>Automatic rebuy was stopped: not enough funds.</translation>
    </message>
    <message>
        <source>automatic_rebuy_not_sufficient_lumit_txt</source>
        <translation>Automatic rebuy was stopped: your limit was reached.</translation>
    </message>
    <message>
        <source>failed_double_rebuy_new_txt</source>
        <translation>The double rebuy failed.</translation>
    </message>
    <message>
        <source>games_tab_filter_format_rebuy_txt</source>
        <translation>Rebuy</translation>
    </message>
    <message>
        <source>time_limit_confirmation_txt</source>
        <translation>You have reached your game time limit. Confirm the new limit to continue.</translation>
    </message>
    <message>
        <source>dialog_time_out_text_txt</source>
        <translation>You have been sitting out for too long.</translation>
    </message>
    <message>
        <source>my_poker_table_time_out_title</source>
        <translation>Sitting out</translation>
    </message>
    <message>
        <source>my_poker_table_time_out_txt</source>
        <translation>You were sat out of the table. Press I'm back to play on.</translation>
    </message>
    <message>
        <source>dialog_out_of_chips_title_txt</source>
        <translation>Out of chips</translation>
    </message>
    <message>
        <source>dialog_out_of_chips_text_txt</source>
        <translation>You have run out of chips.</translation>
    </message>
    <message>
        <source>my_poker_check_fold_dlg_txt</source>
        <translation>You can check. Do you really want to fold?</translation>
    </message>
    <message>
        <source>hud_player_hud_display_txt</source>
        <translation>Player HUD</translation>
    </message>
    <message>
        <source>hud_my_lifetime_statistics_txt</source>
        <translation>My lifetime statistics</translation>
    </message>
    <message>
        <source>betting_slider_preferences_header_txt</source>
        <translation>Betting slider</translation>
    </message>
    <message>
        <source>betting_slider_description_txt</source>
        <translation>Choose the amounts of the betting slider's buttons.</translation>
    </message>
    <message>
        <source>betting_slider_big_blind_explain_txt</source>
        <translation>Amounts in big blinds</translation>
    </message>
    <message>
        <source>betting_slider_small_blind_explain_txt</source>
        <translation>Amounts in small blinds</translation>
    </message>
    <message>
        <source>settings_run_it_twice_header_txt</source>
        <translation>Run it twice</translation>
    </message>
    <message>
        <source>run_it_twice_dialog_description_txt</source>
        <translation>Choose when to run the board twice.</translation>
    </message>
    <message>
        <source>rit_always_description_txt</source>
        <translation>Always run it twice when offered.</translation>
    </message>
    <message>
        <source>rit_never_description_txt</source>
        <translation>Never run it twice.</translation>
    </message>
    <message>
        <source>rit_by_hand_description_txt</source>
        <translation>Decide each hand.</translation>
    </message>
    <message>
        <source>all_in_cashout_txt</source>
        <translation>All-in cash out</translation>
    </message>
    <message>
        <source>all_in_cashout_description_txt</source>
        <translation>Choose when to take your equity when you are all in.</translation>
    </message>
    <message>
        <source>all_in_cashout_never_description_txt</source>
        <translation>Never cash out.</translation>
    </message>
    <message>
        <source>all_in_cashout_by_hand_description_txt</source>
        <translation>Decide each hand.</translation>
    </message>
    <message>
        <source>rabbit_hunt_header_txt</source>
        <translation>Rabbit hunt</translation>
    </message>
    <message>
        <source>rabbit_hunt_description_txt</source>
        <translation>See the cards that would have come.</translation>
    </message>
    <message>
        <source>rabbit_hunt_automatic_description_txt</source>
        <translation>Show the rabbit cards automatically.</translation>
    </message>
    <message>
        <source>rabbit_hunt_manual_description_txt</source>
        <translation>Show them when I ask.</translation>
    </message>
    <message>
        <source>rabbit_hunt_never_description_txt</source>
        <translation>Never show them.</translation>
    </message>
    <message>
        <source>common_always_txt</source>
        <translation>Always</translation>
    </message>
    <message>
        <source>common_never_txt</source>
        <translation>Never</translation>
    </message>
    <message>
        <source>common_by_hand_txt</source>
        <translation>By hand</translation>
    </message>
    <message>
        <source>common_automatic_txt</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>common_manual_txt</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>client_enabled_txt</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>configure_disabled_txt</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>kalvira_deals_header_txt</source>
        <translation>Deals</translation>
    </message>
    <message>
        <source>kalvira_deals_enabled_txt</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>kalvira_deals_disabled_txt</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>kalvira_deals_settings_description_txt</source>
        <translation>Take part in deals at the end of a tournament.</translation>
    </message>
    <message>
        <source>kalvira_respin_settings_header_txt</source>
        <translation>Respin</translation>
    </message>
    <message>
        <source>kalvira_respin_settings_enabled_txt</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>kalvira_respin_settings_disabled_txt</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>kalvira_respin_settings_description_txt</source>
        <translation>Offer me the respin of the prize.</translation>
    </message>
    <message>
        <source>txt_dialog_bonus_recieved_title_txt</source>
        <translation>Bonus received</translation>
    </message>
    <message>
        <source>txt_dialog_bonus_recieved_text_txt</source>
        <translation>Congratulations! You have received:{@BonusValue}</translation>
    </message>
    <message>
        <source>txt_dialog_token_recieved_title_txt</source>
        <translation>Token received</translation>
    </message>
    <message>
        <source>txt_dialog_tokens_recieved_text_txt</source>
        <translation>Congratulations! You have received{@BonusValue}.</translation>
    </message>
    <message>
        <source>bonus_release_confirm_dlg_title_txt</source>
        <translation>Release bonus</translation>
    </message>
    <message>
        <source>bonus_release_confirm_dlg_txt</source>
        <translation>Do you want to release the bonus now?</translation>
    </message>
    <message>
        <source>confirm_register_tournament_with_ticket_txt</source>
        <translation>Register for this tournament with your ticket?</translation>
    </message>
    <message>
        <source>poker_tournament_status_register_txt</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>table_tourny_finished_txt</source>
        <translation>The tournament has finished.</translation>
    </message>
    <message>
        <source>txt_merged_entries_text</source>
        <translation>Your entries were merged.</translation>
    </message>
    <message>
        <source>exit_dialog_title</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>exit_dialog_txt</source>
        <translation>Do you really want to exit?</translation>
    </message>
    <message>
        <source>exit_dialog_opened_tables_txt</source>
        <translation>You are still seated at tables. Exit anyway?</translation>
    </message>
    <message>
        <source>my_poker_met_close_table_dlg_txt</source>
        <translation>Do you want to leave this table?</translation>
    </message>
    <message>
        <source>txt_lobby_dialog_unhandled_error_text</source>
        <translation>Something went wrong. Please try again.</translation>
    </message>
    <message>
        <source>txt_lobby_dialog_unhandled_undefined_error_text</source>
        <translation>An unknown error occurred.</translation>
    </message>
    <message>
        <source>common_poker_panic_message_txt</source>
        <translation>Something went wrong. Please restart the client.</translation>
    </message>
    <message>
        <source>txt_innactivity_expired_dialog_text</source>
        <translation>You were logged out after a period of inactivity.</translation>
    </message>
    <message>
        <source>poker_session_timeout_logout_txt</source>
        <translation>Your session has timed out.</translation>
    </message>
    <message>
        <source>my_poker_change_nickname_dlg_title_txt</source>
        <translation>Change nickname</translation>
    </message>
    <message>
        <source>my_poker_change_nickname_simple_dlg_title_txt</source>
        <translation>Change nickname</translation>
    </message>
    <message>
        <source>my_poker_change_nickname_dlg_warning_txt</source>
        <translation>Your nickname can be changed only once.</translation>
    </message>
    <message>
        <source>my_poker_new_nickname_request_dlg_txt</source>
        <translation>Choose your new nickname.</translation>
    </message>
    <message>
        <source>change_nickname_welcome_popup_txt</source>
        <translation>Welcome! You can choose a nickname now.</translation>
    </message>
    <message>
        <source>change_nickname_welcome_popup_link_txt</source>
        <translation>Choose a nickname</translation>
    </message>
    <message>
        <source>my_poker_favorites_removed_dlg_title_txt</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <source>my_poker_favorites_removed_dlg_txt</source>
        <translation>The table was removed from your favourites.</translation>
    </message>
    <message>
        <source>my_poker_inbox_confirm_delete_dlg_title_txt</source>
        <translation>Delete message</translation>
    </message>
    <message>
        <source>my_poker_inbox_confirm_delete_dlg_txt</source>
        <translation>Delete this message?</translation>
    </message>
    <message>
        <source>leaderboard_restart_confirm_dialog_title_txt</source>
        <translation>Restart leaderboard</translation>
    </message>
    <message>
        <source>leaderboard_restart_confirm_txt</source>
        <translation>Restart the leaderboard?</translation>
    </message>
    <message>
        <source>notes_editor_new_player_note_txt</source>
        <translation>New player note</translation>
    </message>
    <message>
        <source>notes_editor_player_note_labels_txt</source>
        <translation>Player note labels</translation>
    </message>
    <message>
        <source>notes_editor_create_new_label_dialog_txt</source>
        <translation>Create label</translation>
    </message>
    <message>
        <source>notes_editor_edit_label_dialog_txt</source>
        <translation>Edit label</translation>
    </message>
    <message>
        <source>notes_editor_delete_label_dialog_txt</source>
        <translation>Delete this label?</translation>
    </message>
    <message>
        <source>notes_editor_delete_dialog_txt</source>
        <translation>Delete this note?</translation>
    </message>
    <message>
        <source>notes_editor_create_button_txt</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>notes_editor_no_label_txt</source>
        <translation>No label</translation>
    </message>
    <message>
        <source>self_exclusion_confirmation_header_txt</source>
        <translation>Self-exclusion</translation>
    </message>
    <message>
        <source>self_exclusion_confirmation_body_txt</source>
        <translation>Your account will be blocked for the period you chose.</translation>
    </message>
    <message>
        <source>self_exclusion_block_account_btn_txt</source>
        <translation>Block my account</translation>
    </message>
    <message>
        <source>self_exclusion_back_btn_txt</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>daily_playing_limit_error_txt</source>
        <translation>You have reached your daily playing limit.</translation>
    </message>
    <message>
        <source>stake_limit_msg_txt</source>
        <translation>This table is above your stake limit.</translation>
    </message>
    <message>
        <source>casino_games_round_not_finished_err_txt</source>
        <translation>Finish your casino round first.</translation>
    </message>
    <message>
        <source>free_blind_txt</source>
        <translation>Free blind</translation>
    </message>
    <message>
        <source>free_blinds_txt</source>
        <translation>Free blinds</translation>
    </message>
    <message>
        <source>mobile_seat_reserved_for_txt</source>
        <translation>Seat reserved</translation>
    </message>
    <message>
        <source>dialog_leave_table_btn_txt</source>
        <translation>Leave table</translation>
    </message>
    <message>
        <source>dialog_sit_out_all_tables_btn_txt</source>
        <translation>Sit out at all tables</translation>
    </message>
    <message>
        <source>betting_slider_bb_option_txt</source>
        <translation>Big blinds</translation>
    </message>
    <message>
        <source>table_amounts_in_bigblind_txt</source>
        <translation>BB</translation>
    </message>
    <message>
        <source>betting_slider_sb_option_txt</source>
        <translation>Small blinds</translation>
    </message>
    <message>
        <source>small_blind_txt</source>
        <translation>SB</translation>
    </message>
    <message>
        <source>btn_my_bonuses_txt</source>
        <translation>My bonuses</translation>
    </message>
    <message>
        <source>btn_my_tokens_txt</source>
        <translation>My tokens</translation>
    </message>
    <message>
        <source>txt_table_shootout_failsafe</source>
        <translation>The shoot-out table will be played on. Press I'm back to keep playing.</translation>
    </message>
</context>
</TS>
