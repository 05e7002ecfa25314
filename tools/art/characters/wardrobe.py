"""What a player can wear: each value of the wardrobe (its name under "skins/") with the model that makes it.

In the order of the game's own wardrobe, which a test holds to this table.
"""

WARDROBE = [
    ("SM_Chr_Business_Male_01", "marshal"),
    ("Chr_Prospector_01", "prospector"),
    ("Chr_Rancher_01", "rancher"),
    ("Chr_Gambler_01", "gambler"),
    ("Chr_Blacksmith_01", "blacksmith"),
    ("Chr_Outlaw_01", "outlaw"),
    ("hair/SM_Chr_Attach_Business_Male_Hair_01", "cattleman_hat"),
    ("hair/Bowler_Hat_01", "bowler_hat"),
    ("hair/Ponytail_01", "ponytail"),
    ("hair/Coonskin_Cap_01", "coonskin_cap"),
    ("hair/Sombrero_01", "sombrero"),
    ("hair/Top_Hat_01", "top_hat"),
    ("facialhair/Handlebar_Moustache_01", "handlebar_moustache"),
    ("facialhair/Goatee_01", "goatee"),
    ("facialhair/Mutton_Chops_01", "mutton_chops"),
    ("facialhair/Full_Beard_01", "full_beard"),
    ("back/Bedroll_01", "bedroll"),
    ("back/Lasso_01", "lasso"),
    ("back/Saddlebag_01", "saddlebag"),
    ("back/Guitar_01", "guitar"),
]
