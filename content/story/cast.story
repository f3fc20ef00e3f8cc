# Everyone who speaks in a story or stands in the gallery. The number is that of the figure.
person 1 Tao | Tao | 阿桃
person 2 Dun | Dun | 大墩
person 3 Wen | Wen | 文硯
person 4 Lark | Lark | 雲雀
person 5 Cat | The Cat | 貓掌櫃
person 6 Jin | Jin | 金老闆
person 8 Hong | Hong | 洪叔
person 9 Qing | Qing | 青嬸
person 11 Lan | Lan | 蘭小姐
person 12 Lu | Lu | 老鷺
person 13 Shu | Shu | 舒夫人
person 14 Fu | Fu | 福管家
person 15 Honk | Honk | 鵝將軍
person 16 Dou | Dou | 豆娘
person 18 Flea | Flea | 小跳蚤
person 19 Yun | Yun | 雲婆婆
person 20 Yu | Yu | 余船長
person 21 Ma | Doctor Ma | 麻大夫
person 22 Kong | Kong | 空師父
person 23 Shen | Shen | 沈會長
person 24 Panda | Panda | 熊貓
person 25 Hai | Hai | 海伯
person 27 Yan | Yan | 嚴門官
person 34 Yue | Yue | 月娘
person 36 Ling | Ling | 菱姑
person 37 Ou | Ou | 阿藕
person 38 Feng | Feng | 風箏客
person 50 Xue | Xue | 雪兒
person 75 Luo | Luo | 螺叔
person 52 Shi | Shi | 石老爹
person 76 Chen | Chen | 陳伯
